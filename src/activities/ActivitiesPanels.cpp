#include "activities/ActivitiesPanels.h"

#include "activities/ActivitiesEntrance_New.h"
#include "activities/ExcitingActivities.h"
#include "activities/TargetSystemView.h"
#include "activities/VipGift.h"
#include "engine/Dictionary.h"
#include "ui/PanelCatalog.h"

void registerActivitiesPanels(PanelCatalog& catalog) {
    // The hub on its own, from the activities reply the opener passes (an empty one without).
    catalog.add({.viewId = ActivitiesEntrance_New::kViewId,
                 .name = "ActivitiesEntrance_New",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     auto* reply = dynamic_cast<engine::Dictionary*>(args.obj);
                     if (!reply) {
                         reply = engine::Dictionary::create();
                         reply->setObject(engine::Dictionary::create(), "body");
                     }
                     return ActivitiesEntrance_New::create(true, reply);
                 },
                 .titleKey = "huodonggongneng"});
    catalog.add({.viewId = TargetSystemView::kViewId,
                 .name = "TargetSystemView",
                 .make = [](const PanelArgs&) { return newPanel<TargetSystemView>(); },
                 .titleKey = "TargetSystemName"});
    // The VIP gifts, asking their tiers as they are built.
    catalog.add({.viewId = VipGift::kViewId,
                 .name = "VipGift",
                 .make = [](const PanelArgs&) -> BaseView* { return VipGift::create(); },
                 .titleKey = "vipGiftLabel"});
    catalog.add({.viewId = 359,
                 .name = "ExcitingActivities",
                 .make = [](const PanelArgs&) -> BaseView* { return ExcitingActivities::create(); },
                 .frameStyle = 6});
}
