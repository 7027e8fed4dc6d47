#include "barracks/BarracksPanels.h"

#include "barracks/AdjustSoldier.h"
#include "barracks/AssistChange.h"
#include "barracks/BarracksNewScience.h"
#include "barracks/BarracksPanel.h"
#include "barracks/EmbattleView.h"
#include "barracks/model/AssistInfo.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/GeneralModel.h"
#include "ui/PanelCatalog.h"

void registerBarracksPanels(PanelCatalog& catalog) {
    // The formation opened from the city (mode 1) unless the opener names another mode. The hub's
    // operation asks for the generals once the window is up; any other opener asks at once.
    catalog.add({.viewId = EmbattleView::kViewId, .name = "EmbattleView", .open = [](const PanelArgs& args) {
                     EmbattleView::showWindow(args.first > 0 ? static_cast<long>(args.first) : 1L,
                                              args.second, args.operation != 0);
                 }});
    // The soldiers of the general type named, else of the first general of the formation.
    catalog.add(
        {.viewId = AdjustSoldier::kViewId, .name = "AdjustSoldier", .open = [](const PanelArgs& args) {
             int type = args.first;
             if (type <= 0) {
                 engine::RefPtr<engine::Array> all =
                     Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
                 if (all)
                     for (engine::Object* item : *all)
                         if (auto* g = dynamic_cast<GeneralModel*>(item);
                             g && g->getGeneralState() == GeneralModel::kStateFormation) {
                             type = g->getGeneralType();
                             break;
                         }
             }
             AdjustSoldier::showPanel(type, Singleton<Global>::instance()->getequipValue());
         }});
    // The choice for an empty column.
    catalog.add({.viewId = AssistChange::kViewId, .name = "AssistChange", .open = [](const PanelArgs&) {
                     AssistChange::showPanel(Singleton<Global>::instance()->getequipValue(),
                                             AssistInfo::create(engine::Dictionary::create()));
                 }});
    // A barracks building's soldier types, titled by its building type.
    catalog.add({.viewId = BarracksPanel::kViewId,
                 .name = "BarracksPanel",
                 .open = [](const PanelArgs& args) { BarracksPanel::showForBuilding(args.first); }});
    // The barracks science, under the training ground's id.
    catalog.add({.viewId = BarracksNewScience::kViewId,
                 .name = "BarracksNewScience",
                 .make = [](const PanelArgs&) { return newPanel<BarracksNewScience>(); },
                 .titleKey = "buildName6",
                 .sharesId = true});
}
