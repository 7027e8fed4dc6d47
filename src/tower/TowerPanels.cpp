#include "tower/TowerPanels.h"

#include "engine/Value.h"
#include "tower/HeroTowerPanel.h"
#include "tower/LimitTimeWarView.h"
#include "tower/SiegeAttack.h"
#include "tower/TowerViewIds.h"
#include "ui/PanelCatalog.h"

void registerTowerPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kLimitTimeWar,
                 .name = "LimitTimeWarView",
                 .make = [](const PanelArgs&) -> BaseView* {
                     LimitTimeWarView* view = LimitTimeWarView::create();
                     if (view) view->updateView();
                     return view;
                 },
                 .titleKey = "scouring_title"});
    // The siege, in the standard frame, asking for its opponents once shown.
    catalog.add(
        {.viewId = ViewIds::kSiegeAttack,
         .name = "SiegeAttack",
         .make = [](const PanelArgs&) -> BaseView* { return SiegeAttack::create(); },
         .titleKey = "quickFun5",
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<SiegeAttack*>(panel)->refresh(); }});
    // The hero tower, asking for its run once shown; args.first 1: opened in the city, whose return goes
    // back to the battle modes.
    catalog.add({.viewId = ViewIds::kHeroTower,
                 .name = "HeroTowerPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return HeroTowerPanel::create(); },
                 .titleKey = "statusBarBtnLabel6",
                 .back = callfunc_selector(HeroTowerPanel::returnFightPanel),
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         static_cast<HeroTowerPanel*>(panel)->updataView(engine::Integer::create(args.first));
                     }});
}
