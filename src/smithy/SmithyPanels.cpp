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

// The strengthening window: strengthening and the property re-roll as two tabs, opened on args.second;
// then the strengthening page's guide hooks.
void openStrengthenWindow(const PanelArgs& args) {
    StrengthenPanel* strengthen = StrengthenPanel::create();
    DexterousEquip* reroll = DexterousEquip::create();
    if (!strengthen || !reroll) return;
    xTab* tab = xTab::create(strengthen->getContentSize(), 1);
    if (!tab) return;
    // The tab takes over one reference of each page.
    strengthen->retain();
    reroll->retain();
    tab->initWithLayers(strengthen, reroll, nullptr);
    const std::string first = panelText("equipStrengPanelTile");
    const std::string second = panelText("equipDextrousPanelTile");
    tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    tab->addFun(strengthen, callfuncO_selector(StrengthenPanel::sendMsgStrengthenSum), nullptr);
    tab->addFun(reroll, callfuncO_selector(DexterousEquip::refreshEquipInfo), nullptr);
    tab->setCloseCallBackFun(strengthen, callfunc_selector(StrengthenPanel::closeview));
    tab->switchTo(std::clamp(args.second, 0, kStrengthenPages - 1));
    PopUpOptions options;
    options.title = panelText("strengthenTitle");
    panels()->PopUpView(tab, ViewIds::kStrengthen, options);
    // The guides' hooks, once the window shows.
    strengthen->NewindexTask();
    strengthen->TraversalGeneral();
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
    catalog.add({.viewId = ViewIds::kStrengthen, .name = "xTab", .open = openStrengthenWindow});
}
