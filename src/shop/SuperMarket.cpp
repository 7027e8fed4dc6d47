#include "shop/SuperMarket.h"

#include "engine/Log.h"
#include "shop/VipPanel.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <string>

SuperMarket::SuperMarket(int kind) : m_kind(kind) {
    // The framed panel size until the page's layout joins.
    setContentSize(engine::Size(800, 480));
}

bool SuperMarket::showRechargeWindow() {
    auto* shop = new SuperMarket(kRechargeKind);
    VipPanel* vip = VipPanel::create();
    xTab* tab = vip ? xTab::create(shop->getContentSize(), 1) : nullptr;
    if (!tab) {
        shop->release();
        engine::log("SuperMarket: the recharge window cannot be built");
        return false;
    }
    vip->retain(); // the tab takes over one reference of every page
    tab->initWithLayers(shop, vip, nullptr);
    const std::string first = panelText("addMoney");
    const std::string second = panelText("legionIconVip");
    tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    // The shop tab has no callback: the first tab shows without asking anything.
    tab->switchTo(0);
    tab->addFun(vip, callfuncO_selector(VipPanel::sendVipInfo), nullptr);
    Singleton<PopUpViewManager>::instance()->PopUpView(tab, kRechargeViewId, {.title = first});
    return true;
}
