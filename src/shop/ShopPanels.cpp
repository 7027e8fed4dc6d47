#include "shop/ShopPanels.h"

#include "shop/SuperMarket.h"
#include "shop/VipPanel.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

namespace {
constexpr int kVipViewId = 234;
} // namespace

void registerShopPanels(PanelCatalog& catalog) {
    // The panel asks for the player's VIP state once it is up.
    catalog.add({.viewId = kVipViewId, .name = "VipPanel", .open = [](const PanelArgs&) {
                     VipPanel* vip = VipPanel::create();
                     if (!vip) return;
                     PopUpOptions options;
                     options.title = panelText("legionIconVip");
                     Singleton<PopUpViewManager>::instance()->PopUpView(vip, kVipViewId, options);
                     vip->sendVipInfo();
                     vip->setTouchEnabled(true);
                 }});
    // The recharge window (the gold shop and the VIP panel) under the item shop's id.
    catalog.add({.viewId = SuperMarket::kRechargeViewId,
                 .name = "recharge window",
                 .open = [](const PanelArgs&) { SuperMarket::showRechargeWindow(); },
                 .sharesId = true});
}
