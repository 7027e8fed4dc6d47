// SoldCfg: the amount of a resource sold as a share of the player's storage limit ("CoinType" 2 JCoin,
// 3 copper; "AddCoin" the share). Other currency types sell nothing.
#pragma once

#include "engine/Dictionary.h"

class SoldCfg : public engine::Object {
public:
    static SoldCfg* create(const engine::Dictionary* row);
    bool initCfg(const engine::Dictionary* row);

    int getSoldSum() const { return m_soldSum; }
    int getCurrencyType() const { return m_currencyType; }
    // No column feeds it.
    int getGoldCost() const { return m_goldCost; }

private:
    int m_soldSum = 0;
    int m_currencyType = 0;
    int m_goldCost = 0;
};
