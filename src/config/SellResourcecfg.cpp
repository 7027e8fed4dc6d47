/*
 * Reads one resource offer from a table row, keeping the percentage both as text and as a number.
 */
#include "config/SellResourcecfg.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

SellResourcecfg* SellResourcecfg::create(const engine::Dictionary* row) {
    return engine::create<SellResourcecfg>(&SellResourcecfg::initCfg, row);
}

bool SellResourcecfg::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    m_ResSaleId = r.integer("ResSaleId");
    m_Position = r.integer("Position");
    m_CoinType = r.integer("CoinType");
    m_percentText = r.text("AddPercent");
    // Parsed from the text stored just above, so the order matters and both forms come from one
    // read.
    m_AddPercent = TableRow::toFloat(m_percentText);
    m_kPrice1 = r.real("kPrice1");
    m_kPrice2 = r.real("kPrice2");
    return true;
}
