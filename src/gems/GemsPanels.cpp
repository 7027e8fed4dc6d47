#include "gems/GemsPanels.h"

#include "gems/GemsViewIds.h"
#include "gems/Refined.h"
#include "gems/Synthesis.h"
#include "gems/Treasure.h"
#include "gems/TreasureLib.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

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
}
