#include "arena/ArenaPanels.h"

#include "arena/ArenaPanel.h"
#include "arena/ArenaRank.h"
#include "arena/ArenaShop.h"
#include "arena/BattleReportPanel.h"
#include "arena/RankingEntrance.h"
#include "arena/WeekReward.h"
#include "ui/PanelCatalog.h"

void registerArenaPanels(PanelCatalog& catalog) {
    // Its return button leads to the game menu.
    catalog.add({.viewId = RankingEntrance::kViewId,
                 .name = "RankingEntrance",
                 .make = [](const PanelArgs&) -> BaseView* { return RankingEntrance::create(); },
                 .titleKey = "GameMenuName_3",
                 .back = callfunc_selector(RankingEntrance::callBackFun)});
    // The arena, full screen.
    catalog.add({.viewId = ArenaPanel::kViewId,
                 .name = "ArenaPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return ArenaPanel::create(); },
                 .frameStyle = 3});
    // The arena's windows, opened as its buttons open them (the dan in first).
    catalog.add({.viewId = ArenaRank::kViewId, .name = "ArenaRank", .open = [](const PanelArgs&) {
                     ArenaPanel::openRank();
                 }});
    catalog.add({.viewId = ArenaShop::kViewId, .name = "ArenaShop", .open = [](const PanelArgs& args) {
                     ArenaPanel::openShop(args.first);
                 }});
    catalog.add({.viewId = WeekReward::kViewId,
                 .name = "arena reward tabs",
                 .open = [](const PanelArgs& args) { ArenaPanel::openRewards(args.first); }});
}
