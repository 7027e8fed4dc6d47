// SellPropEquipcfg: one shop slot, a "Goods" or "Lottery" row of "config/city/shopSale.plist" or a mystery
// shop entry of the server.
#pragma once

#include "engine/Dictionary.h"

// A value holder filled in one pass by initCfg, which create hands to the engine's factory. Both
// counts and the original price can be changed afterwards, so a slot can be updated without being
// rebuilt; the other fields change only through another initCfg.
class SellPropEquipcfg : public engine::Object {
public:
    static SellPropEquipcfg* create(const engine::Dictionary* row);
    bool initCfg(const engine::Dictionary* row);

    int getIeSaleId() const { return m_IeSaleId; }
    int getPosition() const { return m_Position; }
    int getSaleType() const { return m_SaleType; }
    int getGoodsId() const { return m_GoodsId; }
    int getOnceNum() const { return m_OnceNum; }
    int getPrice() const { return m_Price; }
    int getTimesMax() const { return m_TimesMax; }
    // Stores the value as given; the count range is applied only where initCfg reads a row.
    void setTimesMax(int v) { m_TimesMax = v; }
    int getTimesRest() const { return m_TimesRest; }
    void setTimesRest(int v) { m_TimesRest = v; }
    int getOriPrice() const { return m_OriPrice; }
    void setOriPrice(int v) { m_OriPrice = v; }

private:
    int m_IeSaleId = 0;
    int m_Position = 0;
    int m_SaleType = 0;
    int m_GoodsId = 0;
    int m_OnceNum = 0;
    int m_Price = 0;
    int m_TimesMax = 0;
    int m_TimesRest = 0;
    int m_OriPrice = 0;
};
