#include "arena/ArenaPanels.h"

#include "arena/BattleReportPanel.h"
#include "arena/RankingEntrance.h"
#include "ui/PanelCatalog.h"

void registerArenaPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = RankingEntrance::kViewId,
                 .name = "RankingEntrance",
                 .make = [](const PanelArgs&) -> BaseView* { return RankingEntrance::create(); },
                 .titleKey = "GameMenuName_3"});
}
