#include "buildings/UpgradePanels.h"

#include "buildings/UPLevel.h"
#include "buildings/UpGrading.h"
#include "buildings/model/BuildListModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "ui/PanelCatalog.h"

void registerUpgradePanels(PanelCatalog& catalog) {
    // The lord's mansion's upgrade; first is the building the hub selected.
    catalog.add({.viewId = UPLevel::kViewId,
                 .name = "UPLevel",
                 .make = [](const PanelArgs& args) -> BaseView* { return UPLevel::create(args.first); },
                 .titleKey = "upTitle"});
    // The upgrade under way of the building first (0: the one that finishes first); the hub fills the
    // item section once it is shown.
    catalog.add({.viewId = UpGrading::kViewId,
                 .name = "UpGrading",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     long id = args.first;
                     if (id == 0)
                         if (engine::Dictionary* shortest =
                                 Singleton<BuildListModel>::instance()->getShortestBuilding())
                             id = shortest->valueForKey("id")->intValue();
                     return UpGrading::create(id);
                 },
                 .titleKey = "upgrading"});
}
