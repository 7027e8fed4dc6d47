// SkillCPropT: the skill operation table's maximum level; the two further fields are never filled.
#pragma once

#include "engine/Object.h"

class SkillCPropT : public engine::Object {
public:
    int maxLevel = 0;
    int second = 0;
    int third = 0;
};
