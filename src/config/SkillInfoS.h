// SkillInfoS: a skill row as a plain value (kind, damage, reach, trigger rule, effects, look); every
// number 0 and every text empty when no row was found.
#pragma once

#include <string>

struct SkillInfoS {
    int affectId = 0;
    int attackRange = 0;
    int attackRangeType = 0;
    std::string effectId;
    int hurt = 0;
    std::string skillIcon;
    int skillId = 0;
    int skillQuality = 0;
    int skillType = 0;
    int sound = 0;
    float triggerRatio = 0;
    int triggerTimes = 0;
    int triggerType = 0;
    int attackType = 0;
};
