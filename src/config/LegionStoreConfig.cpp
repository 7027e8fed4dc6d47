/*
 * Fills one goods record from three kinds of row and decides whether a legion's level qualifies
 * for it. Each reader writes just the fields it names, so a reused record keeps the rest from its
 * earlier source. Shop rows go through the table reader, while procurement numbers are read with a
 * range for each.
 */
#include "config/LegionStoreConfig.h"

#include "config/base/TableRow.h"
#include "net/base/ReplyNumber.h"

bool LegionStoreConfig::setdata(const engine::Dictionary* row) {
    TableRow r(row);
    // A null row also returns true, so the result does not tell the caller whether anything was
    // read.
    if (!r) return true;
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
    return true;
}

// The procurement's needs and rewards come from the server: each number in its range.
bool LegionStoreConfig::setLegionCai(const engine::Dictionary* need) {
    using R = ReplyNumber;
    if (!TableRow(need)) return true;
    m_GoodsType = R::intOf(need, "GoodType", R::kId);
    m_GoodsId = R::intOf(need, "GoodsId", R::kId);
    m_GoodsNum = R::intOf(need, "GoodsNum", R::kCount);
    m_HaveNum = R::intOf(need, "HaveNum", R::kCount);
    return true;
}

bool LegionStoreConfig::setLegionCaiRewards(const engine::Dictionary* reward) {
    using R = ReplyNumber;
    if (!TableRow(reward)) return true;
    m_GoodsId = R::intOf(reward, "GoodsId", R::kId);
    m_GoodsNum = R::intOf(reward, "GoodsNum", R::kCount);
    // A reward names its type "RewardType" where a need says "GoodType"; both land in the same
    // field.
    m_GoodsType = R::intOf(reward, "RewardType", R::kId);
    return true;
}

bool LegionStoreConfig::isOfferedAt(int legionLevel) const {
    if (m_IsOnly == 0) return true;
    // With a range of 3 to 5, levels 3 and 5 pass and level 6 does not.
    if (m_IsOnly == 1) return legionLevel >= m_NeedClubLevel && legionLevel <= m_NeedClubLevelMax;
    return false;
}
