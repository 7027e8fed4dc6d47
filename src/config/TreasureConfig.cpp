/*
 * Fills a gem from its table row, then prices it from a second source, the sale cost that goods()
 * gives for its grade. The grade must be read before that lookup, which uses it as the key. The
 * price is fetched once, so a sale cost that changes later does not reach gems already made.
 */
#include "config/TreasureConfig.h"

#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "net/base/ReplyNumber.h"

TreasureConfig* TreasureConfig::createByCfg(const engine::Dictionary* row) {
    return engine::create<TreasureConfig>(&TreasureConfig::init, row);
}

bool TreasureConfig::init(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return false;
    m_GemGrade = r.integer("GemGrade");
    m_GemSort = r.integer("GemSort");
    m_AddSpeed = r.integer("AddSpeed");
    m_AddLeader = r.integer("AddLeader");
    m_AddForce = r.integer("AddForce");
    m_AddWit = r.integer("AddWit");
    m_RefineGrade = r.integer("RefineGrade");
    m_AdvanceNum = r.integer("AdvanceNum");
    m_gemType = r.integer("GemType");
    m_quality = r.integer("GemQuality");
    engine::Dictionary* cost = goods()->getTreasureGemSaleCost(m_GemGrade);
    // The cost comes from the server's login configuration.
    m_price = ReplyNumber::intOf(cost, "CostNum", ReplyNumber::kPrice);
    return true;
}
