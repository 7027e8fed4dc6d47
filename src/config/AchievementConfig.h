// AchievementConfig: one level of one achievement kind: what must be reached and what is paid out.
#pragma once

#include "engine/Object.h"

class AchievementConfig : public engine::Object {
public:
    int getAchieveRequire() const { return m_require; }
    void setAchieveRequire(int v) { m_require = v; }
    int getAchieveReward() const { return m_reward; }
    void setAchieveReward(int v) { m_reward = v; }
    int getGCPoint() const { return m_points; }
    void setGCPoint(int v) { m_points = v; }
    int getRewardType() const { return m_rewardType; }
    void setRewardType(int v) { m_rewardType = v; }

private:
    int m_require = 0;
    int m_reward = 0;
    int m_points = 0;
    int m_rewardType = 0;
};
