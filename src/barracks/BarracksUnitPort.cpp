/*
 * Each call looks up the BarracksController singleton and forwards to it, so no value is kept
 * here.
 */
#include "barracks/BarracksUnitPort.h"

#include "barracks/BarracksController.h"

float BarracksUnitPort::getUnitNum() {
    return Singleton<BarracksController>::instance()->getUnitNum();
}

int BarracksUnitPort::getSoldierLevelByID(int type) {
    return Singleton<BarracksController>::instance()->getSoldierLevelByID(type);
}
