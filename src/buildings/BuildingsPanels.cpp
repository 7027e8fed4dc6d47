#include "buildings/BuildingsPanels.h"

#include "buildings/TrainingPanel.h"
#include "buildings/UpgradePanels.h"
#include "ui/PanelCatalog.h"

void registerBuildingsPanels(PanelCatalog& catalog) {
    registerUpgradePanels(catalog);
    // The training ground of a building (first), loading as it opens.
    catalog.add({.viewId = TrainingPanel::kViewId,
                 .name = "TrainingPanel",
                 .open = [](const PanelArgs& args) { TrainingPanel::open(args.first); },
                 .titleKey = "trainTitle"});
}
