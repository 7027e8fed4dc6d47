/*
 * Answers look-ups by id or level in the goods table, handing out either the borrowed row or a
 * record built from it. The constructor sets up the files and empty collections and then reads the
 * goods file through initSuitDescribe, which also caches six of its sections as raw pointers. The
 * row getters go through goodsSection instead, which finds a section by name and loads the table
 * first if needed. Record getters build on the row getters, so a missing section or row passes
 * down the chain as null and ends as null, 0 or "0" texts.
 */
#include "config/GoodsConfig.h"

#include "config/EquipConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureUpConfig.h"
#include "config/WarBookConfig.h"
#include "config/WarBookUpConfig.h"
#include "config/base/TableRow.h"
#include "core/model/EquipModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/CJsonPrintObject.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

#include <algorithm>
#include <vector>

// The collections start empty rather than null, so the setters and getters use them without a null
// check. The body runs once every member is built, which initSuitDescribe needs because it loads
// m_goodsFile.
GoodsConfig::GoodsConfig()
    : m_goodsFile(Singleton<PathManager>::instance()->getGoodsCfgFile()),
      m_shopFile(Singleton<PathManager>::instance()->getvipPopERCfgFile()),
      m_patchFile(Singleton<PathManager>::instance()->getPatchCfgFile()),
      m_gemFile(Singleton<PathManager>::instance()->getNewTreasureCfgFile()),
      m_pNewGemSale(engine::Dictionary::create()), m_pServerSettings(engine::Dictionary::create()),
      m_clubCommonFile(Singleton<PathManager>::instance()->getclubcommonshop()),
      m_clubTreasureFile(Singleton<PathManager>::instance()->getclubtreasureshop()),
      m_buffFile(Singleton<PathManager>::instance()->getbuffFile()), m_pOwnedGems(engine::Array::create()),
      m_equipGemFile(Singleton<PathManager>::instance()->getTreasureConfigFile()),
      m_pItemCounts(engine::Dictionary::create()), m_pAltarFee(engine::Dictionary::create()),
      m_pSealedBooks(engine::Array::create()),
      m_strengthenFile(ResourcePath::getResourcePath("config/city/tb_cfg_equip_up.plist")),
      m_pMystery(engine::Dictionary::create()) {
    initSuitDescribe();
}

// The six pointers are borrowed from the loaded table and hold no reference of their own. Loading
// and caching stay together here so that the pointers match the table now in memory.
void GoodsConfig::initSuitDescribe() {
    engine::Dictionary* goods = m_goodsFile.load();
    m_pSuitChangeCost = TableRow::child(goods, "SuitChangeCost");
    m_pEquip = TableRow::child(goods, "Equip");
    m_pSuitCost = TableRow::child(goods, "SuitCost");
    m_pSuitEffect = TableRow::child(goods, "SuitEffect");
    m_pGoods = TableRow::child(goods, "Goods");
    m_pPropertyEffect = TableRow::child(goods, "PropertyEffect");
}

// Loads through initSuitDescribe rather than m_goodsFile.load() alone, which would leave the six
// cached pointers as they were.
engine::Dictionary* GoodsConfig::goodsSection(const char* name) {
    if (!m_goodsFile.isLoaded()) initSuitDescribe();
    return TableRow::child(m_goodsFile.get(), name);
}

EquipConfig* GoodsConfig::getEquipCfgByType(unsigned int equipType) {
    EquipConfig* cfg = EquipConfig::createByCfg(getEquipCfgDicByType(equipType));
    if (cfg) cfg->setEquipType(static_cast<int>(equipType));
    return cfg;
}

engine::Dictionary* GoodsConfig::getEquipCfgDicByType(unsigned int equipType) {
    return TableRow::child(goodsSection("Equip"), static_cast<int>(equipType));
}

// The array has two entries even without a row, so index 0 is SplitId1 and index 1 is SplitId2. A
// row with only SplitId2 = 35 gives "0", "35"; no row gives "0", "0".
engine::Array* GoodsConfig::getEquipReward(int equipType) {
    TableRow row(TableRow::child(goodsSection("Equip"), equipType));
    engine::Array* out = engine::Array::create();
    for (const char* key : {"SplitId1", "SplitId2"}) {
        std::string value = row.text(key);
        out->addObject(engine::String::create(value.empty() ? "0" : value));
    }
    return out;
}

// Must stay a strict "less than": the sort requires that equal types compare false both ways. Both
// pointers are read unchecked, so null records must not reach it.
bool GoodsConfig::equipTypeOrderBy(EquipModel* a, EquipModel* b) {
    return a->getEquipType() < b->getEquipType();
}

// Walks and logs each row of the section on every call, so the cost grows with the table. The
// models gather in a vector because the sort needs random access iterators; a missing section
// gives an empty array.
engine::Array* GoodsConfig::getBaseEquipModel() {
    engine::Dictionary* equip = goodsSection("Equip");
    engine::Array* out = engine::Array::create();
    if (!equip) return out;
    CJsonPrintObject::Print(equip);
    std::vector<EquipModel*> models;
    for (engine::DictElement* e : *equip) {
        TableRow row(e->getObject());
        const int requireLevel = row.integer("RequireLevel");
        engine::log("equipInfo->valueForKey(RequireLevel)->intValue()==%d", requireLevel);
        if (requireLevel == 1 && row) models.push_back(EquipModel::createByConfig(row.dictionary(), false));
    }
    // Stable, so that equal types keep the file's order from run to run.
    std::stable_sort(models.begin(), models.end(), &GoodsConfig::equipTypeOrderBy);
    for (EquipModel* m : models)
        out->addObject(m);
    return out;
}

WarBookConfig* GoodsConfig::getWarBookConfigByType(int type) {
    return WarBookConfig::createByCfg(getWarBookCfgDicByType(type));
}

engine::Dictionary* GoodsConfig::getWarBookCfgDicByType(int type) {
    return TableRow::child(goodsSection("WarBook"), type);
}

engine::Dictionary* GoodsConfig::getPropCfgDicByType(int goodsId) {
    return TableRow::child(goodsSection("Goods"), goodsId);
}

TreasureUpConfig* GoodsConfig::getTreasureUpConfigBylevel(int level) {
    return TreasureUpConfig::createByCfg(TableRow::child(goodsSection("Treasure_Up"), level));
}

WarBookUpConfig* GoodsConfig::getWarBookUpConfigBylevel(int level) {
    return WarBookUpConfig::createByCfg(TableRow::child(goodsSection("WarBook_Up"), level));
}

// A result of 0 can mean a missing level row as well as a quality without a value; the two cannot
// be told apart here.
int GoodsConfig::getTreasureUpConfigBylevelAndQuality(int level, int quality, int kind) {
    TreasureUpConfig* cfg = getTreasureUpConfigBylevel(level);
    return cfg ? cfg->getByQuality(quality, kind) : 0;
}

int GoodsConfig::getWarBookUpConfigBylevelAndQuality(int level, int quality, int kind) {
    WarBookUpConfig* cfg = getWarBookUpConfigBylevel(level);
    return cfg ? cfg->getByQuality(quality, kind) : 0;
}

PropConfig* GoodsConfig::getPropConfigByType(int goodsId) {
    engine::Dictionary* row = getPropCfgDicByType(goodsId);
    return row ? PropConfig::create(row) : nullptr;
}

// Reads the cached section pointer, so unlike the goodsSection getters it does not load the table
// itself. Id 0 answers 0 without a look-up.
int GoodsConfig::getEquipSkillQuality(int effectId) {
    if (effectId == 0) return 0;
    return TableRow(TableRow::child(m_pPropertyEffect, effectId)).integer("Quality");
}

// "SuitUpItem" stands at the top level of the file, outside the sections, so goodsSection cannot
// reach it and the load check is made here.
int GoodsConfig::getSuitStrengthenGoodsType() {
    if (!m_goodsFile.isLoaded()) initSuitDescribe();
    return TableRow(m_goodsFile.get()).integer("SuitUpItem");
}

std::string GoodsConfig::getResConfigById(int kind) {
    switch (kind) {
    case 1:
        return "giftTypeGold";
    case 2:
        return "giftTypeJCoin";
    case 3:
        return "giftTypeCopper";
    default:
        engine::log("---------get---------error");
        return std::string();
    }
}
