#include "inventory/model/TreasureModel.h"

#include "engine/Create.h"

TreasureModel* TreasureModel::create(int goodsId, int equipType) {
    return engine::create<TreasureModel>([=](TreasureModel* gem) {
        gem->m_goodsId = goodsId;
        gem->m_equipType = equipType;
    });
}
