#include "smithy/SmithyPanels.h"

#include "engine/Dictionary.h"
#include "smithy/BlacksmithShopPanel.h"
#include "smithy/DexterousEquip.h"
#include "smithy/DextrrousSkillLock.h"
#include "smithy/SmithyViewIds.h"
#include "smithy/StrengthenPanel.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <algorithm>

namespace {
constexpr int kStrengthenPages = 2;
constexpr int kMenuOperation = 12;

// The two pages of a strengthening window, each handed to the tab with one reference; false when one
// cannot be made.
struct StrengthenPages {
    StrengthenPanel* strengthen = nullptr;
    DexterousEquip* reroll = nullptr;
    xTab* tab = nullptr;
};

bool makeStrengthenPages(StrengthenPages& pages, const char* firstKey, const char* secondKey) {
    pages.strengthen = StrengthenPanel::create();
    pages.reroll = DexterousEquip::create();
    if (!pages.strengthen || !pages.reroll) return false;
    pages.tab = xTab::create(pages.strengthen->getContentSize(), 1);
    if (!pages.tab) return false;
    // The tab takes over one reference of each page.
    pages.strengthen->retain();
    pages.reroll->retain();
    pages.tab->initWithLayers(pages.strengthen, pages.reroll, nullptr);
    const std::string first = panelText(firstKey);
    const std::string second = panelText(secondKey);
    pages.tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    return true;
}

// The strengthening window: strengthening and the property re-roll as two tabs, opened on args.second;
// then the strengthening page's guide hooks.
void openStrengthenWindow(const PanelArgs& args) {
    StrengthenPages pages;
    if (!makeStrengthenPages(pages, "equipStrengPanelTile", "equipDextrousPanelTile")) return;
    xTab* tab = pages.tab;
    tab->addFun(pages.strengthen, callfuncO_selector(StrengthenPanel::sendMsgStrengthenSum), nullptr);
    tab->addFun(pages.reroll, callfuncO_selector(DexterousEquip::refreshEquipInfo), nullptr);
    tab->setCloseCallBackFun(pages.strengthen, callfunc_selector(StrengthenPanel::closeview));
    tab->switchTo(std::clamp(args.second, 0, kStrengthenPages - 1));
    // Untitled: only the smithy menu's window has a title.
    panels()->PopUpView(tab, ViewIds::kStrengthen, PopUpOptions{});
    // The guides' hooks, once the window shows.
    pages.strengthen->NewindexTask();
    pages.strengthen->TraversalGeneral();
}

// The same window from the smithy building's menu: its own tab names, both pages refreshed by their
// tabs, and the city's tool bar left hidden when it closes (the only window opened so).
void openStrengthenFromMenu(const PanelArgs&) {
    StrengthenPages pages;
    if (!makeStrengthenPages(pages, "newTreasure", "ordinary")) return;
    xTab* tab = pages.tab;
    // The strengthening page reads the roster and the counts once; its tab only redraws after.
    pages.strengthen->sendMsgStrengthenSum();
    tab->addFun(pages.strengthen, callfuncO_selector(StrengthenPanel::refreshEquipInfo), nullptr);
    tab->addFun(pages.reroll, callfuncO_selector(DexterousEquip::refreshEquipInfo), nullptr);
    tab->switchTo(0);
    PopUpOptions options;
    options.title = panelText("strengthenTitle");
    options.showToolBar = false;
    panels()->PopUpView(tab, ViewIds::kStrengthen, options);
}
} // namespace

void registerSmithyPanels(PanelCatalog& catalog) {
    // The lock picker of an item (first: its id, obj: the locks as they stand), replacing the one
    // before; its opener hears of the choice.
    catalog.add({.viewId = ViewIds::kSkillLock,
                 .name = "DextrrousSkillLock",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     return DextrrousSkillLock::create(args.first,
                                                       dynamic_cast<engine::Dictionary*>(args.obj));
                 },
                 .layerTag = DexterousEquip::kLockTag,
                 .under = LayerUnder::Replaced});
    // The shop asks for its list as it opens.
    catalog.add(
        {.viewId = ViewIds::kBlacksmithShop,
         .name = "BlacksmithShopPanel",
         .make = [](const PanelArgs&) -> BaseView* { return BlacksmithShopPanel::create(); },
         .titleKey = "blacksmithTitle",
         .shown = [](BaseView* shop,
                     const PanelArgs&) { static_cast<BlacksmithShopPanel*>(shop)->pointToBuyBtn(); }});
    // Opened for the hub's operation 12 (the smithy's menu and the rows that stand for it) with its
    // own tabs; from any other road (the strengthening counts) with the usual ones.
    catalog.add({.viewId = ViewIds::kStrengthen, .name = "xTab", .open = [](const PanelArgs& args) {
                     if (args.operation == kMenuOperation)
                         openStrengthenFromMenu(args);
                     else
                         openStrengthenWindow(args);
                 }});
}
