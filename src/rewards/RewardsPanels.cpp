#include "rewards/RewardsPanels.h"

#include "rewards/Fortune.h"
#include "rewards/Gallery.h"
#include "rewards/GoodLuck.h"
#include "rewards/GrowUpReward.h"
#include "rewards/ImproveAbilityTip.h"
#include "rewards/LoginReward.h"
#include "rewards/LotteryOL.h"
#include "rewards/RechargeGiftPanel.h"
#include "rewards/RewardByMonth.h"
#include "rewards/RewardsViewIds.h"
#include "rewards/ShareBlog.h"
#include "ui/PanelCatalog.h"

void registerRewardsPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kGoodLuck,
                 .name = "GoodLuck",
                 .make = [](const PanelArgs&) -> BaseView* { return GoodLuck::create(); },
                 .titleKey = "ActivitiesName5",
                 .titleColour = 45});
    catalog.add({.viewId = ViewIds::kLoginReward,
                 .name = "LoginReward",
                 .make = [](const PanelArgs&) -> BaseView* { return LoginReward::create(); },
                 .titleKey = "ActivitiesName7",
                 .titleColour = 45});
    catalog.add({.viewId = ViewIds::kGrowUpReward,
                 .name = "GrowUpReward",
                 .make = [](const PanelArgs&) -> BaseView* { return GrowUpReward::create(); },
                 .titleKey = "ActivitiesName3"});
    catalog.add({.viewId = ViewIds::kLotteryOL,
                 .name = "LotteryOL",
                 .make = [](const PanelArgs&) -> BaseView* { return LotteryOL::create(); },
                 .titleKey = "fulimianban"});
    catalog.add({.viewId = ViewIds::kGallery,
                 .name = "Gallery",
                 .make = [](const PanelArgs&) -> BaseView* { return Gallery::create(); },
                 .titleKey = "ActivitiesName10"});
    catalog.add({.viewId = ViewIds::kImproveAbilityTip,
                 .name = "ImproveAbilityTip",
                 .make = [](const PanelArgs&) { return newPanel<ImproveAbilityTip>(); },
                 .titleKey = "ImpAbility_PageTitle",
                 .titleColour = 45});
    catalog.add({.viewId = ViewIds::kRewardByMonth,
                 .name = "RewardByMonth",
                 .make = [](const PanelArgs&) -> BaseView* { return RewardByMonth::create(); },
                 .frameStyle = 4,
                 .titleKey = "gainGroundT1"});
    // The recharge gift tiers: gold recharged (activity 14) and gold spent (15), titled by the hub.
    catalog.add({.viewId = ViewIds::kRechargeGiftRecharge,
                 .name = "RechargeGiftPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return RechargeGiftPanel::create(14); },
                 .titleKey = "ActivitiesName14"});
    catalog.add({.viewId = ViewIds::kRechargeGiftSpend,
                 .name = "RechargeGiftPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return RechargeGiftPanel::create(15); },
                 .titleKey = "ActivitiesName15"});
    catalog.add({.viewId = ViewIds::kShareBlog,
                 .name = "ShareBlog",
                 .make = [](const PanelArgs&) -> BaseView* { return ShareBlog::create(); },
                 .titleKey = "gamemenuMfengxiang"});
    catalog.add({.viewId = ViewIds::kFortune,
                 .name = "Fortune",
                 .make = [](const PanelArgs&) -> BaseView* { return Fortune::create(); },
                 .frameStyle = 4,
                 .titleKey = "ActivitiesName22"});
}
