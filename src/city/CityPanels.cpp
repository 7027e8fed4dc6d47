#include "city/CityPanels.h"

#include "arena/BattleReportPanel.h"
#include "city/CityScene.h"
#include "city/GameMainMenuPanel.h"
#include "city/MainUI.h"
#include "city/QuickFun.h"
#include "ui/PanelCatalog.h"

void registerCityPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = GameMainMenuPanel::kViewId,
                 .name = "GameMainMenuPanel",
                 .open = [](const PanelArgs&) { GameMainMenuPanel::open(); }});
    catalog.add({.viewId = QuickFun::kViewId, .name = "QuickFun", .open = [](const PanelArgs&) {
                     QuickFun::openQuickFun();
                 }});
    catalog.add({.viewId = CityScene::kSignInTabsViewId,
                 .name = "sign-in tabs",
                 .open = [](const PanelArgs&) { CityScene::showSignInTabs(); }});
    catalog.add({.viewId = MainUI::kBattleEntryViewId,
                 .name = "battle entry tabs",
                 .open = [](const PanelArgs&) { MainUI::openBattleEntryTabs(); }});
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
