/*
 * Works out a battle's campaign kind from its id and counts its drops through a table it does not
 * keep alive.
 */
#include "battle/scenes/WarModel.h"

#include "config/PveRewardCfg.h"
#include "engine/Array.h"
#include "engine/Log.h"

#include "engine/Create.h"

#include <cmath>

WarModel* WarModel::create() {
    return engine::create<WarModel>();
}

int WarModel::campaignKindOf(int warId) {
    // Id 10101 gives ceil(1.0101) = 2, while 10000 still gives 1.
    return static_cast<int>(std::ceil(static_cast<float>(warId) / 10000.0f));
}

int WarModel::getRewardsNums() const {
    std::shared_ptr<PveRewardCfg> cfg = m_cfg.lock();
    if (!cfg) {
        engine::log("没设置奖励配置表");
        return 0;
    }
    engine::Array* drops = cfg->getRewards(m_dropid);
    return drops ? static_cast<int>(drops->count()) : 0;
}
