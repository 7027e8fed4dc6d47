// The recharge order: the platform's order number, then the SDK's payment.
#include "bridge/ProductManager.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "login/QuickSdkController.h"
#include "net/base/CJsonReader.h"
#include "platform/QuickSdk.h"
#include "support/PlatformLoginTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Sets up two products and a channel account, and empties the shared SDK object before and after
// each test, so that pays() counts the payments of the current test alone.
class RechargeOrderTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        platform::QuickSdk::resetForTests();
        // The table's keys start at 1 while CreateOrder() takes positions from 0. Position 0
        // therefore pays for entry 1, gold60, and position 1 for entry 2, gold300.
        Singleton<ProductManager>::instance()->getProductInfFromServer(dynamic_cast<Dictionary*>(
            CJsonReader::CJsonToObject(R"({"RechargeConfig": {"1": {"ProductId": "gold60", "Cash": "12.5"},
                                                             "2": {"ProductId": "gold300", "Cash": "30"}}})")));
        sdk()->setUserInfo("quid-9", "q", kChannelToken);
    }
    void TearDown() override {
        platform::QuickSdk::resetForTests();
        PlatformLoginTest::TearDown();
    }
    QuickSdkController* sdk() { return Singleton<QuickSdkController>::instance(); }
    // Refers to the SDK's last order and not to a copy for each payment, so it should be read
    // after the payment in question and before the next.
    const platform::OrderInfo& paid() { return platform::QuickSdk::shared()->lastOrder(); }
    int pays() {
        int n = 0;
        // The list holds other requests too, such as role reports, so the payments are picked out
        // by name.
        for (const auto& r : platform::QuickSdk::shared()->requests())
            n += r == "pay" ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(RechargeOrderTest, TheFirstCellOrdersPosition0AndPaysForIndex1) {
    // True means that the order request was accepted for sending. The payment follows once the
    // platform's reply has been handled, hence the wait before pays() is read.
    ASSERT_TRUE(sdk()->CreateOrder(0));
    ASSERT_TRUE(waitCalls("RechargeUI.CreateOrder", 1));
    // The platform gets the position as the product id, whereas the SDK below gets the product's
    // name from the table. The cash goes to the platform as a text with six decimals.
    EXPECT_EQ(lastParam("ProductId"), "0");
    EXPECT_EQ(lastParam("Cash"), "12.500000");
    EXPECT_EQ(lastParam("AccountId"), "quid-9");
    EXPECT_EQ(lastParam("Channel"), "4");
    EXPECT_EQ(lastParam("Isltl"), "0");
    ASSERT_EQ(pays(), 1);
    EXPECT_EQ(paid().getGoodsID(), "gold60");
    EXPECT_EQ(paid().getCpOrderID(), "ORD-1001");
    // An exact comparison is sound here, because 12.5 has an exact binary form.
    EXPECT_EQ(paid().getPrice(), 12.5);
    EXPECT_EQ(paid().getAmount(), 12.5);
    EXPECT_EQ(paid().getCount(), 1);
    EXPECT_EQ(paid().getGoodsDesc(), "");
    EXPECT_EQ(paid().getExtrasParams(), "nothing");
    EXPECT_EQ(paid().getCallbackUrl(), "http://127.0.0.1:" + std::to_string(http.port()) +
                                           "/kw_platform/interface/Notify/payQuickSDK.php");
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("OrdersNum", ""), "ORD-1001");
}

TEST_F(RechargeOrderTest, APositionWithoutAProductSendsNothing) {
    // One below the first position, one just past the last of the two products, and one far
    // outside.
    for (int position : {-1, 2, 1000}) {
        EXPECT_FALSE(sdk()->CreateOrder(position)) << position;
    }
    EXPECT_TRUE(settle());
    EXPECT_EQ(platform->calls().size(), 0u);
    EXPECT_EQ(pays(), 0);
}

struct OrderCase {
    const char* name;
    int flag;
    const char* number;
    const char* prefix;
    bool pays;
};

class RechargeReplyTest : public RechargeOrderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RechargeReplyTest, PaysOnlyForAConfirmedNumberedOrder) {
    const OrderCase& c = GetParam();
    platform->setOrder(c.flag, c.number);
    platform->setPrefix(c.prefix);
    ASSERT_TRUE(sdk()->CreateOrder(1));
    ASSERT_TRUE(waitCalls("RechargeUI.CreateOrder", 1));
    EXPECT_EQ(pays(), c.pays ? 1 : 0);
    // The default differs from an empty text, so a refused order shows that the key was never
    // written, even in the case where the platform sent an empty number.
    EXPECT_EQ(UserDefault::sharedUserDefault()->getStringForKey("OrdersNum", "none"),
              c.pays ? c.number : "none");
    if (c.pays) {
        EXPECT_EQ(paid().getGoodsID(), "gold300");
    }
}

// An order is confirmed by flag 1 alone in these cases: 10000, the flag of a successful login,
// does not pay. Flag 1 without a number does not pay either. The two prefixes show that a line
// break, or a byte order mark and a notice, ahead of the reply do not stop a payment.
INSTANTIATE_TEST_SUITE_P(Replies, RechargeReplyTest,
                         ::testing::Values(OrderCase{"ok", 1, "ORD-7", "", true},
                                           OrderCase{"crlf", 1, "ORD-8", "\r\n", true},
                                           OrderCase{"bomNotice", 1, "ORD-9", "\xEF\xBB\xBFnotice\n", true},
                                           OrderCase{"flag0", 0, "ORD-7", "", false},
                                           OrderCase{"flag10000", 10000, "ORD-7", "", false},
                                           OrderCase{"noNumber", 1, "", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RechargeOrderTest, NoReplyObjectNoPayment) {
    http.serve(PlatformPeer::kPath, "Service unavailable");
    ASSERT_TRUE(sdk()->CreateOrder(0));
    // Waits until the request has arrived and no HTTP work is left, so the missing payment cannot
    // be a reply that is merely still on its way.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return http.requestCount(PlatformPeer::kPath) == 1 && HttpClient::getInstance()->pending() == 0;
    }));
    EXPECT_EQ(pays(), 0);
}

// The order goes on with the product's price as written in the recharge table, never cut to a few
// digits, and with the role filled exactly as a role report fills it.
TEST_F(RechargeOrderTest, TheOrderCarriesThePriceWholeAndTheRoleOfARoleReport) {
    // Loads a new table in place of the fixture's. Its prices are ones that shortened output would
    // spoil: with six significant digits, 12345.67 would turn into 12345.7.
    Singleton<ProductManager>::instance()->getProductInfFromServer(dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObject(R"({"RechargeConfig": {"1": {"ProductId": "p1", "Cash": "12345.67"},
                                                         "2": {"ProductId": "p2", "Cash": "1000000"},
                                                         "3": {"ProductId": "p3", "Cash": "0.1"}}})")));
    PlayerInfo* player = ::player();
    player->SetID(812);
    player->setNickName("Peer Lord");
    player->setSerVerId(7);
    player->setLevel(30);
    player->setGold(4500);
    player->setVipLevel(5);
    Singleton<GameController>::instance()->setCurServerName("Peer Server One");
    struct Case {
        int position;
        const char* goods;
        double price;
    };
    for (const Case& c : {Case{0, "p1", 12345.67}, Case{1, "p2", 1000000.0}, Case{2, "p3", 0.1}}) {
        // Starts the payment directly, without asking the platform for an order, so the test makes
        // up the order number itself.
        sdk()->payOrderInfo(c.position, "ORD-" + std::to_string(c.position));
        EXPECT_EQ(paid().getGoodsID(), c.goods);
        EXPECT_EQ(paid().getPrice(), c.price) << c.goods;
        EXPECT_EQ(paid().getAmount(), c.price) << c.goods;
        EXPECT_EQ(paid().getCpOrderID(), "ORD-" + std::to_string(c.position));
    }
    ASSERT_EQ(pays(), 3);
    // Taken as a copy, so the role report sent below cannot change the record it is compared with.
    const platform::GameRoleInfo payRole = platform::QuickSdk::shared()->lastPayRole();
    EXPECT_EQ(payRole.getServerID(), "7");
    EXPECT_EQ(payRole.getServerName(), "Peer Server One");
    EXPECT_EQ(payRole.getGameRoleName(), "Peer Lord");
    EXPECT_EQ(payRole.getGameRoleID(), "812");
    EXPECT_EQ(payRole.getGameBalance(), "4500");
    EXPECT_EQ(payRole.getVipLevel(), "5");
    EXPECT_EQ(payRole.getGameUserLevel(), "30");
    EXPECT_EQ(payRole.getPartyName(), "");
    EXPECT_EQ(payRole.getRoleCreateTime(), "");
    // A role report now carries the same record.
    sdk()->updateRoleInfo(false);
    EXPECT_TRUE(platform::QuickSdk::shared()->lastRole() == payRole);
}
