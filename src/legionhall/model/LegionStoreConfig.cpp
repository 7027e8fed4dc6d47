/*
 * Copies one table row into the record; a null row leaves the fields as they were, while a valid
 * one overwrites all of them.
 */
#include "legionhall/model/LegionStoreConfig.h"

#include "config/base/TableRow.h"

void LegionStoreConfig::setdata(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return;
    m_SaleId = r.integer("SaleId");
    m_NeedClubLevel = r.integer("NeedClubLevel");
    m_NeedClubLevelMax = r.integer("NeedClubLevelMax");
    m_GoodsType = r.integer("GoodsType");
    m_GoodsId = r.integer("GoodsId");
    m_GoodsNum = r.integer("GoodsNum");
    m_Price = r.integer("Price");
    m_TreasureId = r.integer("TreasureId");
    m_LimitNum = r.integer("LimitNum");
    m_IsOnly = r.integer("IsOnly");
}
