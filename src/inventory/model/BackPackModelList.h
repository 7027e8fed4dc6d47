// BackPackModelList: the inventory.
//
// So far the insertion of equipment that rewards and attachments bring, the goods records looked up by
// goods id and type, and the war book and gem lists that item names are looked up in (each absent until
// its first record). Reached as
// Singleton<BackPackModelList>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Object.h"

class BackPackModel;
class TreasureModel;
class WarbookModel;

class BackPackModelList : public Singleton<BackPackModelList>, public engine::Object {
public:
    // For an id above 0 inserts the equipment of that id and type into the equipment list; always true.
    bool insertEquipModelByIdAndType(int id, int type);

    void addBackPackModel(BackPackModel* model);
    // The goods record with that goods id and goods type; null without one.
    BackPackModel* getModelByGoodsId(int goodsId, int goodsType) const;
    void addWarBookModel(WarbookModel* book);
    void addTreasureModel(TreasureModel* gem);
    // The first record whose goods id is the id; null without a list or a match.
    WarbookModel* getWarBooKModelByGoodsId(int id) const;
    TreasureModel* getTreasuremodelByGoodsId(int id) const;

private:
    engine::RefPtr<engine::Array> m_pGoods;
    engine::RefPtr<engine::Array> m_pWarBooks;
    engine::RefPtr<engine::Array> m_pTreasures;
};
