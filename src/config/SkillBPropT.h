// SkillBPropT: a "SkillB" row of the skill operation table: quality and skill id.
#pragma once

#include "engine/Object.h"

class SkillBPropT : public engine::Object {
public:
    int quality = 0;
    int skillId = 0;
};
