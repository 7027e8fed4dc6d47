#include "legionhall/LegionHallPanels.h"

#include "legion/LegionController.h"
#include "legionhall/ArmsProduction.h"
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
    // A chat go-to link opens it on a page (first, 1 to 3) for a member (second).
    catalog.add({.viewId = ViewIds::kArmsProduction,
                 .name = "ArmsProduction",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     ArmsProduction* page = ArmsProduction::create(args.first > 0 ? args.first : 1);
                     if (page) page->setUserid(args.second);
                     return page;
                 },
                 .flags = PanelEntry::kNoToolBar,
                 .titleColour = 45,
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         if (auto* page = dynamic_cast<ArmsProduction*>(panel)) page->refresh();
                     }});
}
