#include "activities/CombatPackage.h"

#include "engine/Create.h"

CombatPackage* CombatPackage::create() {
    return engine::create<CombatPackage>(&CombatPackage::init);
}

bool CombatPackage::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
