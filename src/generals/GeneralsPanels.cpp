#include "generals/GeneralsPanels.h"

#include "generals/GeneralExclusiveSkill.h"
#include "generals/GeneralForward.h"
#include "generals/GeneralTrain.h"
#include "generals/GeneralsInfoControl.h"
#include "generals/RecruitgMessage.h"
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
    // The training window of a building: the common and card training tabs.
    catalog.add({.viewId = GeneralTrain::kViewId, .name = "GeneralTrain", .open = [](const PanelArgs& args) {
                     GeneralTrain::showWindow(args.first);
                 }});
    // The advancement panel, asking its candidates.
    catalog.add({.viewId = GeneralForward::kViewId, .name = "GeneralForward", .open = [](const PanelArgs&) {
                     GeneralForward::showPanel();
                 }});
    // One offer of the recruiting hall in detail: the building and the offer's slot.
    catalog.add(
        {.viewId = RecruitgMessage::kViewId, .name = "RecruitgMessage", .open = [](const PanelArgs& args) {
             RecruitgMessage::showPanel(args.first, args.second, false);
         }});
}
