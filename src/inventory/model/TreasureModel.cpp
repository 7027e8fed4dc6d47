#include "inventory/model/TreasureModel.h"

TreasureModel* TreasureModel::create(int goodsId, int equipType) {
    auto* gem = new TreasureModel();
    gem->m_goodsId = goodsId;
    gem->m_equipType = equipType;
    gem->autorelease();
    return gem;
}
