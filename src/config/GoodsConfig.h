// GoodsConfig: the catalogue of everything a player can own or buy, and the item state the server feeds.
//
// Files (resource root): "config/city/goods.plist" at construction (sections "Equip", "Goods", "WarBook",
// "Treasure_Up", "WarBook_Up", "SuitChangeCost", "SuitCost", "SuitEffect", "PropertyEffect", top-level
// "SuitUpItem"); shopSale, the gem, equipment gem, buff, general patch, legion shop and strengthening
// files on first use. Each is kept once read; sections and rows handed out are borrowed from them.
// Row records and built arrays are new on every call and auto-released.
//
// Server-fed state (gem sale costs, owned gems, item counts, altar fee, sealed books, mystery shop, gem
// cost dictionaries) lives with the catalogue; each setter replaces or edits only its own collection.
// A look-up of a missing row gives null, 0, "" or an empty result. Main thread only.
#pragma once

#include "config/base/TableFile.h"
#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class AwardConfig;
class BuffConfig;
class EquipConfig;
class EquipModel;
class LegionStoreConfig;
class NewTreasureModel;
class PatchConfig;
class PropConfig;
class SellGold;
class SellPropEquipcfg;
class SellResourcecfg;
class TreasureConfig;
class TreasureData;
class TreasureUpConfig;
class WarBookConfig;
class WarBookUpConfig;

class GoodsConfig : public Singleton<GoodsConfig> {
public:
    GoodsConfig();
    // The catalogue, as built (nothing is read again).
    static GoodsConfig* initConfig() { return instance(); }

    // Goods file and its sections.
    void initSuitDescribe();
    engine::Dictionary* getPossibleEquip() const { return m_pEquip; }
    engine::Dictionary* getbackpackGoods() const { return m_pGoods; }
    engine::Dictionary* getEquipDexterous() const { return m_pSuitChangeCost; }
    engine::Dictionary* getEquipSuit() const { return m_pSuitCost; }
    engine::Dictionary* getSuitEffect() const { return m_pSuitEffect; }
    // One entry per strengthen level.
    engine::Dictionary* getEquipStrengthen() { return goodsSection("EquipStrengthen"); }
    // The "Equip" section itself (one row per equipment type); null without a table.
    engine::Dictionary* getEquipSection() { return goodsSection("Equip"); }

    // The record reports equipType as its type, whatever the row's own "EquipType" says.
    EquipConfig* getEquipCfgByType(unsigned int equipType);
    engine::Dictionary* getEquipCfgDicByType(unsigned int equipType);
    // Two texts, "SplitId1" and "SplitId2"; "0" for what the row lacks.
    engine::Array* getEquipReward(int equipType);
    // EquipModel records of every level-1 equipment, by ascending type; equal types keep file order.
    engine::Array* getBaseEquipModel();
    static bool equipTypeOrderBy(EquipModel* a, EquipModel* b);
    WarBookConfig* getWarBookConfigByType(int type);
    // The table rows behind the war book, prop and gem records (null when missing), for readers that
    // keep what they read of a row.
    engine::Dictionary* getWarBookCfgDicByType(int type);
    engine::Dictionary* getPropCfgDicByType(int goodsId);
    engine::Dictionary* getEquipGemCfgDicBytype(int gemId);
    TreasureUpConfig* getTreasureUpConfigBylevel(int level);
    WarBookUpConfig* getWarBookUpConfigBylevel(int level);
    // Kind 1 the need of the quality (3 to 5), any other kind the offer; 0 without a row or quality.
    int getTreasureUpConfigBylevelAndQuality(int level, int quality, int kind);
    int getWarBookUpConfigBylevelAndQuality(int level, int quality, int kind);
    PropConfig* getPropConfigByType(int goodsId);
    int getEquipSkillQuality(int effectId);
    int getSuitStrengthenGoodsType();

    // Shop file.
    SellGold* getGoldByType(int id);
    SellPropEquipcfg* getPropEquipcfgByType(int id);
    SellPropEquipcfg* getLotteryByType(int id);
    SellPropEquipcfg* getPropEquipcfgByGoodId(int goodsId);
    SellResourcecfg* getResourcecfgByType(int position);
    SellResourcecfg* getSellResourcecfgByTypePer(int coinType, float addPercent);
    // The "Res" row of the coin type whose "AddPercent" is tenths / 10; null when none is.
    engine::Dictionary* getNexPercenceByType(int coinType, int tenths);
    // 1 "Gold", 2 a built dictionary Position -> SellResourcecfg, 3 "Goods", 4 and 5 "Lottery"; else null.
    engine::Dictionary* getshopsaleCfgByType(int shopType);

    // Gem files.
    TreasureConfig* getTreasureConfigByType(int gemId);
    // A gem row as a gem record; every field 0 when the gem has no row.
    NewTreasureModel* getNewTreasureProp(int gemId);
    TreasureData* getEquipGemCfgBytype(int gemId);
    engine::Array* getTreasureReward(int gemId);
    engine::Array* getNewTreasureGemPropByType(int gemId);

    // Buffs, patches, legion shops, strengthening.
    BuffConfig* getBuffCfgByBuffId(int buffId);
    PatchConfig* getPatchCfgByType(int patchId);
    // Kind 1 the treasure shop by TreasureId, any other kind the common shop by SaleId.
    LegionStoreConfig* getStoreConfigByClubId(int id, int kind);
    engine::Dictionary* getClubCommonCfg();
    engine::Dictionary* getEquipStrengthenQ(int level);
    int getStrengthenCostByEquipType(int equipType, short level);
    int getStrengthenCostByGoodsNum(int equipType, short level);
    int getStrengthenCostByCoin(int equipType, short level);
    // Language key of a gift resource kind (1 gold, 2 JCoin, 3 copper); "" otherwise, logged.
    std::string getResConfigById(int kind);

    // The display description of an award class and type.
    AwardConfig* getAwardConfigByClassAndType(int awardClass, int type);

    // Gem sale cost from the login configuration.
    void setTreasureGemSaleCost(engine::Dictionary* config);
    // "CostType" and "CostNum" of the grade's entry; null when the server sent none.
    engine::Dictionary* getTreasureGemSaleCost(int grade);

    // Server-fed item state.
    void setNewTreasureSaleDic(engine::Dictionary* dic, const std::string& name);
    engine::Dictionary* getNewTreasureSaleDic(const std::string& name);
    // In that stored table (grade -> [currency kind, amount]), the amount of the first entry of the grade
    // and currency kind; 0 without one (found, when given, says whether there was one).
    int getNewTreasureCost(const std::string& name, int grade, int kind, bool* found = nullptr);
    static int newTreasureCostOf(const engine::Dictionary* table, int grade, int kind, bool* found = nullptr);
    void InsertTreasureData(engine::Array* gems);
    void setTreasureGemIdAndType(int gemInstanceId, int gemType);
    TreasureData* getNewTreasureDataByGemId(int gemInstanceId);
    TreasureData* getNewTreasureDataByGeneralId(int generalId);
    void removeTreasureByGemId(int gemInstanceId);
    engine::Array* getAllTreasureData() const { return m_pOwnedGems.get(); }
    void setPropNumByitemId(int itemId, int count);
    int getPropNumByitemId(int itemId);
    void setPropItemNumbody(engine::Dictionary* body);
    void setAltarLandFee(engine::Dictionary* fee);
    engine::Dictionary* getAltarLandFee();
    void setSealedBook(engine::Dictionary* book);
    void sellSealedBool(engine::Dictionary* book);
    engine::Array* getAllSealedBook() const { return m_pSealedBooks.get(); }
    void removeAllBook();
    void setMysterious(engine::Dictionary* items);
    engine::Dictionary* getmysterious() const { return m_pMystery.get(); }
    SellPropEquipcfg* getmysteriousByPosid(int position);
    void removeMysterious();

private:
    engine::Dictionary* goodsSection(const char* name);
    engine::Dictionary* shopSection(const char* name);
    // The part row of the equipment's strengthening level row, and the equipment's quality.
    engine::Dictionary* strengthenRow(int equipType, short level, int* quality);

    TableFile m_goodsFile;
    TableFile m_shopFile;
    TableFile m_patchFile;
    TableFile m_gemFile;
    engine::RefPtr<engine::Dictionary> m_pNewGemSale;
    engine::RefPtr<engine::Dictionary> m_pServerSettings;
    TableFile m_clubCommonFile;
    TableFile m_clubTreasureFile;
    TableFile m_buffFile;
    engine::RefPtr<engine::Array> m_pOwnedGems;
    TableFile m_equipGemFile;
    engine::RefPtr<engine::Dictionary> m_pItemCounts;
    engine::RefPtr<engine::Dictionary> m_pAltarFee;
    engine::Dictionary* m_pSuitEffect = nullptr;
    engine::Dictionary* m_pSuitCost = nullptr;
    engine::Dictionary* m_pEquip = nullptr;
    engine::Dictionary* m_pSuitChangeCost = nullptr;
    engine::Dictionary* m_pGoods = nullptr;
    engine::Dictionary* m_pPropertyEffect = nullptr;
    engine::RefPtr<engine::Array> m_pSealedBooks;
    TableFile m_strengthenFile;
    engine::RefPtr<engine::Dictionary> m_pMystery;
};

// The goods table.
inline GoodsConfig* goods() {
    return Singleton<GoodsConfig>::instance();
}
