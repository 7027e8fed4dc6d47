#include "gems/GemsPanels.h"

#include "engine/Log.h"
#include "gems/BigTipPanel.h"
#include "gems/GemsViewIds.h"
#include "gems/Refined.h"
#include "gems/Synthesis.h"
#include "gems/Treasure.h"
#include "gems/TreasureLib.h"
#include "gems/views/showTipWithAttributes.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <climits>

namespace {
// The gem window: my gems, synthesis and refining as three tabs, the page shown first (0 to 2) loaded
// at once; the refining page takes the mode the gem bag hands on.
void openTreasureWindow(int page, int previousMode) {
    engine::RefPtr<Treasure> mine(Treasure::create(0));
    engine::RefPtr<Synthesis> synthesis(Synthesis::create());
    engine::RefPtr<Refined> refined(Refined::create(previousMode));
    if (!mine || !synthesis || !refined) return;
    xTab* tab = xTab::create(mine->getContentSize(), 1);
    if (!tab) return;
    // The tab takes over one reference of each page.
    mine->retain();
    synthesis->retain();
    refined->retain();
    tab->initWithLayers(mine.get(), synthesis.get(), refined.get(), nullptr);
    const std::string titles[] = {panelText("myTreasure"), panelText("synthesis"), panelText("refined")};
    tab->intiLabel(titles[0].c_str(), titles[1].c_str(), titles[2].c_str(), nullptr);
    tab->addFun(mine.get(), callfuncO_selector(Treasure::refreshPage), nullptr);
    tab->addFun(synthesis.get(), callfuncO_selector(Synthesis::refreshPage), nullptr);
    tab->addFun(refined.get(), callfuncO_selector(Refined::refreshPage), nullptr);
    mine->swithTab(tab);
    panels()->PopUpView(tab, ViewIds::kTreasure, {.title = panelText("treature")});
    tab->switchTo(page >= 0 && page <= 2 ? page : 0);
}
} // namespace

void registerGemsPanels(PanelCatalog& catalog) {
    // The gem window on a page (first) with the gem bag's mode (second) for the refining page.
    catalog.add({.viewId = ViewIds::kTreasure, .name = "Treasure", .open = [](const PanelArgs& args) {
                     openTreasureWindow(args.first, args.second);
                 }});
    // The bag of a general (first) in a mode (second) for the gem window's general row (third): it
    // takes the gem list its opener hands it (obj), else asks for its own; leaving it goes back.
    catalog.add({.viewId = ViewIds::kTreasureLib,
                 .name = "TreasureLib",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return TreasureLib::create(args.first, args.second, args.third);
                 },
                 .titleKey = "myTreasure",
                 .back = callfunc_selector(TreasureLib::BacktoTreasure),
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         auto* bag = static_cast<TreasureLib*>(panel);
                         if (args.obj)
                             bag->getAwardList(args.obj);
                         else
                             bag->refresh();
                     }});
    // A goods or rewards tip over its opener (operation: the tip's kind, first: the group, obj: the
    // server's data, target and call: the opener's call when it closes), at the opener's tag; the
    // opener titles and places it.
    // The tip of an item (operation: its kind, 1 equipment, 4 war book, 5 or 10 treasure; first: its
    // type) over every other, under the opener's tag; the opener places it.
    catalog.add({.viewId = ViewIds::kAttributesTip,
                 .name = "showTipWithAttributes",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     const int kind = args.operation;
                     if (kind != 1 && kind != 4 && kind != 5 && kind != 10) return nullptr;
                     showTipWithAttributes* tip = showTipWithAttributes::create(0);
                     if (!tip) return nullptr;
                     if (kind == 1) tip->showEquipment(args.first, 0, 0, true);
                     if (kind == 4) tip->showBingshu(args.first, 0);
                     if (kind == 5) tip->showTreasure(args.first, 0);
                     if (kind == 10) {
                         tip->showTreasureByNew(args.first, 1, true);
                         engine::log("%s", "新宝物");
                     }
                     return tip;
                 },
                 .layerZ = INT_MAX});
    catalog.add({.viewId = ViewIds::kBigTip,
                 .name = "BigTipPanel",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     return BigTipPanel::create(static_cast<BigTipModelType>(args.operation), args.first,
                                                dynamic_cast<engine::Dictionary*>(args.obj), args.target,
                                                args.call);
                 }});
}
