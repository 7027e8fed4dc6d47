#include "buildings/BuildingsInfoPanels.h"

#include "buildings/AchievementPanel.h"
#include "buildings/BuildingInfoPanel.h"
#include "buildings/InternalAffairsPanel.h"
#include "buildings/PlayerInfoPanel.h"
#include "ui/PanelCatalog.h"

void registerBuildingsInfoPanels(PanelCatalog& catalog) {
    // The information of a building (first: its id).
    catalog.add(
        {.viewId = BuildingInfoPanel::kViewId,
         .name = "BuildingInfoPanel",
         .make = [](const PanelArgs& args) -> BaseView* { return BuildingInfoPanel::create(args.first); },
         .titleKey = "infoTitle"});
    // A player's card (first: the user id; 0 the logged-in player's).
    catalog.add(
        {.viewId = PlayerInfoPanel::kViewId,
         .name = "PlayerInfoPanel",
         .make = [](const PanelArgs& args) -> BaseView* { return PlayerInfoPanel::create(args.first); },
         .titleKey = "playerInfoTitle"});
    // The academy window with its internal-affairs page (first: the building, second: the tab).
    catalog.add({.viewId = InternalAffairsPanel::kWindowViewId,
                 .name = "InternalAffairsPanel",
                 .open = [](const PanelArgs& args) {
                     InternalAffairsPanel::showAcademyWindow(args.first, args.second);
                 }});
    // The achievements.
    catalog.add({.viewId = AchievementPanel::kViewId,
                 .name = "AchievementPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return AchievementPanel::create(); },
                 .titleKey = "achievementTitle"});
}
