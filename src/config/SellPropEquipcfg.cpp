#include "config/SellPropEquipcfg.h"

#include "engine/Create.h"
#include "net/base/ReplyNumber.h"

SellPropEquipcfg* SellPropEquipcfg::create(const engine::Dictionary* row) {
    return engine::create<SellPropEquipcfg>(&SellPropEquipcfg::initCfg, row);
}

// The mystery shop's slots come from the server: every number is read in its range (a price past the
// int range is the top price, never its low bits), a table row the same way.
bool SellPropEquipcfg::initCfg(const engine::Dictionary* row) {
    using R = ReplyNumber;
    m_IeSaleId = R::intOf(row, "IeSaleId", R::kId);
    m_Position = R::intOf(row, "Position");
    m_SaleType = R::intOf(row, "SaleType");
    m_GoodsId = R::intOf(row, "GoodsId", R::kId);
    m_OnceNum = R::intOf(row, "OnceNum", R::kCount);
    m_Price = R::intOf(row, "Price", R::kPrice);
    m_TimesRest = R::intOf(row, "TimesRest", R::kCount);
    m_TimesMax = R::intOf(row, "TimesMax", R::kCount);
    m_OriPrice = R::intOf(row, "OriPrice", R::kPrice);
    return true;
}
