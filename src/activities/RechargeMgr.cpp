#include "activities/RechargeMgr.h"

#include "core/PlayerInfo.h"
#include "engine/Log.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

int RechargeMgr::setEntrance(const Return& back) {
    ++s_entranceCalls;
    const bool recharged = Singleton<PlayerInfo>::instance()->getRechargeTimes() != 0;
    panels()->open(ViewIds::kResourcePurchase, {.returnViewId = back.viewId,
                                                .returnArg1 = back.arg,
                                                .panel = recharged ? "recharge window" : "RechargeGifts"});
    return ViewIds::kResourcePurchase;
}

int RechargeMgr::setEntrance(int kind, int page) {
    engine::log("RechargeMgr: recharge entrance %d/%d", kind, page);
    return setEntrance(Return{});
}
