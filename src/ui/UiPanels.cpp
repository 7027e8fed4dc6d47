#include "ui/UiPanels.h"

#include "engine/Log.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "ui/Menu.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/ShopPort.h"
#include "ui/UiViewIds.h"
#include "ui/ZoomTip.h"
#include "widgets/xTab.h"

namespace {

// Over every other panel: the props of the super shop and the resource purchase page as two tabs, the
// second shown first.
void openResourcePurchase() {
    panels()->removeAllView();
    ShopPort::Page props, resources;
    if (!shopPort().makeResourcePurchasePages(props, resources) || !props.view || !resources.view) {
        engine::log("MessagePrompt: no shop to open the resource purchase in");
        if (props.view) props.view->release();
        if (resources.view) resources.view->release();
        return;
    }
    xTab* tab = xTab::create(props.view->getContentSize(), 1);
    if (!tab) {
        props.view->release();
        resources.view->release();
        return;
    }
    // The tab takes over the one reference of each page.
    tab->initWithLayers(props.view, resources.view, nullptr);
    LanguageManager* texts = ::texts();
    const std::string propsTitle = texts->getCCStringByKeyChar("prop", nullptr, nullptr);
    const std::string resourcesTitle = texts->getCCStringByKeyChar("buildResource", nullptr, nullptr);
    tab->intiLabel(propsTitle.c_str(), resourcesTitle.c_str(), nullptr);
    tab->addFun(props.view, props.refresh, nullptr);
    tab->addFun(resources.view, resources.refresh, nullptr);
    tab->switchTo(1);
    panels()->PopUpView(tab, ViewIds::kResourcePurchase, {});
}

// The opener's object as the prompt's text ("" without one).
std::string textOf(const PanelArgs& args) {
    auto* text = dynamic_cast<engine::String*>(args.obj);
    return text ? text->getCString() : "";
}
} // namespace

// The standard prompts open by their own wrappers, which frame them; by id they carry no target, so
// their buttons only close them (and buy, for the purchase prompts).
void registerUiPanels(PanelCatalog& catalog) {
    // The card of goods (first: its type) over every tip, under the opener's tag; the opener places it.
    // The process's one action menu, placed by its show().
    catalog.add({.viewId = ViewIds::kMenu, .name = "Menu", .layer = [](const PanelArgs&) -> engine::Node* {
                     return Singleton<Menu>::instance();
                 }});
    catalog.add({.viewId = ViewIds::kZoomTip,
                 .name = "ZoomTip",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     ZoomTip* zoom = ZoomTip::create();
                     if (zoom) zoom->setPropInfo(args.first);
                     return zoom;
                 },
                 .layerZ = ZoomTip::kGoodsTipZOrder});
    catalog.add({.viewId = ViewIds::kGoldNotEnough,
                 .name = "MessagePrompt (gold shortage)",
                 .open = [](const PanelArgs&) { panels()->showGoldNotEnough(); }});
    // first: the shortage (1 gold, 2 JCoin, 3 copper); second: the amount.
    catalog.add({.viewId = ViewIds::kGoodsNotEnough,
                 .name = "MessagePrompt (goods shortage)",
                 .open = [](const PanelArgs& args) {
                     const int type = args.first >= 1 && args.first <= 3 ? args.first : 1;
                     panels()->showGoodsNotEnough(static_cast<int16_t>(type), args.second, nullptr, nullptr,
                                                  nullptr, nullptr);
                 }});
    catalog.add({.viewId = ViewIds::kTitleBtnMessage,
                 .name = "MessagePrompt (titled buttons)",
                 .open = [](const PanelArgs& args) {
                     panels()->showTitleBtnMessage(nullptr, nullptr, textOf(args).c_str(), nullptr, nullptr,
                                                   nullptr);
                 }});
    catalog.add({.viewId = ViewIds::kWorkerNotEnough,
                 .name = "MessagePrompt (no free worker)",
                 .open = [](const PanelArgs&) { panels()->showWorkerNotEnough(nullptr, nullptr, nullptr); }});
    catalog.add({.viewId = ViewIds::kBuyWorker,
                 .name = "MessagePrompt (hire a worker)",
                 .open = [](const PanelArgs&) { panels()->showBuyWorderPanel(); }});
    catalog.add(
        {.viewId = ViewIds::kPayGold, .name = "MessagePrompt (pay gold)", .open = [](const PanelArgs& args) {
             panels()->showPayGoldMsg(args.second, nullptr, nullptr, nullptr, textOf(args),
                                      MessagePrompt::kPayGold);
         }});
    catalog.add({.viewId = ViewIds::kMessagePrompt,
                 .name = "MessagePrompt (plain message)",
                 .open = [](const PanelArgs& args) {
                     panels()->showMessagePrompt(textOf(args), nullptr, nullptr, nullptr, args.second);
                 }});
    catalog.add({.viewId = ViewIds::kResourcePurchase,
                 .name = "resource purchase tabs",
                 .open = [](const PanelArgs&) { openResourcePurchase(); }});
}
