#include "inventory/model/WarbookModel.h"

WarbookModel* WarbookModel::create(int goodsId, int equipType) {
    auto* book = new WarbookModel();
    book->m_goodsId = goodsId;
    book->m_equipType = equipType;
    book->autorelease();
    return book;
}
