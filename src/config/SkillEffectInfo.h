// SkillEffectInfo: a skill effect row as a plain value; every number 0 and the text empty when no row was
// found.
#pragma once

#include <string>

struct SkillEffectInfo {
    int effectId = 0;
    int effectRange = 0;
    int effectRangeType = 0;
    int effectTarget = 0;
    float effectTime = 0;
    int effectType = 0;
    float effectValue = 0;
    int special = 0;
    int stateIcon = 0;
    std::string wordIcon;
};
