// The recharge page: its product list and the order a touched card starts through the platform peer.
#include "shop/SuperGridCell.h"
#include "shop/SuperMarket.h"

#include "bridge/ProductManager.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Value.h"
#include "login/QuickSdkController.h"
#include "net/base/CJsonReader.h"
#include "platform/QuickSdk.h"
#include "support/PlatformLoginTest.h"
#include "ui/LoadingView.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RechargePageTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        platform::QuickSdk::resetForTests();
        // Two products for the four rows of the shop table's "Gold" section.
        Singleton<ProductManager>::instance()->getProductInfFromServer(
            dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
                R"({"RechargeConfig": {"1": {"ProductId": "gold60", "Cash": "6", "Coin": "60"},
                                                             "2": {"ProductId": "gold300", "Cash": "30", "Coin": "300"}}})")));
        Singleton<QuickSdkController>::instance()->setUserInfo("quid-9", "q", kChannelToken);
        page = RefPtr<SuperMarket>::adopt(new SuperMarket(SuperMarket::kRechargeKind));
    }
    void TearDown() override {
        page = nullptr;
        platform::QuickSdk::resetForTests();
        PlatformLoginTest::TearDown();
    }
    void touch(int index) { page->clickEvent(Integer::create(index)); }
    RefPtr<SuperMarket> page;
};

TEST_F(RechargePageTest, ThePageListsItsRowsAtOnceAndACardWithoutAProductTakesNoTouch) {
    ASSERT_NE(page->getTable(), nullptr);
    EXPECT_EQ(page->getGoodsCount(), 4);
    EXPECT_EQ(page->getTable()->getRowNumber(), 2);
    EXPECT_FALSE(page->getTable()->getIsScroll());
    ASSERT_EQ(page->getCells()->count(), 4u);
    for (unsigned int i = 0; i < 4; ++i) {
        auto* card = dynamic_cast<SuperGridCell*>(page->getCells()->objectAtIndex(i));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getNoTouch(), card->getBtnTag() < 2 ? 0 : 1) << card->getBtnTag();
    }
}

TEST_F(RechargePageTest, ATouchedCardOrdersItsOwnProductUnlessARequestIsUnderWay) {
    touch(1);
    ASSERT_TRUE(waitCalls("RechargeUI.CreateOrder", 1));
    EXPECT_EQ(page->getGoodsIndex(), 1);
    EXPECT_EQ(lastParam("Cash"), "30.000000");
    // No product behind the card, or the spinner up: no order.
    touch(3);
    Singleton<LoadingView>::instance()->showLoading();
    touch(0);
    Singleton<LoadingView>::instance()->closeLoading();
    EXPECT_TRUE(settle());
    EXPECT_EQ(platform->calls().size(), 1u);
    EXPECT_EQ(page->getGoodsIndex(), 1);
}

} // namespace
