// SoldierProduction: what "production_soldiers_event" carries: soldiers of one type made by one building.
// An engine object, so the bus holds it and no listener frees it.
#pragma once

#include "engine/Object.h"

class SoldierProduction : public engine::Object {
public:
    static SoldierProduction* create(int buildId, int buildType, int soldierType, int count);

    int buildId = 0;
    int buildType = 0;
    int soldierType = 0;
    int count = 0;
};
