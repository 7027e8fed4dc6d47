#include "inventory/model/WarbookModel.h"

#include "engine/Create.h"

WarbookModel* WarbookModel::create(int goodsId, int equipType) {
    return engine::create<WarbookModel>([=](WarbookModel* book) {
        book->m_goodsId = goodsId;
        book->m_equipType = equipType;
    });
}
