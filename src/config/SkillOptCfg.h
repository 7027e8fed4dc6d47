// SkillOptCfg: the skill operation table "config/battle/tb_cfg_skill_opt.plist", read at construction:
// skill slot costs ("SkillPos_Cost"), "SkillB" and "SkillC_Up_Cost" rows and a few top-level constants.
// Every look-up answers 0 or the all-zero record when the file, section or row is missing.
#pragma once

#include "config/SkillBPropT.h"
#include "config/SkillCPropT.h"
#include "config/SkillCUpdateCostT.h"
#include "config/SkillOpenPosCostT.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class TableRow;

class SkillOptCfg : public Singleton<SkillOptCfg> {
public:
    SkillOptCfg();

    SkillOpenPosCostT getOpenPosCost(int slot);
    SkillBPropT getSkillBProp(int n);
    // The maximum level only for n 0.
    SkillCPropT getSkillCProp(int n);
    SkillCUpdateCostT getSkillCUpdateCost(int n);
    int getChangeCost();
    int getSkillChangeCostType();
    int getSkillPosCostType();
    int getSkillUpCostType();

private:
    // Row n of a section of the table (an empty row when either is missing), and the top level.
    TableRow sectionRow(const char* section, int n) const;
    TableRow top() const;

    engine::RefPtr<engine::Dictionary> m_pTable;
};
