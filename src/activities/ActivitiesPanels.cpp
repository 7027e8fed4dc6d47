#include "activities/ActivitiesPanels.h"

#include "activities/ActivationPacks.h"
#include "activities/ActivitiesEntrance_New.h"
#include "activities/ActivitiesViewIds.h"
#include "activities/ActivityPacks.h"
#include "activities/ActivityReward_New.h"
#include "activities/CombatPackage.h"
#include "activities/ExcitingActivities.h"
#include "activities/RechargeGifts.h"
#include "activities/SignIn_New.h"
#include "activities/StarPlatformView.h"
#include "activities/TargetSystemView.h"
#include "activities/TheAresListController.h"
#include "activities/VipGift.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/MainUI.h"
#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "rewards/RewardsViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/xTab.h"

namespace {
// The opener's activities reply, or an empty one.
engine::Dictionary* activitiesReply(const PanelArgs& args) {
    auto* reply = dynamic_cast<engine::Dictionary*>(args.obj);
    if (!reply) {
        reply = engine::Dictionary::create();
        reply->setObject(engine::Dictionary::create(), "body");
    }
    return reply;
}

// The timed gifts and the hub as two pages from one reply, on the page the opener names (first).
BaseView* rewardAndActivitiesTabs(const PanelArgs& args) {
    engine::Dictionary* reply = activitiesReply(args);
    ActivityReward_New* reward = ActivityReward_New::create(reply);
    ActivitiesEntrance_New* hub = ActivitiesEntrance_New::create(false, reply);
    xTab* pages = reward && hub ? xTab::create(hub->getContentSize(), 1) : nullptr;
    if (!pages) return nullptr;
    // The tab takes over one reference of each page.
    reward->retain();
    hub->retain();
    pages->initWithLayers(reward, hub, nullptr);
    const std::string rewardTitle = panelText("Reward");
    const std::string hubTitle = panelText("huodonggongneng");
    pages->intiLabel(rewardTitle.c_str(), hubTitle.c_str(), nullptr);
    // Only the two pages exist.
    pages->switchTo(args.first == 1 ? 1 : 0);
    return pages;
}

// Opened with the activities reply: framed from it. Opened by id alone (the return from an activity
// the hub opened): the main interface asks 23001 again for the page named, whose reply opens the hub;
// without a main interface the hub shows empty.
void activitiesRoad(const PanelArgs& args) {
    if (!dynamic_cast<engine::Dictionary*>(args.obj))
        if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) {
            g_PanelID.m_viewId = 0;
            main->callFuncBackBox(engine::Integer::create(args.first));
            return;
        }
    panels()->frame(ViewIds::kActivities, args);
}
} // namespace

void registerActivitiesPanels(PanelCatalog& catalog) {
    // The hub on its own, from the activities reply the opener passes (an empty one without).
    catalog.add(
        {.viewId = ViewIds::kActivities,
         .name = "ActivitiesEntrance_New",
         .make = [](const PanelArgs& args) -> BaseView* {
             return ActivitiesEntrance_New::create(true, activitiesReply(args));
         },
         .open = activitiesRoad,
         .titleKey = "huodonggongneng",
         .shown = [](BaseView* hub,
                     const PanelArgs&) { static_cast<ActivitiesEntrance_New*>(hub)->PointToIconByType(); }});
    // The hub behind the timed gifts, while some wait to be taken.
    catalog.add({.viewId = ViewIds::kActivities,
                 .name = "reward and activities tabs",
                 .make = rewardAndActivitiesTabs,
                 .shown =
                     [](BaseView* tabs, const PanelArgs&) {
                         if (auto* hub = dynamic_cast<ActivitiesEntrance_New*>(
                                 static_cast<xTab*>(tabs)->getViewByIndex(1)))
                             hub->PointToIconByType();
                     },
                 .sharesId = true});
    // The day's activeness, asking 23012 as it is built.
    catalog.add({.viewId = ViewIds::kActivityPacks,
                 .name = "ActivityPacks",
                 .make = [](const PanelArgs&) -> BaseView* { return ActivityPacks::create(); },
                 .titleKey = "ActivitiesName4"});
    catalog.add({.viewId = ViewIds::kActivationPacks,
                 .name = "ActivationPacks",
                 .make = [](const PanelArgs&) -> BaseView* { return ActivationPacks::create(); },
                 .titleKey = "ActivitiesName11"});
    catalog.add({.viewId = ViewIds::kTargetSystem,
                 .name = "TargetSystemView",
                 .make = [](const PanelArgs&) -> BaseView* { return TargetSystemView::create(); },
                 .titleKey = "TargetSystemName"});
    // The VIP gifts, asking their tiers as they are built.
    catalog.add({.viewId = ViewIds::kVipGift,
                 .name = "VipGift",
                 .make = [](const PanelArgs&) -> BaseView* { return VipGift::create(); },
                 .titleKey = "vipGiftLabel"});
    catalog.add({.viewId = ViewIds::kExcitingActivities,
                 .name = "ExcitingActivities",
                 .make = [](const PanelArgs&) -> BaseView* { return ExcitingActivities::create(); },
                 .frameStyle = 6});
    // The welfare entries' panels under ids whose own rows are others': the first-recharge gifts (the
    // item shop's 161), the sign-in alone (the city's sign-in tabs, 331) and the combat packs (the
    // month cards' 356).
    catalog.add({.viewId = ViewIds::kResourcePurchase,
                 .name = "RechargeGifts",
                 .make = [](const PanelArgs&) -> BaseView* { return RechargeGifts::create(); },
                 .frameStyle = 6,
                 .sharesId = true});
    catalog.add({.viewId = ViewIds::kSignInTabs,
                 .name = "SignIn_New",
                 .make = [](const PanelArgs&) -> BaseView* { return SignIn_New::create(); },
                 .frameStyle = 4,
                 .titleKey = "gainGroundT2",
                 .sharesId = true});
    // The star platform: its state asked as it shows (StarPlatformController::enter, the way in from the
    // hub, has its frame's close bring the hub back).
    catalog.add({.viewId = ViewIds::kStarPlatform,
                 .name = "StarPlatformView",
                 .make = [](const PanelArgs&) -> BaseView* { return StarPlatformView::create(); },
                 .titleKey = "ActivitiesName8",
                 .titleColour = 45,
                 .shown = [](BaseView* panel,
                             const PanelArgs&) { static_cast<StarPlatformView*>(panel)->openPanel(); }});
    // The honour ranking: its rewards and list pages (TheAresListController::enter, the way in from the
    // hub, has its frame's close bring the hub back).
    catalog.add({.viewId = ViewIds::kTheAresList,
                 .name = "honour ranking tabs",
                 .make = [](const PanelArgs&) { return TheAresListController::makeTabs(); }});
    catalog.add({.viewId = ViewIds::kRewardByMonth,
                 .name = "CombatPackage",
                 .make = [](const PanelArgs&) -> BaseView* { return CombatPackage::create(); },
                 .frameStyle = 4,
                 .titleKey = "gainGroundT4",
                 .sharesId = true});
}
