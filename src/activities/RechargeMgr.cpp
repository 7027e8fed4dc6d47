/*
 * Opens the view behind the recharge entrance and picks its panel by whether the player has
 * recharged before. The other two ways in both end in the setEntrance that takes a Return, so the
 * count is kept there alone.
 */
#include "activities/RechargeMgr.h"

#include "core/PlayerInfo.h"
#include "engine/Log.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

int RechargeMgr::setEntrance(const Return& back) {
    ++s_entranceCalls;
    const bool recharged = player()->getRechargeTimes() != 0;
    panels()->open(ViewIds::kResourcePurchase, {.returnViewId = back.viewId,
                                                .returnArg1 = back.arg,
                                                .panel = recharged ? "recharge window" : "RechargeGifts",
                                                .returnAction = back.action});
    return ViewIds::kResourcePurchase;
}

void RechargeMgr::openOverPanels(engine::Object* caller) {
    // Closing the panels may release the caller; this reference lasts to the end of the function.
    engine::RefPtr<engine::Object> hold(caller);
    panels()->removeAllView();
    engine::RefPtr<RechargeMgr> recharge(new RechargeMgr());
    // Gives up the reference that came with new, leaving RefPtr's own, so the object goes when
    // this function ends.
    recharge->release();
    recharge->setEntrance(0, 0);
}

int RechargeMgr::setEntrance(int kind, int page) {
    engine::log("RechargeMgr: recharge entrance %d/%d", kind, page);
    return setEntrance(Return{});
}
