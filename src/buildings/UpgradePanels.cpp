#include "buildings/UpgradePanels.h"

#include "buildings/UPLevel.h"
#include "buildings/UpGrading.h"
#include "ui/PanelCatalog.h"

void registerUpgradePanels(PanelCatalog& catalog) {
    // The lord's mansion's upgrade; first is the building the hub selected.
    catalog.add({.viewId = UPLevel::kViewId,
                 .name = "UPLevel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     UPLevel* panel = UPLevel::create(args.first);
                     return panel;
                 },
                 .titleKey = "upTitle"});
    // The upgrade under way of the building first; the item section is filled once it is shown.
    catalog.add({.viewId = UpGrading::kViewId,
                 .name = "UpGrading",
                 .make = [](const PanelArgs& args) -> BaseView* { return UpGrading::create(args.first); },
                 .titleKey = "upgrading"});
}
