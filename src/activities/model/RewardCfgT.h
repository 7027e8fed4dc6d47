// RewardCfgT: one reward entry of a star of the star platform, from one element of the reply's
// "RewardCfg": the star it belongs to (1-based), its ratio (kept, not shown) and the number written on the
// star. Every field is 0 until set. Main thread only.
#pragma once

#include "engine/Object.h"

class RewardCfgT : public engine::Object {
public:
    static RewardCfgT* create();

    int getStarId() const { return m_starId; }
    void setStarId(int id) { m_starId = id; }
    int getRatio() const { return m_ratio; }
    void setRatio(int ratio) { m_ratio = ratio; }
    int getRewardNum() const { return m_rewardNum; }
    void setRewardNum(int number) { m_rewardNum = number; }

private:
    int m_starId = 0;
    int m_ratio = 0;
    int m_rewardNum = 0;
};
