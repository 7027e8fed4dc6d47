// The shop panels the resource purchase tabs hold: built as panels, reloaded on request.
#include "shop/BuyResource.h"
#include "shop/SuperShop.h"

#include "support/CoreTest.h"

#include <gtest/gtest.h>

namespace {

class ShopPanelsTest : public CoreTest {};

TEST_F(ShopPanelsTest, EachPanelKeepsItsKindAndCountsItsReloads) {
    engine::RefPtr<SuperShop> shop = engine::RefPtr<SuperShop>::adopt(new SuperShop(3));
    engine::RefPtr<BuyResource> resources = engine::RefPtr<BuyResource>::adopt(new BuyResource());
    EXPECT_EQ(shop->getKind(), 3);
    EXPECT_EQ(shop->getRefreshCount(), 0);
    shop->refresh();
    shop->refresh();
    resources->refresh();
    EXPECT_EQ(shop->getRefreshCount(), 2);
    EXPECT_EQ(resources->getRefreshCount(), 1);
    // Reloads are reached through a selector, as a tab calls them.
    engine::CallFuncO(resources.get(), callfuncO_selector(BuyResource::refresh)).invoke(nullptr);
    EXPECT_EQ(resources->getRefreshCount(), 2);
}

} // namespace
