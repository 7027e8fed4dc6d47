// SellResourcecfg: one resource offer, a "Res" row of "config/city/shopSale.plist".
#pragma once

#include "engine/Dictionary.h"

#include <string>

// Filled by initCfg and without setters, so a changed offer means reading a row again. The id,
// position and coin type are whole numbers, while the percentage and both price values keep
// fractions.
class SellResourcecfg : public engine::Object {
public:
    static SellResourcecfg* create(const engine::Dictionary* row);
    bool initCfg(const engine::Dictionary* row);

    int getResSaleId() const { return m_ResSaleId; }
    int getPosition() const { return m_Position; }
    int getCoinType() const { return m_CoinType; }
    float getAddPercent() const { return m_AddPercent; }
    float getkPrice1() const { return m_kPrice1; }
    float getkPrice2() const { return m_kPrice2; }
    // "AddPercent" exactly as stored.
    std::string getaddPercentStr() const { return m_percentText; }

private:
    int m_ResSaleId = 0;
    int m_Position = 0;
    int m_CoinType = 0;
    // Number form of m_percentText; initCfg sets the two together.
    float m_AddPercent = 0;
    float m_kPrice1 = 0;
    float m_kPrice2 = 0;
    std::string m_percentText;
};
