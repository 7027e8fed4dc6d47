// SkillOpenPosCostT: the cost of opening a general's skill slot: currency kind, gold cost, grade needed.
#pragma once

#include "engine/Object.h"

class SkillOpenPosCostT : public engine::Object {
public:
    int costType = 0;
    int costGold = 0;
    int needGrade = 0;
};
