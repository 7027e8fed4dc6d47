// GrowthProperty: the talent growth bonus of a role type (the job, 1 to 5, chosen at role creation) at a
// player level, and the talent's description with that bonus filled in.
//
// The bonus is Base + Grow x (level - 1) from the job's row of commonCfg "JobAdd"; a missing row or
// value counts as 0. Holds no data: callers make one for each use. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

class GrowthProperty : public engine::Object {
public:
    static GrowthProperty* create();
    GrowthProperty* initData() { return this; }

    int getGrowthPropertyAdd(int level, int job) const;
    // "TalentDesc_<job>" of the language section "RoleDescription" with "{S0}" = the bonus.
    std::string getGrowthPropertyDesc(int level, int job) const;
};
