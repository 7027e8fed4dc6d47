// LimitTimeRewardInfo: one reward of the timed war: goods id, count and reward class.
#pragma once

#include "engine/Object.h"

class LimitTimeRewardInfo : public engine::Object {
public:
    static LimitTimeRewardInfo* create(int goodsId, int goodsNum, int rewardType);
    int GoodsId = 0;
    int GoodsNum = 0;
    int RewardType = 0;
};
