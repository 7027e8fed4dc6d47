#include "legionhall/LegionHallPanels.h"

#include "core/model/LegionModel.h"
#include "legion/LegionController.h"
#include "legionhall/ArmsProduction.h"
#include "legionhall/LegionAudience.h"
#include "legionhall/LegionBoss1.h"
#include "legionhall/LegionChat.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionOverall.h"
#include "legionhall/LegionReward.h"
#include "legionhall/LegionStore.h"
#include "resources/LanguageManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <string>

namespace {
// Full screen in frame style 4 on the current legion record; a first argument of 1 opens the hall as
// soon as the legion information arrives.
void openOverall(const PanelArgs& args) {
    if (panels()->getViewById(ViewIds::kLegionOverall)) return;
    LegionOverall* hub = LegionOverall::create(Singleton<LegionController>::instance()->getMyLegionModel());
    if (!hub) return;
    panels()->PopUpFullScreen(hub, ViewIds::kLegionOverall, 4, true, false);
    hub->pointToDadian();
    if (args.first == 1) hub->setOpenAudience(1);
}

// The three workshop pages; a chat link names the page (first, 1 to 3) to show first and the member
// (second) whose slot it scrolls to.
void openWorkshop(const PanelArgs& args) {
    if (panels()->getViewById(ViewIds::kArmsProduction)) return;
    engine::RefPtr<ArmsProduction> pages[3];
    for (int kind = 1; kind <= 3; ++kind)
        if (!(pages[kind - 1] = ArmsProduction::create(kind))) return;
    const int first = args.first >= 1 && args.first <= 3 ? args.first : 1;
    if (args.second > 0) pages[first - 1]->setUserid(args.second);
    xTab* window = xTab::create(pages[0]->getContentSize(), 1);
    if (!window) return;
    for (auto& page : pages)
        page->retain();
    window->initWithLayers(pages[0].get(), pages[1].get(), pages[2].get(), nullptr);
    LanguageManager* texts = ::texts();
    const std::string labels[3] = {texts->getPropNameByType(1715), panelText("coin8"),
                                   texts->getPropNameByType(1703)};
    window->intiLabel(labels[0].c_str(), labels[1].c_str(), labels[2].c_str(), nullptr);
    // The window closes through the last page it is handed: the third.
    window->setCloseCallBackFun(pages[2].get(), callfunc_selector(ArmsProduction::closeProductionview));
    for (auto& page : pages)
        window->addFun(page.get(), callfuncO_selector(ArmsProduction::refresh), nullptr);
    window->switchTo(first - 1);
    // Over the chat (a link names its page) the window comes without the tool bar.
    const bool fromLink = args.first >= 1 && args.first <= 3;
    panels()->PopUpView(window, ViewIds::kArmsProduction,
                        {.title = "", .showToolBar = !fromLink, .titleColor = 45});
}

// Procurement, then patrol; the patrol page's closeGview is the window's close call.
void openTasks(const PanelArgs&) {
    if (panels()->getViewById(ViewIds::kLegionReward)) return;
    engine::RefPtr<LegionReward> procurement(LegionReward::create(1)), patrol(LegionReward::create(2));
    if (!procurement || !patrol) return;
    xTab* window = xTab::create(procurement->getContentSize(), 1);
    if (!window) return;
    procurement->retain();
    patrol->retain();
    window->initWithLayers(procurement.get(), patrol.get(), nullptr);
    const std::string first = panelText("legionPurchase"), second = panelText("legionAward");
    window->intiLabel(first.c_str(), second.c_str(), nullptr);
    window->setCloseCallBackFun(patrol.get(), callfunc_selector(LegionReward::closeGview));
    window->addFun(procurement.get(), callfuncO_selector(LegionReward::refresh), nullptr);
    window->addFun(patrol.get(), callfuncO_selector(LegionReward::refresh), nullptr);
    window->switchTo(0);
    panels()->PopUpView(window, ViewIds::kLegionReward, {.title = "", .titleColor = 45});
}

// The treasure store first, the common store on its tab; each loads when shown.
void openStores(const PanelArgs&) {
    if (panels()->getViewById(ViewIds::kLegionStore)) return;
    engine::RefPtr<LegionStore> treasure(LegionStore::create(1)), common(LegionStore::create(2));
    if (!treasure || !common) return;
    xTab* window = xTab::create(treasure->getContentSize(), 1);
    if (!window) return;
    treasure->retain();
    common->retain();
    window->initWithLayers(treasure.get(), common.get(), nullptr);
    const std::string first = panelText("newTreasure"), second = panelText("ordinary");
    window->intiLabel(first.c_str(), second.c_str(), nullptr);
    window->addFun(treasure.get(), callfuncO_selector(LegionStore::refresh), nullptr);
    window->addFun(common.get(), callfuncO_selector(LegionStore::refresh), nullptr);
    window->switchTo(0);
    panels()->PopUpView(window, ViewIds::kLegionStore, {.title = "", .titleColor = 45});
}

// Full screen, titled with the legion's name.
void openChat(const PanelArgs&) {
    if (panels()->getViewById(ViewIds::kLegionChat)) return;
    LegionModel* record = Singleton<LegionController>::instance()->getMyLegionModel();
    LegionChat* chat = LegionChat::create(record ? record->getLegionName() : "");
    if (!chat) return;
    panels()->PopUpFullScreen(chat, ViewIds::kLegionChat, 4, false, true);
}
} // namespace

void registerLegionHallPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kLegionOverall, .name = "LegionOverall", .open = openOverall});
    catalog.add({.viewId = ViewIds::kLegionBoss1,
                 .name = "LegionBoss1",
                 .make = [](const PanelArgs&) -> BaseView* { return LegionBoss1::create(); },
                 .titleKey = "legionBossTile",
                 .flags = PanelEntry::kNoToolBar,
                 .titleColour = 45});
    catalog.add({.viewId = ViewIds::kArmsProduction, .name = "workshop tabs", .open = openWorkshop});
    catalog.add({.viewId = ViewIds::kLegionReward, .name = "legion task tabs", .open = openTasks});
    catalog.add({.viewId = ViewIds::kLegionStore, .name = "legion store tabs", .open = openStores});
    catalog.add({.viewId = ViewIds::kLegionChat, .name = "LegionChat", .open = openChat});
    // The hall on the current legion record; the guide's hand points at the copper donation.
    catalog.add(
        {.viewId = ViewIds::kLegionAudience,
         .name = "LegionAudience",
         .make = [](const PanelArgs&) -> BaseView* {
             return LegionAudience::create(Singleton<LegionController>::instance()->getMyLegionModel());
         },
         .titleKey = "legionOverallTile",
         .titleColour = 45,
         .shown = [](BaseView* panel,
                     const PanelArgs&) { static_cast<LegionAudience*>(panel)->pointToDonationRes(); }});
}
