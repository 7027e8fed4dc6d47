#include "activities/RechargeMgr.h"

#include "engine/Log.h"

void RechargeMgr::setEntrance(int kind, int page) {
    ++s_entranceCalls;
    engine::log("RechargeMgr: recharge entrance %d/%d", kind, page);
}
