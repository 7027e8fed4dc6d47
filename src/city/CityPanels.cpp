#include "city/CityPanels.h"

#include "arena/BattleReportPanel.h"
#include "arena/PlayPorceView.h"
#include "arena/RankRewardView.h"
#include "campaign/FightPanel.h"
#include "city/CityScene.h"
#include "city/GameMainMenuPanel.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "city/QuickFun.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {
constexpr int kMonthCardsViewId = 356;

// The battle entry tabs: the battle modes, then the battle reports; the guide then points into the modes.
void openBattleEntryTabs() {
    auto* fight = new FightPanel();
    auto* reports = new BattleReportPanel();
    reports->initView();
    xTab* tab = xTab::create(fight->getContentSize(), 1);
    if (!tab) {
        fight->release();
        reports->release();
        return;
    }
    // The tab takes over the pages' references.
    tab->initWithLayers(fight, reports, nullptr);
    const std::string first = panelText("zhangyizhandoubtn");
    const std::string second = panelText("battleReport");
    tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    tab->addFun(fight, callfuncO_selector(FightPanel::toUpdataEntryState), nullptr);
    tab->addFun(reports, callfuncO_selector(BattleReportPanel::callBattleReportFromService), nullptr);
    tab->switchTo(0);
    panels()->PopUpView(tab, MainUI::kBattleEntryViewId, {});
    fight->newTaskindex();
}

// The sign-in and the month cards as two tabs, once the target panel has gone; the pages are the
// activities' and the rewards' own panels, made by their ids.
void openSignInTabs() {
    panels()->close(CityScene::kTargetSystemViewId);
    PanelCatalog& catalog = PanelCatalog::shared();
    engine::RefPtr<BaseView> signIn(catalog.make(CityScene::kSignInTabsViewId, {.panel = "SignIn_New"}));
    engine::RefPtr<BaseView> monthly(catalog.make(kMonthCardsViewId));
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
    panels()->PopUpView(tabs, CityScene::kSignInTabsViewId, {.style = 4});
}

// The drill-ground window on the rank-fight model, over every other panel: the arena, its rank rewards
// and the honour store. first: the page shown (another number: the arena); the rank rewards, shown
// first, are refreshed once more after the switch.
void openDrillGroundTabs(const PanelArgs& args) {
    panels()->removeAllView();
    xTab* tab = PlayPorceView::createRankWindow(true);
    if (!tab) return;
    const int page = tab->getViewByIndex(args.first) ? args.first : GetAwardPrompt::kDrillGroundArenaPage;
    tab->switchTo(page);
    if (page == GetAwardPrompt::kDrillGroundRewardsPage)
        if (auto* ranking = dynamic_cast<RankRewardView*>(tab->getViewByIndex(page)))
            ranking->refresh(nullptr);
    panels()->PopUpView(tab, GetAwardPrompt::kDrillGroundViewId, {.style = 7});
}
} // namespace

void registerCityPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = GameMainMenuPanel::kViewId,
                 .name = "GameMainMenuPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return GameMainMenuPanel::create(); },
                 .titleKey = "gamemenuMainMenuTile"});
    // The guide's marks go on the menu once it is up.
    catalog.add(
        {.viewId = QuickFun::kViewId,
         .name = "QuickFun",
         .make = [](const PanelArgs&) -> BaseView* { return QuickFun::create(); },
         .titleKey = QuickFun::kTitleKey,
         .shown = [](BaseView* menu, const PanelArgs&) { static_cast<QuickFun*>(menu)->NewindexTask(); }});
    catalog.add({.viewId = CityScene::kSignInTabsViewId,
                 .name = "sign-in tabs",
                 .open = [](const PanelArgs&) { openSignInTabs(); }});
    catalog.add({.viewId = MainUI::kBattleEntryViewId,
                 .name = "battle entry tabs",
                 .open = [](const PanelArgs&) { openBattleEntryTabs(); }});
    catalog.add({.viewId = GetAwardPrompt::kDrillGroundViewId,
                 .name = "drill-ground tabs",
                 .open = [](const PanelArgs& args) { openDrillGroundTabs(args); }});
    // The battle reports of the battle report model.
    catalog.add({.viewId = CityScene::kBattleReportViewId,
                 .name = "BattleReportPanel",
                 .make = [](const PanelArgs&) -> BaseView* {
                     BattleReportPanel* panel = BattleReportPanel::create();
                     if (panel) panel->initView();
                     return panel;
                 },
                 .titleKey = "battleReport"});
}
