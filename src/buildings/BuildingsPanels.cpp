#include "buildings/BuildingsPanels.h"

#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/TrainingPanel.h"
#include "buildings/UpgradePanels.h"
#include "core/Global.h"
#include "engine/Log.h"
#include "generals/GeneralsViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "widgets/xTab.h"

#include <string>

namespace {
constexpr int kGeneralWindowPages = 3;

BaseView* makeGeneralWindow(const PanelArgs& args) {
    const bool withTraining = args.second >= 1;
    global()->setSelectGenInfo(0);
    PanelCatalog& catalog = PanelCatalog::shared();
    engine::RefPtr<BaseView> details(catalog.make(ViewIds::kGeneralDetailsPage));
    engine::RefPtr<TrainingPanel> training(withTraining ? TrainingPanel::create(0, 0) : nullptr);
    engine::RefPtr<BaseView> forward(catalog.make(ViewIds::kGeneralForwardPage));
    if (!details || (withTraining && !training) || !forward) {
        engine::log("BuildLayerController: the general window's pages cannot be built");
        return nullptr;
    }
    xTab* window = xTab::create(details->getContentSize(), 1);
    if (!window) return nullptr;
    const std::string info = panelText("infoTitle");
    const std::string train = panelText("trainTitle");
    const std::string advance = panelText("generalforward");
    // The window takes a reference of each page over.
    details->retain();
    forward->retain();
    if (training) {
        training->retain();
        window->initWithLayers(details.get(), training.get(), forward.get(), nullptr);
        window->intiLabel(info.c_str(), train.c_str(), advance.c_str(), nullptr);
    } else {
        window->initWithLayers(details.get(), forward.get(), nullptr);
        window->intiLabel(info.c_str(), advance.c_str(), nullptr);
    }
    const int pages = training ? kGeneralWindowPages : kGeneralWindowPages - 1;
    // Each page reloads when its tab is chosen; switching runs the start page's own.
    window->addFun(details.get(), catalog.reloadOf(ViewIds::kGeneralDetailsPage), nullptr);
    if (training) window->addFun(training.get(), callfuncO_selector(TrainingPanel::ShowfreshInfo), nullptr);
    window->addFun(forward.get(), catalog.reloadOf(ViewIds::kGeneralForwardPage), nullptr);
    if (training && args.second == 2)
        window->setCloseCallBackFun(training.get(), callfunc_selector(TrainingPanel::closeTrainingPanel));
    window->switchTo(BuildLayerController::clampTab(args.first, pages));
    return window;
}

xTab* windowOf(BaseView* panel) {
    return dynamic_cast<xTab*>(panel);
}
} // namespace

void registerBuildingsPanels(PanelCatalog& catalog) {
    registerUpgradePanels(catalog);
    // The hub's general window, under the generals' own id (553, empty title): details, training and
    // advancement, each page reloaded when its tab is chosen. The opener's first is the start tab
    // (clamped); second 0 leaves the training page out, 1 puts it in, 2 also runs its guide step
    // (TrainingPanel::closeTrainingPanel) when the window closes.
    catalog.add({.viewId = ViewIds::kGeneralsInfoControl,
                 .name = "the general window",
                 .make = makeGeneralWindow,
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         xTab* window = windowOf(panel);
                         if (!window || window->getCurrentIndex() != 0) return;
                         PanelCatalog::shared().pageShown(ViewIds::kGeneralDetailsPage,
                                                          dynamic_cast<BaseView*>(window->getViewByIndex(0)));
                     },
                 .sharesId = true});
    // The training ground of a building (first), loading once it is shown.
    catalog.add({.viewId = ViewIds::kTraining,
                 .name = "TrainingPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     global()->setSelectGenInfo(0);
                     return TrainingPanel::create(args.first, 0);
                 },
                 .titleKey = "trainTitle",
                 .shown = [](BaseView* panel,
                             const PanelArgs&) { static_cast<TrainingPanel*>(panel)->ShowfreshInfo(0); }});
}
