/*
 * Fills a gem in two halves: the table row gives effects, quality, sale values and icon, and the
 * player's record gives the ids, from which logo path and name are looked up. Both write the
 * treasure type, so the later call decides it.
 */
#include "config/TreasureData.h"

#include "config/base/TableRow.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"

void TreasureData::setGemCfg(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return;
    m_GemEffectId1 = r.integer("GemEffectId1");
    m_GemEffectId2 = r.integer("GemEffectId2");
    m_GemEffectId3 = r.integer("GemEffectId3");
    m_GemQuality = r.integer("GemQuality");
    // The row's own "SalePrice", unlike the price in TreasureConfig, which the server sets.
    m_price = r.integer("SalePrice");
    m_treasureType = r.integer("GemId");
    m_AdvanceNum = r.integer("AdvanceNum");
    m_Icon = r.integer("Icon");
    m_SaleType = r.integer("SaleType");
    m_SaleId = r.integer("SaleId");
}

// An owned gem of the login reply: ids in their range, never wrapped.
void TreasureData::setData(const engine::Dictionary* record) {
    if (!TableRow(record)) return;
    m_EquipId = ReplyNumber::intOf(record, "EquipId", ReplyNumber::kId);
    // Must come before the logo path and the name, which are both looked up by it.
    m_treasureType = ReplyNumber::intOf(record, "EquipType", ReplyNumber::kId);
    m_GeneralId = ReplyNumber::intOf(record, "GeneralId", ReplyNumber::kId);
    m_logoPath = Singleton<PathManager>::instance()->getTreasureFilePath(m_treasureType);
    m_name = texts()->getTreasureNameByType(m_treasureType);
}
