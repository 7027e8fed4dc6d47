// PveRewardCfg: the rewards of each campaign battle, "config/battle/pve_reward.plist" (decimal battle id
// to an array of reward entries), read when the object is made. Owned by the battle service controller.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

class PveRewardCfg {
public:
    PveRewardCfg();
    PveRewardCfg(const PveRewardCfg&) = delete;
    PveRewardCfg& operator=(const PveRewardCfg&) = delete;

    // Null when the battle has no rewards.
    engine::Array* getRewards(int battleId);
    int getRewardsNum(int battleId);

private:
    engine::RefPtr<engine::Dictionary> m_pRewards;
};
