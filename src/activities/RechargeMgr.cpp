#include "activities/RechargeMgr.h"

#include "core/PlayerInfo.h"
#include "engine/Log.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

int RechargeMgr::setEntrance(int kind, int page) {
    ++s_entranceCalls;
    engine::log("RechargeMgr: recharge entrance %d/%d", kind, page);
    const bool recharged = Singleton<PlayerInfo>::instance()->getRechargeTimes() != 0;
    panels()->open(ViewIds::kResourcePurchase, {.panel = recharged ? "recharge window" : "RechargeGifts"});
    return ViewIds::kResourcePurchase;
}
