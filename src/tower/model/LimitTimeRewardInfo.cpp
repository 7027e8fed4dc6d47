/*
 * Builds one reward record, storing the three numbers as given, without range checks or config
 * lookups.
 */
#include "tower/model/LimitTimeRewardInfo.h"

#include "engine/Create.h"

LimitTimeRewardInfo* LimitTimeRewardInfo::create(int goodsId, int goodsNum, int rewardType) {
    LimitTimeRewardInfo* info = engine::create<LimitTimeRewardInfo>();
    info->GoodsId = goodsId;
    info->GoodsNum = goodsNum;
    info->RewardType = rewardType;
    return info;
}
