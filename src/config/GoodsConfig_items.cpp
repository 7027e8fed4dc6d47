// GoodsConfig: buffs, general patches, the legion shops and the strengthening costs of equipment.
#include "config/GoodsConfig.h"

#include "config/BuffConfig.h"
#include "config/EquipConfig.h"
#include "config/LegionStoreConfig.h"
#include "config/PatchConfig.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"

// The id is the entry's key, not a field of the row, so it is written to the record after setdata.
// A record is built for each entry passed on the way to the match.
BuffConfig* GoodsConfig::getBuffCfgByBuffId(int buffId) {
    engine::Dictionary* buffs = m_buffFile.load();
    if (!buffs) return nullptr;
    for (engine::DictElement* e : *buffs) {
        const int key = TableRow::toInt(e->getStrKey());
        auto* buff = engine::create<BuffConfig>();
        buff->setdata(TableRow::asDictionary(e->getObject()));
        buff->setBuffId(key);
        if (key == buffId) return buff;
    }
    return nullptr;
}

PatchConfig* GoodsConfig::getPatchCfgByType(int patchId) {
    return PatchConfig::createByCfg(TableRow::child(m_patchFile.load(), patchId));
}

namespace {
// Joins creation and setdata into the single row-to-record function that scanRecords takes.
LegionStoreConfig* storeRecord(const engine::Dictionary* row) {
    auto* cfg = engine::create<LegionStoreConfig>();
    cfg->setdata(row);
    return cfg;
}
} // namespace

// The kind picks both the file and the field compared, and the two choices must agree: kind 1 with
// id 7 finds TreasureId 7 in the treasure shop, kind 2 with id 7 finds SaleId 7 in the common
// shop.
LegionStoreConfig* GoodsConfig::getStoreConfigByClubId(int id, int kind) {
    engine::Dictionary* shop = kind == 1 ? m_clubTreasureFile.load() : m_clubCommonFile.load();
    return TableRow::scanRecords(shop, storeRecord, [id, kind](LegionStoreConfig* cfg) {
        return (kind == 1 ? cfg->getTreasureId() : cfg->getSaleId()) == id;
    });
}

// The callback returns false so that the scan never stops at a match and reaches every record; the
// result is keyed by SaleId instead of the file's own keys.
engine::Dictionary* GoodsConfig::getClubCommonCfg() {
    engine::Dictionary* out = engine::Dictionary::create();
    TableRow::scanRecords(m_clubCommonFile.load(), storeRecord, [out](LegionStoreConfig* cfg) {
        out->setObject(cfg, static_cast<intptr_t>(cfg->getSaleId()));
        return false;
    });
    return out;
}

engine::Dictionary* GoodsConfig::getEquipStrengthenQ(int level) {
    return TableRow::child(m_strengthenFile.load(), level);
}

// Two look-ups in a row: the equipment gives its part and quality, then the level row gives its
// sub-row for that part. The quality is written as soon as the equipment is known, even if the
// level has no row; without the equipment it stays untouched, so the caller must set it
// beforehand.
engine::Dictionary* GoodsConfig::strengthenRow(int equipType, short level, int* quality) {
    EquipConfig* equip = getEquipCfgByType(static_cast<unsigned int>(equipType));
    if (!equip) return nullptr;
    if (quality) *quality = equip->getQuality();
    return TableRow::child(getEquipStrengthenQ(level), equip->getEquipPart());
}

// The quality becomes part of the column name: an equipment of quality 4 reads "CostQuality4". A
// missing equipment or level row gives 0.
int GoodsConfig::getStrengthenCostByEquipType(int equipType, short level) {
    int quality = 0;
    TableRow row(strengthenRow(equipType, level, &quality));
    return row.integer("CostQuality" + std::to_string(quality));
}

// This column does not depend on quality, so null is passed for it.
int GoodsConfig::getStrengthenCostByGoodsNum(int equipType, short level) {
    return TableRow(strengthenRow(equipType, level, nullptr)).integer("CostSuit2");
}

int GoodsConfig::getStrengthenCostByCoin(int equipType, short level) {
    return TableRow(strengthenRow(equipType, level, nullptr)).integer("CostSuit1");
}
