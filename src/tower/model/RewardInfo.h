// RewardInfo: one reward of a ranking band: reward type, goods id and amount, read directly by panels.
#pragma once

#include "engine/Object.h"

class RewardInfo : public engine::Object {
public:
    RewardInfo() = default;
    int m_rewardType = 0;
    int m_goodsId = 0;
    int m_goodsNum = 0;
};
