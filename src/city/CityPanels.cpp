#include "city/CityPanels.h"

#include "activities/ActivitiesViewIds.h"
#include "arena/ArenaViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "city/BuyActionPoint.h"
#include "city/BuySoldier.h"
#include "city/CityViewIds.h"
#include "city/FuLiPanel.h"
#include "city/GameMainMenuPanel.h"
#include "city/QuickFun.h"
#include "core/Global.h"
#include "rewards/RewardsViewIds.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {

// The battle entry tabs: the battle modes, the battle reports and, unless the login hides it
// ("hideRevenge" 1), the foe list; the guide then points into the modes.
void openBattleEntryTabs() {
    PanelCatalog& catalog = PanelCatalog::shared();
    const bool withFoes = !global()->getHideRevenge();
    engine::RefPtr<BaseView> fight(catalog.make(ViewIds::kFightPage));
    engine::RefPtr<BaseView> reports(catalog.make(ViewIds::kBattleReportPage));
    engine::RefPtr<BaseView> foes(withFoes ? catalog.make(ViewIds::kRevengePage) : nullptr);
    if (!fight || !reports || (withFoes && !foes)) return;
    xTab* tab = xTab::create(fight->getContentSize(), 1);
    if (!tab) return;
    // The tab takes over one reference of each page.
    fight->retain();
    reports->retain();
    if (foes) foes->retain();
    tab->initWithLayers(fight.get(), reports.get(), foes.get(), nullptr);
    const std::string first = panelText("zhangyizhandoubtn");
    const std::string second = panelText("battleReport");
    const std::string third = panelText("revenge");
    tab->intiLabel(first.c_str(), second.c_str(), foes ? third.c_str() : nullptr, nullptr);
    tab->addFun(fight.get(), catalog.reloadOf(ViewIds::kFightPage), nullptr);
    tab->addFun(reports.get(), catalog.reloadOf(ViewIds::kBattleReportPage), nullptr);
    if (foes) tab->addFun(foes.get(), catalog.reloadOf(ViewIds::kRevengePage), nullptr);
    tab->switchTo(0);
    panels()->PopUpView(tab, ViewIds::kBattleEntry, {});
    catalog.pageShown(ViewIds::kFightPage, fight.get());
}

// The sign-in and the month cards as two tabs, once the target panel has gone; the pages are the
// activities' and the rewards' own panels, made by their ids.
void openSignInTabs() {
    panels()->close(ViewIds::kActivities);
    PanelCatalog& catalog = PanelCatalog::shared();
    engine::RefPtr<BaseView> signIn(catalog.make(ViewIds::kSignInTabs, {.panel = "SignIn_New"}));
    engine::RefPtr<BaseView> monthly(catalog.make(ViewIds::kRewardByMonth));
    if (!signIn || !monthly) return;
    xTab* tabs = xTab::create(signIn->getContentSize(), 2);
    if (!tabs) return;
    tabs->intiLabel(panelText("ActivitiesName2").c_str(), panelText("ActivitiesName18").c_str(), nullptr);
    // The tab takes over one reference of each page.
    signIn->retain();
    monthly->retain();
    tabs->initWithLayers(signIn.get(), monthly.get(), nullptr);
    tabs->switchTo(0);
    signIn->setTouchEnabled(true);
    panels()->PopUpView(tabs, ViewIds::kSignInTabs, {.style = 4});
}

} // namespace

void registerCityPanels(PanelCatalog& catalog) {
    // The city's modal boxes, centred under the modal tag; each closes by removing itself.
    auto modal = [&catalog](int viewId, const char* name, CityModalPanel* (*create)()) {
        catalog.add({.viewId = viewId,
                     .name = name,
                     .layer = [create](const PanelArgs&) -> engine::Node* {
                         CityModalPanel* panel = create();
                         centreInWindow(panel);
                         return panel;
                     },
                     .layerTag = CityModalPanel::kModalTag});
    };
    modal(ViewIds::kBuySoldier, "BuySoldier", []() -> CityModalPanel* { return BuySoldier::create(); });
    modal(ViewIds::kBuyActionPoint, "BuyActionPoint",
          []() -> CityModalPanel* { return BuyActionPoint::create(); });
    // The login notice (obj: the node the login road made), centred.
    catalog.add({.viewId = ViewIds::kLoginNotice, .name = "login notice", .layer = [](const PanelArgs& args) {
                     auto* notice = dynamic_cast<engine::Node*>(args.obj);
                     centreInWindow(notice);
                     return notice;
                 }});
    // The welfare menu; its opener fills and places it under the welfare icon.
    catalog.add({.viewId = ViewIds::kFuLi,
                 .name = "FuLiPanel",
                 .layer = [](const PanelArgs&) -> engine::Node* { return FuLiPanel::create(); },
                 .layerTag = FuLiPanel::kTag,
                 .under = LayerUnder::Replaced});
    catalog.add({.viewId = ViewIds::kGameMainMenu,
                 .name = "GameMainMenuPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return GameMainMenuPanel::create(); },
                 .titleKey = "gamemenuMainMenuTile"});
    // The guide's marks go on the menu once it is up.
    catalog.add(
        {.viewId = ViewIds::kQuickFun,
         .name = "QuickFun",
         .make = [](const PanelArgs&) -> BaseView* { return QuickFun::create(); },
         .titleKey = QuickFun::kTitleKey,
         .shown = [](BaseView* menu, const PanelArgs&) { static_cast<QuickFun*>(menu)->NewindexTask(); }});
    catalog.add({.viewId = ViewIds::kSignInTabs, .name = "sign-in tabs", .open = [](const PanelArgs&) {
                     openSignInTabs();
                 }});
    catalog.add({.viewId = ViewIds::kBattleEntry, .name = "battle entry tabs", .open = [](const PanelArgs&) {
                     openBattleEntryTabs();
                 }});
}
