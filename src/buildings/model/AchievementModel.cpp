/*
 * Copies one achievement's numbers out of a reply dictionary and derives the claim state from them
 * on demand. create passes read to the engine's factory, and isReadyToClaim goes through config
 * and configKey anew on each call, so a value changed by a setter counts at once.
 */
#include "buildings/model/AchievementModel.h"

#include "config/AchievementConfig.h"
#include "config/AchievementConfigList.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

void AchievementModel::read(engine::Dictionary* info) {
    // Without a dictionary the zero defaults stay, and configKey then gives "0_0".
    if (!info) return;
    m_finished = ReplyNumber::intOf(info, "Finished");
    m_achieveType = ReplyNumber::intOf(info, "AchieveType");
    m_currentAchieve = ReplyNumber::intOf(info, "CurrentAchieve");
    m_nextAchieveId = ReplyNumber::intOf(info, "NextAchieveId");
}

AchievementModel* AchievementModel::create(engine::Dictionary* info) {
    return engine::create<AchievementModel>(&AchievementModel::read, info);
}

std::string AchievementModel::configKey() const {
    return std::to_string(m_achieveType) + "_" + std::to_string(m_nextAchieveId);
}

AchievementConfig* AchievementModel::config() const {
    return Singleton<AchievementConfigList>::instance()->getAchievementConfig(configKey());
}

bool AchievementModel::isReadyToClaim() const {
    const AchievementConfig* row = config();
    return row && m_finished == 0 && m_currentAchieve >= row->getAchieveRequire();
}
