/*
 * Turns one table row into a recharge offer, keeping the price as stored text and reading only
 * gold and id as integers.
 */
#include "config/SellGold.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

SellGold* SellGold::create(const engine::Dictionary* row) {
    return engine::create<SellGold>(&SellGold::initCfg, row);
}

bool SellGold::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    m_rechargeValue = r.text("RechargeVal");
    m_gold = r.integer("GoldVal");
    m_RechargeId = r.integer("RechargeId");
    return true;
}
