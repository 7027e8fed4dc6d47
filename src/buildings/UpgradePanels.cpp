#include "buildings/UpgradePanels.h"

#include "buildings/BuildingsViewIds.h"
#include "buildings/UPLevel.h"
#include "buildings/UpGrading.h"
#include "core/model/BuildListModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelCatalog.h"

namespace {
BaseView* makeUpLevel(const PanelArgs& args) {
    return UPLevel::create(args.first);
}
} // namespace

void registerUpgradePanels(PanelCatalog& catalog) {
    // The lord's mansion's upgrade; first is the building the hub selected. The task guide points at the
    // upgrade button once the panel is shown.
    catalog.add({.viewId = ViewIds::kUPLevel,
                 .name = "UPLevel",
                 .make = makeUpLevel,
                 .titleKey = "upTitle",
                 .shown = [](BaseView* panel, const PanelArgs&) {
                     auto* up = static_cast<UPLevel*>(panel);
                     up->pointUpgrateBtn();
                     up->PointNewUpgradeBtn();
                 }});
    // The mansion's next upgrade, shown once an upgrade finishes: the same panel without the guide's
    // pointers.
    catalog.add({.viewId = ViewIds::kUPLevel,
                 .name = "next upgrade",
                 .make = makeUpLevel,
                 .titleKey = "upTitle",
                 .sharesId = true});
    // The upgrade under way of the building first (0: the one that finishes first); its item section is
    // filled once it is shown.
    catalog.add(
        {.viewId = ViewIds::kUpGrading,
         .name = "UpGrading",
         .make = [](const PanelArgs& args) -> BaseView* {
             long id = args.first;
             if (id == 0)
                 if (engine::Dictionary* shortest =
                         Singleton<BuildListModel>::instance()->getShortestBuilding())
                     id = ReplyNumber::intOf(shortest, "id");
             return UpGrading::create(id);
         },
         .titleKey = "upgrading",
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<UpGrading*>(panel)->getPropnNum(); }});
}
