#include "inventory/model/BackPackModelList.h"

#include "inventory/model/BackPackModel.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/TreasureModel.h"
#include "inventory/model/WarbookModel.h"

namespace {
// The first element of the list that is a T with this goods id.
template <typename T> T* findByGoodsId(engine::Array* list, int id) {
    if (!list) return nullptr;
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* record = dynamic_cast<T*>(list->objectAtIndex(i));
        if (record && record->getGoodsId() == id) return record;
    }
    return nullptr;
}

void append(engine::RefPtr<engine::Array>& list, engine::Object* record) {
    if (!record) return;
    if (!list) list = engine::Array::create();
    list->addObject(record);
}
} // namespace

bool BackPackModelList::insertEquipModelByIdAndType(int id, int type) {
    if (id > 0) Singleton<EquipListModel>::instance()->insertEquipModelByIdAndType(id, type);
    return true;
}

void BackPackModelList::addBackPackModel(BackPackModel* model) {
    append(m_pGoods, model);
}

BackPackModel* BackPackModelList::getModelByGoodsId(int goodsId, int goodsType) const {
    if (!m_pGoods) return nullptr;
    for (unsigned int i = 0; i < m_pGoods->count(); ++i) {
        auto* record = dynamic_cast<BackPackModel*>(m_pGoods->objectAtIndex(i));
        if (record && record->getGoodsId() == goodsId && record->getGoodsType() == goodsType) return record;
    }
    return nullptr;
}

void BackPackModelList::addWarBookModel(WarbookModel* book) {
    append(m_pWarBooks, book);
}

void BackPackModelList::addTreasureModel(TreasureModel* gem) {
    append(m_pTreasures, gem);
}

WarbookModel* BackPackModelList::getWarBooKModelByGoodsId(int id) const {
    return findByGoodsId<WarbookModel>(m_pWarBooks.get(), id);
}

TreasureModel* BackPackModelList::getTreasuremodelByGoodsId(int id) const {
    return findByGoodsId<TreasureModel>(m_pTreasures.get(), id);
}
