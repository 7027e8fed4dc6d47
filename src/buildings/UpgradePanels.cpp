#include "buildings/UpgradePanels.h"

#include "buildings/UPLevel.h"
#include "buildings/UpGrading.h"
#include "buildings/model/BuildListModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

namespace {
// Shows a panel in the standard frame under its title, then lets it do what it does once shown.
template <class Panel, class Then> void show(Panel* panel, int viewId, const char* titleKey, Then then) {
    if (!panel) return;
    engine::RefPtr<Panel> hold(panel);
    Singleton<PopUpViewManager>::instance()->PopUpView(panel, static_cast<unsigned int>(viewId),
                                                       {.title = panelText(titleKey)});
    then(panel);
}
} // namespace

void registerUpgradePanels(PanelCatalog& catalog) {
    // The lord's mansion's upgrade; first is the building the hub selected. The task guide points at the
    // upgrade button once the panel is shown.
    catalog.add({.viewId = UPLevel::kViewId,
                 .name = "UPLevel",
                 .open =
                     [](const PanelArgs& args) {
                         show(UPLevel::create(args.first), UPLevel::kViewId, "upTitle", [](UPLevel* panel) {
                             panel->pointUpgrateBtn();
                             panel->PointNewUpgradeBtn();
                         });
                     },
                 .titleKey = "upTitle"});
    // The upgrade under way of the building first (0: the one that finishes first); its item section is
    // filled once it is shown.
    catalog.add({.viewId = UpGrading::kViewId,
                 .name = "UpGrading",
                 .open =
                     [](const PanelArgs& args) {
                         long id = args.first;
                         if (id == 0)
                             if (engine::Dictionary* shortest =
                                     Singleton<BuildListModel>::instance()->getShortestBuilding())
                                 id = shortest->valueForKey("id")->intValue();
                         show(UpGrading::create(id), UpGrading::kViewId, "upgrading",
                              [](UpGrading* panel) { panel->getPropnNum(); });
                     },
                 .titleKey = "upgrading"});
}
