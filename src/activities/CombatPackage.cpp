#include "activities/CombatPackage.h"

#include "engine/Create.h"

CombatPackage* CombatPackage::create() {
    return engine::create<CombatPackage>(&CombatPackage::init);
}
