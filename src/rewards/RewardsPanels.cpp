#include "rewards/RewardsPanels.h"

#include "activities/PanelID.h"
#include "rewards/Fortune.h"
#include "rewards/Gallery.h"
#include "rewards/GoodLuck.h"
#include "rewards/GrowUpReward.h"
#include "rewards/ImproveAbilityTip.h"
#include "rewards/InvitePanel.h"
#include "rewards/InviteReward.h"
#include "rewards/Invited.h"
#include "rewards/LoginReward.h"
#include "rewards/LotteryOL.h"
#include "rewards/RechargeGiftPanel.h"
#include "rewards/RewardByMonth.h"
#include "rewards/RewardsViewIds.h"
#include "rewards/ShareBlog.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <string>

namespace {
// The invitation tabs: closes a shown 344 and the view args.first names (the share page on the way back
// from it), hands args.obj to the pages as their owner and frames the tabs with args' return (a road or a
// view).
void openInviteTabs(const PanelArgs& args) {
    panels()->close(ViewIds::kInviteTabs);
    if (args.first > 0) panels()->close(args.first);
    engine::Object* owner = args.obj;
    engine::RefPtr<InvitePanel> invite(InvitePanel::create(owner));
    engine::RefPtr<InviteReward> rewards(InviteReward::create());
    if (!invite || !rewards) return;
    // The code entry only while the player has not entered a code.
    engine::RefPtr<Invited> entry(g_PanelID.m_useCode == 0 ? Invited::create(owner) : nullptr);
    xTab* tabs = xTab::create(invite->getContentSize(), 1);
    if (!tabs) return;
    const std::string own = panelText("ActivitiesName12");
    const std::string reward = panelText("Reward");
    const std::string code = panelText("Invited");
    tabs->intiLabel(own.c_str(), reward.c_str(), entry ? code.c_str() : nullptr, nullptr);
    // The tab takes over one reference of each page.
    invite->retain();
    rewards->retain();
    if (entry) entry->retain();
    tabs->initWithLayers(invite.get(), rewards.get(), entry.get(), nullptr);
    tabs->addFun(rewards.get(), callfuncO_selector(InviteReward::callServer), nullptr);
    // The own invitation asks again when its tab comes back without a code. Registered second: the
    // opening's switchTo(0) runs the first function by position, the rewards tab's.
    tabs->addFun(invite.get(), callfuncO_selector(InvitePanel::askAgainWhileEmpty), nullptr);
    tabs->switchTo(0);
    panels()->PopUpView(tabs, ViewIds::kInviteTabs,
                        {.returnAction = args.returnAction,
                         .returnViewId = args.returnViewId,
                         .returnArg1 = args.returnArg1,
                         .style = 0});
    invite->RequestServer();
    g_PanelID.m_viewId = ViewIds::kInviteTabs;
}

} // namespace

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
    // Opened from the own invitation with the invitation tabs' owner (args.obj), held weakly: its return
    // opens the tabs again, with that owner while it lives.
    catalog.add({.viewId = ViewIds::kShareBlog,
                 .name = "ShareBlog",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     ShareBlog* page = ShareBlog::create();
                     if (page) page->setReturnOwner(args.obj);
                     return page;
                 },
                 .titleKey = "gamemenuMfengxiang",
                 .titleColour = 45,
                 .back = callfunc_selector(ShareBlog::callFuncBack)});
    // The invitation tabs: the own invitation, its rewards and, until a code is entered, the code entry.
    catalog.add({.viewId = ViewIds::kInviteTabs,
                 .name = "invitation tabs",
                 .open = [](const PanelArgs& args) { openInviteTabs(args); }});
    catalog.add({.viewId = ViewIds::kFortune,
                 .name = "Fortune",
                 .make = [](const PanelArgs&) -> BaseView* { return Fortune::create(); },
                 .frameStyle = 4,
                 .titleKey = "ActivitiesName22"});
}
