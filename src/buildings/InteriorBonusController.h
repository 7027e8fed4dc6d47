// InteriorBonusController: the interior bonus per interior type (an academy technology id, 1 to 10).
//
// So far no bonus is applied: getBonusValue returns the value unchanged. Reached as
// Singleton<InteriorBonusController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

typedef int enumINTERIORTYPE;

// The interior type of the soldier limit.
constexpr enumINTERIORTYPE kInteriorSoldierLimit = 3;

class InteriorBonusController : public Singleton<InteriorBonusController>, public engine::Object {
public:
    double getBonusValue(enumINTERIORTYPE type, double value) const;
};
