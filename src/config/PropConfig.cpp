/*
 * Builds a goods record through a factory that creates the object and then runs the initializer on
 * it. The initializer returns true whatever the row holds, so its result says nothing about
 * missing columns.
 */
#include "config/PropConfig.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

PropConfig* PropConfig::create(const engine::Dictionary* row) {
    return engine::create<PropConfig>(&PropConfig::initCfg, row);
}

bool PropConfig::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    m_featureValue = r.integer("FeatureValue");
    // A quality of 65537 would be kept as 1.
    m_quality = static_cast<short>(r.integer("ItemQuality")); // the table keeps the low 16 bits
    m_UseLevel = r.integer("UseLevel");
    m_marketPrice = r.integer("PriceInMarket");
    m_canSell = r.flag("SaleOrNot");
    m_sellingPrice = r.integer("SalePrice");
    m_bound = r.flag("BindOrNot");
    m_stackSize = r.integer("OverlayNum");
    m_SaleType = r.integer("SaleType");
    m_SaleId = r.integer("SaleId");
    return true;
}
