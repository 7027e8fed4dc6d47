// ShopPort: what the shared prompt asks of the shops above the ui layer: the two pages of the
// resource purchase tabs, the super shop's props (kind 3) and the resource purchase, each new with the
// caller holding its one reference, and their reload selectors.
//
// Answered by ShopPagesPort (shop/), installed by installGameHooks. The default (no shops): no
// pages, so the prompt opens nothing and logs it. Main thread only.
#pragma once

#include "engine/Callback.h"

class BaseView;

class ShopPort {
public:
    class Default;

    struct Page {
        BaseView* view = nullptr;
        engine::SEL_CallFuncO refresh = nullptr;
    };
    // False when there are no pages to give.
    virtual bool makeResourcePurchasePages(Page& props, Page& resources) = 0;

protected:
    ~ShopPort() = default;
};

class ShopPort::Default : public ShopPort {
public:
    bool makeResourcePurchasePages(Page&, Page&) override { return false; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installShopPort(ShopPort* port);
ShopPort& shopPort();
bool shopPortInstalled();
