/*
 * Keeps the whole reward file and finds a battle's array in it on demand, building no records. The
 * count uses the same lookup, so an entry that is absent or not an array gives null from one and 0
 * from the other.
 */
#include "config/PveRewardCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

PveRewardCfg::PveRewardCfg() : m_pRewards(TableFile::readRelative("config/battle/pve_reward.plist")) {}

engine::Array* PveRewardCfg::getRewards(int battleId) {
    return dynamic_cast<engine::Array*>(TableRow(m_pRewards.get()).object(TableRow::key(battleId)));
}

int PveRewardCfg::getRewardsNum(int battleId) {
    engine::Array* rewards = getRewards(battleId);
    return rewards ? static_cast<int>(rewards->count()) : 0;
}
