#include "shop/SuperMarket.h"

#include "engine/Log.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

SuperMarket::SuperMarket(int kind) : m_kind(kind) {
    // The framed panel size until the page's layout joins.
    setContentSize(engine::Size(800, 480));
}

bool SuperMarket::showRechargeWindow() {
    if (panels()->open(ViewIds::kResourcePurchase, {.panel = "recharge window"})) return true;
    engine::log("SuperMarket: the recharge window cannot be built");
    return false;
}
