#include "city/CityPanels.h"

#include "activities/ActivitiesViewIds.h"
#include "arena/BattleReportPanel.h"
#include "arena/Revenge.h"
#include "campaign/FightPanel.h"
#include "city/CityViewIds.h"
#include "city/GameMainMenuPanel.h"
#include "city/QuickFun.h"
#include "core/Global.h"
#include "rewards/RewardsViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {

// The battle entry tabs: the battle modes, the battle reports and, unless the login hides it
// ("hideRevenge" 1), the foe list; the guide then points into the modes.
void openBattleEntryTabs() {
    auto* fight = new FightPanel();
    auto* reports = new BattleReportPanel();
    reports->initView();
    Revenge* foes = global()->getHideRevenge() ? nullptr : new Revenge();
    xTab* tab = xTab::create(fight->getContentSize(), 1);
    if (!tab) {
        fight->release();
        reports->release();
        if (foes) foes->release();
        return;
    }
    // The tab takes over the pages' references.
    tab->initWithLayers(fight, reports, foes, nullptr);
    const std::string first = panelText("zhangyizhandoubtn");
    const std::string second = panelText("battleReport");
    const std::string third = panelText("revenge");
    tab->intiLabel(first.c_str(), second.c_str(), foes ? third.c_str() : nullptr, nullptr);
    tab->addFun(fight, callfuncO_selector(FightPanel::toUpdataEntryState), nullptr);
    tab->addFun(reports, callfuncO_selector(BattleReportPanel::callBattleReportFromService), nullptr);
    if (foes) tab->addFun(foes, callfuncO_selector(Revenge::refresh), nullptr);
    tab->switchTo(0);
    panels()->PopUpView(tab, ViewIds::kBattleEntry, {});
    fight->newTaskindex();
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
    // The battle reports of the battle report model, as the city has read them.
    catalog.add({.viewId = ViewIds::kBattleReport,
                 .name = "BattleReportPanel",
                 .make = [](const PanelArgs&) -> BaseView* {
                     BattleReportPanel* panel = BattleReportPanel::create();
                     if (panel) {
                         panel->initView();
                         panel->showReports();
                     }
                     return panel;
                 },
                 .titleKey = "battleReport"});
}
