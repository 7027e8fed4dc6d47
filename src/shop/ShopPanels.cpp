#include "shop/ShopPanels.h"

#include "buildings/BuildingsViewIds.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "shop/HonorStoreController.h"
#include "shop/ShopViewIds.h"
#include "shop/SuperMarket.h"
#include "shop/SuperShop.h"
#include "shop/VipPanel.h"
#include "shop/VipPanelTip.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/xTab.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The window takes over one reference of each page.
template <class T, class... Args> T* page(Args... args) {
    BaseView* made = newPanel<T>(args...);
    made->retain();
    return static_cast<T*>(made);
}

BaseView* makeItemShopWindow(const PanelArgs& args) {
    const bool mystery = global()->getIsOpenShop() == 1;
    if (mystery) goods()->removeMysterious();
    std::vector<int> kinds = {4, 3};
    std::vector<std::string> labels = {panelText("marketLottery"), panelText("prop")};
    if (mystery) {
        kinds.push_back(5);
        labels.push_back(panelText("secretshop"));
    }
    std::vector<SuperShop*> pages;
    for (int kind : kinds)
        pages.push_back(page<SuperShop>(kind));
    xTab* window = xTab::create(pages[0]->getContentSize(), 1);
    if (!window) {
        for (SuperShop* made : pages)
            made->release();
        return nullptr;
    }
    if (mystery) {
        window->initWithLayers(pages[0], pages[1], pages[2], nullptr);
        window->intiLabel(labels[0].c_str(), labels[1].c_str(), labels[2].c_str(), nullptr);
    } else {
        window->initWithLayers(pages[0], pages[1], nullptr);
        window->intiLabel(labels[0].c_str(), labels[1].c_str(), nullptr);
    }
    for (SuperShop* made : pages)
        window->addFun(made, callfuncO_selector(SuperShop::refresh), nullptr);
    const int tab = args.first == 0 ? 1 : args.first;
    window->switchTo(mystery ? std::clamp(tab - 1, 0, static_cast<int>(pages.size()) - 1) : 0);
    return window;
}

BaseView* makeRechargeWindow(const PanelArgs&) {
    VipPanel* vip = VipPanel::create();
    if (!vip) return nullptr;
    SuperMarket* shop = page<SuperMarket>(SuperMarket::kRechargeKind);
    xTab* window = xTab::create(shop->getContentSize(), 1);
    if (!window) {
        shop->release();
        return nullptr;
    }
    vip->retain();
    window->initWithLayers(shop, vip, nullptr);
    const std::string first = panelText("addMoney");
    const std::string second = panelText("legionIconVip");
    window->intiLabel(first.c_str(), second.c_str(), nullptr);
    // The shop tab has no callback: the first tab shows without asking anything.
    window->switchTo(0);
    window->addFun(vip, callfuncO_selector(VipPanel::sendVipInfo), nullptr);
    return window;
}
// The task panel's gold shop: the lottery, props and building resources pages; the opener's first is
// the tab asked for (2 the second, 3 the third; below 2 the first).
BaseView* makeGoldShopWindow(const PanelArgs& args) {
    const int kinds[3] = {SuperShop::kLotteryKind, SuperShop::kGoodsKind, 2};
    SuperShop* pages[3];
    for (int i = 0; i < 3; ++i)
        pages[i] = page<SuperShop>(kinds[i]);
    xTab* window = xTab::create(pages[2]->getContentSize(), 1);
    if (!window) {
        for (SuperShop* made : pages)
            made->release();
        return nullptr;
    }
    window->initWithLayers(pages[0], pages[1], pages[2], nullptr);
    const std::string labels[3] = {panelText("marketLottery"), panelText("prop"), panelText("buildResource")};
    window->intiLabel(labels[0].c_str(), labels[1].c_str(), labels[2].c_str(), nullptr);
    for (SuperShop* made : pages)
        window->addFun(made, callfuncO_selector(SuperShop::refresh), nullptr);
    window->switchTo(args.first < 2 ? 0 : std::min(args.first - 1, 2));
    return window;
}
} // namespace

void registerShopPanels(PanelCatalog& catalog) {
    // A VIP level's gifts (title: the level's name, obj: the gifts) at the screen's centre.
    catalog.add({.viewId = ViewIds::kVipTip,
                 .name = "VipPanelTip",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     auto* tip =
                         engine::create<VipPanelTip>(args.title, dynamic_cast<engine::Array*>(args.obj));
                     tip->ignoreAnchorPointForPosition(false);
                     tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
                     tip->setPosition(global()->getScreenCenter());
                     return tip;
                 }});
    // The panel asks for the player's VIP state once it is up.
    catalog.add({.viewId = ViewIds::kVip,
                 .name = "VipPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return VipPanel::create(); },
                 .titleKey = "legionIconVip",
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         static_cast<VipPanel*>(panel)->sendVipInfo();
                         panel->setTouchEnabled(true);
                     }});
    // The honour exchange store, windowed, beside the achievements under the city hub's operation 44.
    catalog.add(
        {.viewId = ViewIds::kAchievement,
         .name = "HonorStoreController",
         .make =
             [](const PanelArgs&) { return newPanel<HonorStoreController>(kHonorStoreDrillGround, false); },
         .titleKey = "HonorStore",
         .sharesId = true});
    // Two windows under the resource purchase's id (161), each opened by its name. The item shop's tabs:
    // the lottery and props pages, and the mystery shop third while it is open (fetched afresh each
    // time); the opener's first is the tab asked for (1 the first, 0 counts as 1), and only the mystery
    // shop's window starts elsewhere than on its first tab.
    catalog.add({.viewId = ViewIds::kResourcePurchase,
                 .name = "item shop tabs",
                 .make = makeItemShopWindow,
                 .sharesId = true});
    catalog.add({.viewId = ViewIds::kResourcePurchase,
                 .name = "gold shop tabs",
                 .make = makeGoldShopWindow,
                 .sharesId = true});
    // The recharge window: the gold shop page and the VIP panel, the gold shop shown first without a
    // request, the VIP panel asking its information when its tab is chosen.
    // Whoever opens it, the VIP panel's gift tip goes with the window (its closeView as the close
    // callback of 161).
    catalog.add({.viewId = ViewIds::kResourcePurchase,
                 .name = "recharge window",
                 .make = makeRechargeWindow,
                 .titleKey = "addMoney",
                 .shown =
                     [](BaseView* window, const PanelArgs&) {
                         auto* tabs = dynamic_cast<xTab*>(window);
                         if (auto* vip = dynamic_cast<VipPanel*>(tabs ? tabs->getViewByIndex(1) : nullptr))
                             panels()->addCloseViewCallBack(ViewIds::kResourcePurchase, vip,
                                                            callfuncO_selector(VipPanel::closeView), nullptr);
                     },
                 .sharesId = true});
}
