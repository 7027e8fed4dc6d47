#include "barracks/BarracksPanels.h"

#include "barracks/AdjustSoldier.h"
#include "barracks/AssistChange.h"
#include "barracks/BarracksController.h"
#include "barracks/BarracksNewScience.h"
#include "barracks/BarracksPanel.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "barracks/model/AssistInfo.h"
#include "buildings/BuildingsViewIds.h"
#include "core/Global.h"
#include "core/model/BarracksModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Dictionary.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {
// The type of the first general in the formation; 0 without one.
int firstFormationGeneral() {
    engine::RefPtr<engine::Array> all =
        Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    if (all)
        for (engine::Object* item : *all)
            if (auto* g = dynamic_cast<GeneralModel*>(item);
                g && g->getGeneralState() == GeneralModel::kStateFormation)
                return g->getGeneralType();
    return 0;
}

// The soldiers of the general type named (first), else of the first general of the formation, for the
// building named (second), else the one the formation shows; the formation window closes first.
BaseView* makeAdjustSoldier(const PanelArgs& args) {
    const int type = args.first > 0 ? args.first : firstFormationGeneral();
    const int building = args.second > 0 ? args.second : global()->getequipValue();
    tasks()->setTempValue(1);
    panels()->close(ViewIds::kEmbattle);
    BaseView* panel = newPanel<AdjustSoldier>(type, building);
    panel->setTag(ViewIds::kAdjustSoldier);
    return panel;
}

// The choice for the column the opener names (obj), else for an empty one of the formation's mode; the
// formation window closes once the choice is made.
BaseView* makeAssistChange(const PanelArgs& args) {
    engine::RefPtr<AssistInfo> column(dynamic_cast<AssistInfo*>(args.obj));
    const int opening = column ? args.first : global()->getequipValue();
    if (!column) column = AssistInfo::create(engine::Dictionary::create());
    BaseView* panel = newPanel<AssistChange>(opening, column.get());
    panels()->close(ViewIds::kEmbattle);
    return panel;
}

BaseView* makeBarracksPanel(const PanelArgs& args) {
    BarracksController* hub = Singleton<BarracksController>::instance();
    BarracksModel* model = hub->getBarracksSimpleInfo(args.first);
    BaseView* panel =
        newPanel<BarracksPanel>(hub->getSoldiersListByID(args.first), model ? model->getBuildLevel() : 0);
    hub->setCurView(static_cast<BarracksPanel*>(panel));
    return panel;
}
} // namespace

void registerBarracksPanels(PanelCatalog& catalog) {
    // The formation window: first is its opening value (the building it is for; 0 from the openers
    // outside the barracks, the backpack's item and the target tracker), which its pages, the soldier
    // panel and the assist choice hand back when they reopen it; second the tab. Opened by id, it asks
    // for the formation: once the window is up for the hub's operation, at once for any other opener;
    // with a formation answer at hand (obj), it is built from that; with third kFromLoadedRoster, from the
    // roster already loaded, asking nothing, and the guide's close-button hook runs (the hub's way back
    // from the soldier assignment). Framed alone (frame), it asks nothing.
    catalog.add({.viewId = ViewIds::kEmbattle,
                 .name = "EmbattleView",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return EmbattleView::makeWindow(args.first, args.second);
                 },
                 .open =
                     [](const PanelArgs& args) {
                         if (auto* formation = dynamic_cast<engine::Dictionary*>(args.obj))
                             EmbattleView::showFromReply(formation, args.first, args.second);
                         else if (args.third == EmbattleView::kFromLoadedRoster) {
                             if (EmbattleView* page = EmbattleView::showFromRoster(args.first, args.second))
                                 page->PointCloseBtn();
                         } else
                             EmbattleView::showWindow(args.first, args.second, args.operation != 0);
                     }});
    catalog.add({.viewId = ViewIds::kAdjustSoldier,
                 .name = "AdjustSoldier",
                 .make = makeAdjustSoldier,
                 .titleKey = "adjustSoldier",
                 .back = callfunc_selector(AdjustSoldier::backtoembattleView)});
    catalog.add({.viewId = ViewIds::kAssistChange,
                 .name = "AssistChange",
                 .make = makeAssistChange,
                 .titleKey = "assistfight",
                 .back = callfunc_selector(AssistChange::callBackFun)});
    // A barracks building's soldier types (first: the building), titled by its building type.
    catalog.add(
        {.viewId = ViewIds::kBarracks,
         .name = "BarracksPanel",
         .make = makeBarracksPanel,
         .open = [](const PanelArgs& args) { BarracksPanel::showForBuilding(args.first); },
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<BarracksPanel*>(panel)->setguide(); }});
    // The barracks science, under the training ground's id.
    catalog.add({.viewId = ViewIds::kTraining,
                 .name = "BarracksNewScience",
                 .make = [](const PanelArgs&) { return newPanel<BarracksNewScience>(); },
                 .titleKey = "buildName6",
                 .sharesId = true});
}
