// RepoGoodsModelList: the blacksmith shop's list as the last 16005 reply gave it: the shop list (decimal
// positions "0".."n-1" to RepoGoodsModel: the base-equipment catalogue first, then the sold goods in the
// reply's order) and the full records of the sold equipment, war books and treasures by decimal id.
//
// Rules:
// - setShopListInfo rebuilds the whole shop list: the catalogue (GoodsConfig::getBaseEquipModel, goods
//   type 1, goods id the equipment type), then one entry per dictionary member of "Sale" (null: none).
//   Positions never have gaps; the members' own keys are not kept.
// - Each record setter empties its map and stores one record per dictionary element whose id is above
//   0 (the later of two equal ids wins); a missing array leaves the map empty.
// - setShopReply stores a 16005 body in the reply's order (equipment, war books, treasures, then the
//   list); a body without "Equip", "WarBook" or "Treasure" gives that map empty, logged.
// - getTreasureInfo searches the shop list by goods id, first position first.
// Lives for the process (Singleton<RepoGoodsModelList>::instance()). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class EquipModel;
class RepoGoodsModel;
class TreasureModel;
class WarbookModel;

class RepoGoodsModelList : public Singleton<RepoGoodsModelList> {
public:
    RepoGoodsModelList();
    ~RepoGoodsModelList();

    void setShopReply(const engine::Dictionary* body);
    void setShopListInfo(const engine::Object* sale);
    void setEquipsList(const engine::Array* list);
    void setWarBookList(const engine::Array* list);
    void setTreasureList(const engine::Array* list);

    engine::Dictionary* getShopListInfo() const { return m_pShopList.get(); }
    int getShopCount() const { return static_cast<int>(m_pShopList->count()); }
    RepoGoodsModel* getShopInfo(const std::string& position) const;
    RepoGoodsModel* getShopInfo(int position) const;
    int getBaseEquipSum() const { return m_baseCount; }
    // A fresh catalogue record (the table's values); null for an index outside the catalogue.
    EquipModel* getBaseEquipInfo(int index) const;
    EquipModel* getEquipsInfo(int id) const;
    WarbookModel* getWarBookInfo(int id) const;
    RepoGoodsModel* getTreasureInfo(int goodsId) const;

    engine::Dictionary* getEquipMap() const { return m_pEquips.get(); }
    engine::Dictionary* getWarBookMap() const { return m_pWarBooks.get(); }
    engine::Dictionary* getTreasureMap() const { return m_pTreasures.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pShopList;
    engine::RefPtr<engine::Dictionary> m_pEquips;
    engine::RefPtr<engine::Dictionary> m_pWarBooks;
    engine::RefPtr<engine::Dictionary> m_pTreasures;
    int m_baseCount = 0;
};
