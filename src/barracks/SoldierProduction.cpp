/*
 * Creates a production record and copies the four numbers into it unchecked, ready for the caller
 * to send.
 */
#include "barracks/SoldierProduction.h"

#include "engine/Create.h"

SoldierProduction* SoldierProduction::create(int buildId, int buildType, int soldierType, int count) {
    SoldierProduction* record = engine::create<SoldierProduction>();
    record->buildId = buildId;
    record->buildType = buildType;
    record->soldierType = soldierType;
    record->count = count;
    return record;
}
