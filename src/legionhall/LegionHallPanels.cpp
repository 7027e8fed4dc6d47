#include "legionhall/LegionHallPanels.h"

#include "legionhall/ArmsProduction.h"
#include "legionhall/LegionHallViewIds.h"
#include "ui/PanelCatalog.h"

void registerLegionHallPanels(PanelCatalog& catalog) {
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
