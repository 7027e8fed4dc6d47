#include "arena/ArenaPanels.h"

#include "arena/ArenaPanel.h"
#include "arena/BattleReportPanel.h"
#include "arena/RankingEntrance.h"
#include "ui/PanelCatalog.h"

void registerArenaPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = RankingEntrance::kViewId,
                 .name = "RankingEntrance",
                 .make = [](const PanelArgs&) -> BaseView* { return RankingEntrance::create(); },
                 .titleKey = "GameMenuName_3"});
    // The arena, full screen.
    catalog.add({.viewId = ArenaPanel::kViewId,
                 .name = "ArenaPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return ArenaPanel::create(); },
                 .frameStyle = 3});
}
