#include "config/RewardInfo.h"

#include "engine/Create.h"
#include "engine/String.h"

RewardInfo* RewardInfo::createFrom(engine::Dictionary* row) {
    RewardInfo* reward = engine::create<RewardInfo>();
    if (!row) return reward;
    reward->m_rewardType = row->valueForKey("RewardType")->intValue();
    reward->m_goodsId = row->valueForKey("GoodsId")->intValue();
    reward->m_goodsNum = row->valueForKey("GoodsNum")->intValue();
    return reward;
}
