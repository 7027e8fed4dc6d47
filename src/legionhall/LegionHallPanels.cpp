#include "legionhall/LegionHallPanels.h"

#include "legion/LegionController.h"
#include "legionhall/LegionBoss1.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionOverall.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

namespace {
// Full screen in frame style 4 on the current legion record.
void openOverall(const PanelArgs&) {
    if (panels()->getViewById(ViewIds::kLegionOverall)) return;
    LegionOverall* hub = LegionOverall::create(Singleton<LegionController>::instance()->getMyLegionModel());
    if (!hub) return;
    panels()->PopUpFullScreen(hub, ViewIds::kLegionOverall, 4, true, false);
    hub->pointToDadian();
}
} // namespace

void registerLegionHallPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kLegionOverall, .name = "LegionOverall", .open = openOverall});
    catalog.add({.viewId = ViewIds::kLegionBoss1,
                 .name = "LegionBoss1",
                 .make = [](const PanelArgs&) -> BaseView* { return LegionBoss1::create(); },
                 .titleKey = "legionBossTile",
                 .flags = PanelEntry::kNoToolBar});
}
