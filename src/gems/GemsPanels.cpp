#include "gems/GemsPanels.h"

#include "gems/TreasureLib.h"
#include "ui/PanelCatalog.h"

void registerGemsPanels(PanelCatalog& catalog) {
    // The bag of a general (first) in a mode (second), loading its own list.
    catalog.add({.viewId = TreasureLib::kViewId,
                 .name = "TreasureLib",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     TreasureLib* bag = TreasureLib::create(args.first, args.second, 0);
                     if (bag) bag->refresh();
                     return bag;
                 },
                 .titleKey = "myTreasure"});
}
