#include "buildings/BuildingsPanels.h"

#include "arena/MyVassal.h"
#include "arena/ResistView.h"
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
    // The vassal office's windows the hub opens: the vassals of a building (first) on a start tab
    // (second), and its resist panel.
    catalog.add({.viewId = MyVassal::kViewId, .name = "MyVassal", .open = [](const PanelArgs& args) {
                     MyVassal::showWindow(args.first, args.second);
                 }});
    catalog.add({.viewId = ResistView::kViewId, .name = "ResistView", .open = [](const PanelArgs& args) {
                     ResistView::showPanel(args.first);
                 }});
}
