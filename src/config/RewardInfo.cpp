/*
 * Builds a reward record from one dictionary row; a null row skips the reads, so the record keeps
 * its three zeros.
 */
#include "config/RewardInfo.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

RewardInfo* RewardInfo::createFrom(engine::Dictionary* row) {
    RewardInfo* reward = engine::create<RewardInfo>();
    if (!row) return reward;
    reward->m_rewardType = ReplyNumber::intOf(row, "RewardType");
    reward->m_goodsId = ReplyNumber::intOf(row, "GoodsId");
    reward->m_goodsNum = ReplyNumber::intOf(row, "GoodsNum");
    return reward;
}
