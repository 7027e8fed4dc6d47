#include "config/LegionStoreConfig.h"

#include "config/base/TableRow.h"

bool LegionStoreConfig::setdata(const engine::Dictionary* row) {
    TableRow r(row);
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

bool LegionStoreConfig::setLegionCai(const engine::Dictionary* need) {
    TableRow r(need);
    if (!r) return true;
    m_GoodsType = r.integer("GoodType");
    m_GoodsId = r.integer("GoodsId");
    m_GoodsNum = r.integer("GoodsNum");
    m_HaveNum = r.integer("HaveNum");
    return true;
}

bool LegionStoreConfig::setLegionCaiRewards(const engine::Dictionary* reward) {
    TableRow r(reward);
    if (!r) return true;
    m_GoodsId = r.integer("GoodsId");
    m_GoodsNum = r.integer("GoodsNum");
    m_GoodsType = r.integer("RewardType");
    return true;
}

bool LegionStoreConfig::isOfferedAt(int legionLevel) const {
    if (m_IsOnly == 0) return true;
    if (m_IsOnly == 1) return legionLevel >= m_NeedClubLevel && legionLevel <= m_NeedClubLevelMax;
    return false;
}
