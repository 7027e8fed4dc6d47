#include "tower/TowerPanels.h"

#include "tower/LimitTimeWarView.h"
#include "ui/PanelCatalog.h"

void registerTowerPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = LimitTimeWarView::kViewId,
                 .name = "LimitTimeWarView",
                 .make = [](const PanelArgs&) -> BaseView* {
                     LimitTimeWarView* view = LimitTimeWarView::create();
                     if (view) view->updateView();
                     return view;
                 },
                 .titleKey = "scouring_title"});
}
