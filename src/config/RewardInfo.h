// RewardInfo: one reward: reward type (award class), goods id and amount, read directly by panels. The
// team instances' rewards and the honour ranking's bands hold it.
#pragma once

#include "engine/Dictionary.h"

class RewardInfo : public engine::Object {
public:
    RewardInfo() = default;
    // From {"RewardType", "GoodsId", "GoodsNum"} (missing keys read as 0); auto-released.
    static RewardInfo* createFrom(engine::Dictionary* row);
    int m_rewardType = 0;
    int m_goodsId = 0;
    int m_goodsNum = 0;
};
