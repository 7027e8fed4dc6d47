#include "buildings/BuildingsInfoPanels.h"

#include "buildings/AchievementPanel.h"
#include "buildings/BuildingInfoPanel.h"
#include "ui/PanelCatalog.h"

void registerBuildingsInfoPanels(PanelCatalog& catalog) {
    // The information of a building (first: its id).
    catalog.add(
        {.viewId = BuildingInfoPanel::kViewId,
         .name = "BuildingInfoPanel",
         .make = [](const PanelArgs& args) -> BaseView* { return BuildingInfoPanel::create(args.first); },
         .titleKey = "infoTitle"});
    // The achievements.
    catalog.add({.viewId = AchievementPanel::kViewId,
                 .name = "AchievementPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return AchievementPanel::create(); },
                 .titleKey = "achievementTitle"});
}
