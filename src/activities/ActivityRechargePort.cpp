/*
 * Forwards three calls to the recharge manager, made anew for each opening, and to the gift packs'
 * clock, released only if it exists.
 */
#include "activities/ActivityRechargePort.h"

#include "activities/RechargeMgr.h"
#include "activities/UpdatePacksTime.h"

void ActivityRechargePort::openRecharge() {
    engine::RefPtr<RechargeMgr> recharge(new RechargeMgr());
    // Gives up the reference that came with new; from here the RefPtr keeps the manager alive
    // during setEntrance.
    recharge->release();
    recharge->setEntrance(0, 0);
}

void ActivityRechargePort::addGiftPacks(engine::Array* gifts) {
    Singleton<UpdatePacksTime>::instance()->AddData(gifts, true);
}

void ActivityRechargePort::releaseGiftClock() {
    if (Singleton<UpdatePacksTime>::hasInstance()) Singleton<UpdatePacksTime>::releaseInstance();
}
