// SkillCUpdateCostT: a "SkillC_Up_Cost" row of the skill operation table: two goods counts.
#pragma once

#include "engine/Object.h"

class SkillCUpdateCostT : public engine::Object {
public:
    int needGoodsNum1 = 0;
    int needGoodsNum2 = 0;
};
