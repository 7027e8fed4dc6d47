#include "inventory/InventoryPanels.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "inventory/ArtTreasures.h"
#include "inventory/BackpackPanel.h"
#include "inventory/ChangeEquip.h"
#include "inventory/EquipDecoption.h"
#include "inventory/EquipForge.h"
#include "inventory/EquipForgeDexterous.h"
#include "inventory/InventoryViewIds.h"
#include "inventory/NumInputPanel.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {

// The forge window: forging, decomposition and re-roll as three tabs; choosing a tab refreshes its page.
void openForgeWindow(const PanelArgs&) {
    EquipDecoption* decomposition = EquipDecoption::create();
    EquipForge* forge = EquipForge::create();
    EquipForgeDexterous* reroll = EquipForgeDexterous::create();
    if (!decomposition || !forge || !reroll) return;
    xTab* tab = xTab::create(decomposition->getContentSize(), 1);
    if (!tab) return;
    // The tab takes over one reference of each page.
    for (BaseView* page : {static_cast<BaseView*>(forge), static_cast<BaseView*>(decomposition),
                           static_cast<BaseView*>(reroll)})
        page->retain();
    tab->initWithLayers(forge, decomposition, reroll, nullptr);
    const std::string titles[] = {panelText("EquipForgeTile"), panelText("EquipDecoptionTile"),
                                  panelText("EquipForgeDexterousTile")};
    tab->intiLabel(titles[0].c_str(), titles[1].c_str(), titles[2].c_str(), nullptr);
    tab->addFun(forge, callfuncO_selector(EquipForge::onPanelFresh), nullptr);
    tab->addFun(decomposition, callfuncO_selector(EquipDecoption::onPanelFresh), nullptr);
    tab->addFun(reroll, callfuncO_selector(EquipForgeDexterous::onPanelFresh), nullptr);
    tab->switchTo(0);
    PopUpOptions options;
    options.title = "";
    panels()->PopUpView(tab, ViewIds::kForgeWindow, options);
}

// The treasure panel starts on no chosen general and no handed-over equipment, and asks for the bag's
// treasures and the generals once it is up.
void openTreasures(const PanelArgs&) {
    player()->setGeneralCurIndex(-1);
    global()->setequipValue(0);
    ArtTreasures* panel = ArtTreasures::create();
    if (!panel) return;
    PopUpOptions options;
    options.title = panelText("treature");
    panels()->PopUpView(panel, ViewIds::kArtTreasures, options);
    panel->refresh();
}
} // namespace

void openEquipmentChange(engine::Object* bagReply, long buildingId) {
    ChangeEquip::storeBagReply(bagReply);
    ChangeEquip* panel = ChangeEquip::create(buildingId);
    if (!panel) return;
    panels()->PopUpView(panel, ViewIds::kArtTreasures, {.title = panelText("changeepuip")});
    panel->refresh();
}

void registerInventoryPanels(PanelCatalog& catalog) {
    // The number pad over its opener (operation: its kind, first: the start, second: the most, third:
    // the opener's value, fourth: the variant; target, confirm and cancel: the opener's calls).
    catalog.add({.viewId = ViewIds::kNumInput,
                 .name = "NumInputPanel",
                 .layer = [](const PanelArgs& args) -> engine::Node* { return NumInputPanel::make(args); },
                 .layerTag = NumInputPanel::kTag});
    // Opening the backpack asks for the bag at once, so the first cell is selected when it arrives.
    catalog.add({.viewId = ViewIds::kBackpack,
                 .name = "BackpackPanel",
                 .make = [](const PanelArgs&) -> BaseView* {
                     BackpackPanel* panel = BackpackPanel::create(kBackpackAll);
                     if (panel) panel->sendMsgGetGoods(false, 0, 0);
                     return panel;
                 },
                 .titleKey = "backPackAllTitle"});
    catalog.add({.viewId = ViewIds::kForgeWindow, .name = "xTab", .open = openForgeWindow});
    catalog.add({.viewId = ViewIds::kArtTreasures, .name = "ArtTreasures", .open = openTreasures});
    // The general equipment panel shares the treasures' id: opened by its name with the bag reply (obj)
    // and the building (first).
    catalog.add({.viewId = ViewIds::kArtTreasures,
                 .name = "ChangeEquip",
                 .open = [](const PanelArgs& args) { openEquipmentChange(args.obj, args.first); },
                 .sharesId = true});
}
