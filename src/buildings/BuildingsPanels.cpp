#include "buildings/BuildingsPanels.h"

#include "buildings/TrainingPanel.h"
#include "buildings/UpgradePanels.h"
#include "ui/PanelCatalog.h"

void registerBuildingsPanels(PanelCatalog& catalog) {
    registerUpgradePanels(catalog);
    // The training ground of a building (first) for a general (second).
    catalog.add({.viewId = TrainingPanel::kViewId,
                 .name = "TrainingPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return TrainingPanel::create(args.first, args.second);
                 },
                 .titleKey = "trainTitle"});
}
