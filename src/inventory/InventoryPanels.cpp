#include "inventory/InventoryPanels.h"

#include "inventory/BackpackPanel.h"
#include "ui/PanelCatalog.h"

void registerInventoryPanels(PanelCatalog& catalog) {
    // Opening the backpack asks for the bag at once, so the first cell is selected when it arrives.
    catalog.add({.viewId = BackpackPanel::kViewId,
                 .name = "BackpackPanel",
                 .make = [](const PanelArgs&) -> BaseView* {
                     BackpackPanel* panel = BackpackPanel::create(kBackpackAll);
                     if (panel) panel->sendMsgGetGoods(false, 0, 0);
                     return panel;
                 },
                 .titleKey = "backPackAllTitle"});
}
