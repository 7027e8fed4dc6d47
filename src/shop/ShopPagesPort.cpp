/*
 * Fills the caller's two page slots with new views and their refresh selectors, then returns true.
 */
#include "shop/ShopPagesPort.h"

#include "shop/BuyResource.h"
#include "shop/SuperShop.h"

bool ShopPagesPort::makeResourcePurchasePages(Page& props, Page& resources) {
    props = {new SuperShop(3), callfuncO_selector(SuperShop::refresh)};
    resources = {new BuyResource(), callfuncO_selector(BuyResource::refresh)};
    return true;
}
