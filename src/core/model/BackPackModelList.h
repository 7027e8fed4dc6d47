// BackPackModelList: the inventory: the bag's entries (BackPackModel), the owned war books and
// treasures, the bag's capacity ("Size") and whether it can still grow ("Full", 0 while it can), and the
// derived views the backpack and the smithy show.
//
// Rules:
// - setBackPackListInfo replaces the bag, the war books and the treasures wholesale from a 13061 body
//   ("Full", "Size", "GS": any key to an entry, "TRS", "WBS") and rebuilds every view; missing keys read
//   as 0 or leave their list empty; an entry without "BagId" is left out, a negative count or size
//   reads as 0, and a size above kMaxSize (far beyond any bag the server grows) reads as kMaxSize, logged,
//   so a broken reply cannot make the backpack lay out millions of rows.
// - The sorted bag (keys "0", "1", ... without gaps) is equipment by slot 3, 1, 2, 4, 5, 6 (each by
//   strengthen level, highest first, ties in ascending quality), gems (ascending quality 1 to 5),
//   war books (by strengthen level, ties in ascending quality, qualities 1 to 5), then props in bag
//   order. Treasures (kind 5), other kinds, equipment without a slot 1 to 6 and gems or war books of
//   another quality are left out. The props-first view is the sorted bag's props, then the rest.
// - Views are stale between a change of the bag and their next rebuild (callers re-request the bag).
//   A rebuild reads every entry's keys again (its kind, slot, strengthen level and quality, from the
//   records and the table rows of now) unless nothing they come from was written since the last read
//   (SortKeyStamp, and the bag, the war books and the table rows the same objects): one read serves
//   every view until then. When the keys read and the bag's order are what the views were last built
//   from, the views stand as they are; either way the entries' Strengthening is written again where
//   another ordering wrote over it. When only a
//   few keys of the same entries changed, those entries are taken out and put back in their places and
//   only the places whose entry moved are written: the sorted bag is read by its keys (a rewritten key
//   goes to the end of the dictionary's insertion order). The views are the model's own: callers read
//   them and do not change them.
// - What a table row gives (slot, quality, decomposition) is read once per row and kept while the
//   table holds that row.
// - byBagIdGetKey and byPositionGetKey answer -1 when nothing matches (index 0 is an entry), and
//   byKeyRemoveBackPackInfo ignores an index that is not an entry.
// - insertEquipModelByIdAndType records gained equipment in EquipListModel for an id above 0; the
//   bag itself does not change; always true.
// Reached as bag(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <memory>
#include <string>

class BackPackModel;
class TreasureModel;
class WarbookModel;

class BackPackModelList : public Singleton<BackPackModelList>, public engine::Object {
public:
    static constexpr int kNone = -1;

    BackPackModelList();
    ~BackPackModelList() override;

    engine::Dictionary* setBackPackListInfo(const engine::Dictionary* body);
    engine::Array* getBackPackListInfo() const { return m_pBagList.get(); }
    int getFull() const { return m_nFull; }
    void setFull(int full) { m_nFull = full; }
    int getSize() const { return m_nSize; }
    // A negative size reads as 0.
    static constexpr int kMaxSize = 4096;
    void setSize(int size);

    engine::Dictionary* getEquipSequenceListInfo();
    BackPackModel* getEquipSequenceInfo(const std::string& key) const;
    engine::Array* getPropsListInfo();
    BackPackModel* getPropsInfo(const std::string& key) const;
    engine::Array* getEquipList() const { return m_pEquipList.get(); }
    engine::Array* getPropsList() const { return m_pPropsList.get(); }
    engine::Dictionary* setEquipPurpleForegoing();
    BackPackModel* getEquipPurpleInfo(const std::string& key) const;

    BackPackModel* getBackPackInfo(int index) const;
    void byKeyRemoveBackPackInfo(int index);
    int byBagIdGetKey(int bagId) const;
    int byPositionGetKey(int position) const;
    BackPackModel* byPositionGetBackPackInfo(int position) const;
    int getLastIndex() const { return static_cast<int>(m_pBagList->count()); }

    void insertEquip(int equipId);
    void removeEquip(int equipId);
    void insertWarBookOrTreasure(int id, int kind, int type);
    void removeWarBookOrTreasure(int id, int kind);
    engine::Array* getGoodsInfobyGoodType(int kind) const;
    BackPackModel* getModelByGoodsId(int goodsId, int goodsType) const;
    BackPackModel* getPropModelByCarType(int id) const;
    BackPackModel* getposByGoodsId() const;
    int getTaskposByGoodsId() const;
    int getPropQuantity(int id) const;

    WarbookModel* getWarBooKModelByGoodsId(int id) const;
    TreasureModel* getTreasuremodelByGoodsId(int id) const;
    WarbookModel* getWarBooKModelByGeneralId(int generalId) const;
    TreasureModel* getTreasuremodelByGeneralId(int generalId) const;
    // The first owned one worn by any general (GeneralId 1 or more).
    WarbookModel* getWarBooKModelByGeneralId() const;
    TreasureModel* getTreasuremodelByGeneralId() const;
    engine::Array* getWarBookList() const { return m_pWarBookList.get(); }
    engine::Array* getTreasureList() const { return m_pTreasureList.get(); }
    // Records added by code outside a bag reply (a reward, a test).
    void addWarBookModel(WarbookModel* book);
    void addTreasureModel(TreasureModel* treasure);

    void setNewEquipOrTreasureData(const engine::Dictionary* dict);
    bool insertEquipModelByIdAndType(int equipId, int type);

    // The orderings: new auto-released arrays; the input is not changed.
    static engine::Array* equipQualitySort(const engine::Array* entries);
    static engine::Array* equipStrengTheningOrderBy(const engine::Array* entries);
    engine::Array* QualitySort(const engine::Array* entries) const;
    engine::Array* StrengTheningOrderBy(const engine::Array* entries) const;
    static bool orderBy(const BackPackModel* a, const BackPackModel* b);

    // The per-kind work list (m_pWorkList), emptied first.
    engine::Array* getWarOrTreasureBytype(int kind);
    engine::Array* getWarAndTreasureInfoBytype(int kind);
    // The inheritance order of a dictionary of bag entries: the equipment of quality 3, then 2, then 1,
    // each group by strengthening (highest first); other kinds and qualities are left out.
    engine::Array* ChuanChengSort(const engine::Dictionary* entries);
    // Its steps, over the equipment's table quality and the strengthening already stored (new
    // auto-released arrays; ties keep their order): highest quality first; quality 3, 2 and 1 in
    // groups, others dropped; highest strengthening first.
    static bool orderByQuality(const BackPackModel* a, const BackPackModel* b);
    static engine::Array* equipQualityOrderBy(const engine::Array* entries);
    static engine::Array* StrenghSort(const engine::Array* entries);
    static engine::Array* equipChuanChengStrengTheningOrderBy(const engine::Array* entries);

    // Kept with the class, called by nothing: there is no such record.
    engine::Object* getGS() const { return nullptr; }

    // What the views and orderings keep between rebuilds (the rows read, the sort keys last used).
    struct Derived;
    Derived& derived() const { return *m_pDerived; }
    // How many times the views read every entry's keys.
    unsigned long long keyReads() const;

private:
    // The quality QualitySort groups by; 0 when the record or row is missing.
    int qualityOf(const BackPackModel* entry) const;
    // Rebuilds the sorted bag, the equipment list and the order behind them; false when the keys were
    // those of the last rebuild and the views stand.
    bool rebuildSorted();
    // Whether a read of the keys now would read what the last one did (see SortKeyStamp).
    bool keysStand() const;
    // Indexes the owned war books by id once a pass (again only when the list changed).
    void indexBooks() const;

    int m_nFull = 0;
    int m_nSize = 0;
    engine::RefPtr<engine::Array> m_pBagList;
    engine::RefPtr<engine::Array> m_pWorkList;
    engine::RefPtr<engine::Dictionary> m_pSortedBag;
    engine::RefPtr<engine::Array> m_pPropsFirstList;
    engine::RefPtr<engine::Array> m_pEquipList;
    engine::RefPtr<engine::Array> m_pPropsList;
    engine::RefPtr<engine::Dictionary> m_pResolvableDict;
    engine::RefPtr<engine::Array> m_pWarBookList;
    engine::RefPtr<engine::Array> m_pTreasureList;
    std::unique_ptr<Derived> m_pDerived;
};

// The player's backpack.
inline BackPackModelList* bag() {
    return Singleton<BackPackModelList>::instance();
}
