#include "barracks/BarracksPanels.h"

#include "barracks/BarracksPanel.h"
#include "barracks/EmbattleView.h"
#include "ui/PanelCatalog.h"

void registerBarracksPanels(PanelCatalog& catalog) {
    // The formation opened from the city (mode 1) unless the opener names another mode.
    catalog.add({.viewId = EmbattleView::kViewId, .name = "EmbattleView", .open = [](const PanelArgs& args) {
                     EmbattleView::showWindow(args.first > 0 ? static_cast<long>(args.first) : 1L,
                                              args.second, true);
                 }});
    // A barracks building's soldier types, titled by its building type.
    catalog.add({.viewId = BarracksPanel::kViewId,
                 .name = "BarracksPanel",
                 .open = [](const PanelArgs& args) { BarracksPanel::showForBuilding(args.first); }});
}
