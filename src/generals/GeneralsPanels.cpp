#include "generals/GeneralsPanels.h"

#include "generals/GeneralExclusiveSkill.h"
#include "generals/GeneralsInfoControl.h"
#include "ui/PanelCatalog.h"

void registerGeneralsPanels(PanelCatalog& catalog) {
    // The general window: the layout the opener names (4 unless it names 3), for a player id or the
    // player's own.
    catalog.add({.viewId = GeneralsInfoControl::kViewId,
                 .name = "GeneralsInfoControl",
                 .open = [](const PanelArgs& args) {
                     const eOpenPanelType layout = args.first == kOpenPanelInfoAndSkill
                                                       ? kOpenPanelInfoAndSkill
                                                       : kOpenPanelDetailAndSkill;
                     GeneralsInfoControl::instance()->openPanel(layout, args.second, false);
                 }});
    catalog.add({.viewId = GeneralExclusiveSkill::kViewId,
                 .name = "GeneralExclusiveSkill",
                 .open = [](const PanelArgs&) {
                     GeneralsInfoControl::instance()->openPanel(kOpenPanelSkill, 0, false);
                 }});
}
