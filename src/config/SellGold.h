// SellGold: one gold recharge offer, a "Gold" row of "config/city/shopSale.plist".
#pragma once

#include "engine/Dictionary.h"

#include <string>

class SellGold : public engine::Object {
public:
    static SellGold* create(const engine::Dictionary* row);
    bool initCfg(const engine::Dictionary* row);

    std::string getUserMoney() const { return m_rechargeValue; }
    int getGold() const { return m_gold; }
    int getRechargeId() const { return m_RechargeId; }

private:
    std::string m_rechargeValue;
    int m_gold = 0;
    int m_RechargeId = 0;
};
