#include "activities/StarPlatformController.h"

#include "activities/ActivitiesViewIds.h"
#include "ui/PopUpViewManager.h"

bool StarPlatformController::enter() {
    panels()->close(ViewIds::kActivities);
    if (!panels()->open(ViewIds::kStarPlatform)) return false;
    panels()->addCloseViewCallBack(ViewIds::kStarPlatform, this,
                                   callfuncO_selector(StarPlatformController::onPanelCBBack), nullptr);
    return true;
}

void StarPlatformController::onPanelCBBack(engine::Object*) {
    // The hub's page of activities (1), as the activities list is asked for again.
    panels()->open(ViewIds::kActivities, {.first = 1});
}
