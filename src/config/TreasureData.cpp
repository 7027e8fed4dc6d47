#include "config/TreasureData.h"

#include "config/base/TableRow.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"

void TreasureData::setGemCfg(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return;
    m_GemEffectId1 = r.integer("GemEffectId1");
    m_GemEffectId2 = r.integer("GemEffectId2");
    m_GemEffectId3 = r.integer("GemEffectId3");
    m_GemQuality = r.integer("GemQuality");
    m_price = r.integer("SalePrice");
    m_treasureType = r.integer("GemId");
    m_AdvanceNum = r.integer("AdvanceNum");
    m_Icon = r.integer("Icon");
    m_SaleType = r.integer("SaleType");
    m_SaleId = r.integer("SaleId");
}

void TreasureData::setData(const engine::Dictionary* record) {
    TableRow r(record);
    if (!r) return;
    m_EquipId = r.integer("EquipId");
    m_treasureType = r.integer("EquipType");
    m_GeneralId = r.integer("GeneralId");
    m_logoPath = Singleton<PathManager>::instance()->getTreasureFilePath(m_treasureType);
    m_name = texts()->getTreasureNameByType(m_treasureType);
}
