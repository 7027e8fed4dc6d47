#include "config/SellPropEquipcfg.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

SellPropEquipcfg* SellPropEquipcfg::create(const engine::Dictionary* row) {
    return engine::create<SellPropEquipcfg>(&SellPropEquipcfg::initCfg, row);
}

bool SellPropEquipcfg::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    m_IeSaleId = r.integer("IeSaleId");
    m_Position = r.integer("Position");
    m_SaleType = r.integer("SaleType");
    m_GoodsId = r.integer("GoodsId");
    m_OnceNum = r.integer("OnceNum");
    m_Price = r.integer("Price");
    m_TimesRest = r.integer("TimesRest");
    m_TimesMax = r.integer("TimesMax");
    m_OriPrice = r.integer("OriPrice");
    return true;
}
