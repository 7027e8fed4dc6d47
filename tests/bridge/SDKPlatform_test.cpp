// The SDK platform bridge's messages to the host's GameJNIController.
#include "bridge/DeploymentSettings.h"
#include "bridge/ProductManager.h"
#include "bridge/SDKPlatform.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "net/base/CJsonReader.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

using namespace engine;
using platform::AndroidHost;

namespace {
class SDKPlatformTest : public HostTest {
protected:
    // The messages sent so far, parsed.
    std::vector<Dictionary*> sent() {
        std::vector<Dictionary*> out;
        // Takes the first argument of each recorded call. A message that is not a JSON object
        // becomes a null entry, so a caller checks an entry before reading it.
        for (const auto& c : vm().callsTo("sdkPlatformOperate"))
            out.push_back(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(c.args.at(0).c_str())));
        return out;
    }
    void products() {
        auto* body = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
            R"({"RechargeConfig": {"1": {"ProductId": "p1", "ProductName": "gold", "Cash": "6", "Coin": "60"}}})"));
        // The list goes in by the same call as a login reply, which makes the product number 1 for
        // sdkPay.
        Singleton<ProductManager>::instance()->getProductInfFromServer(body);
    }
};
} // namespace

TEST_F(SDKPlatformTest, EachHookSendsItsType) {
    SDKPlatformAndroid bridge;
    // Building the object is what makes it the shared instance; no separate call registers it.
    EXPECT_EQ(SDKPlatform::instance(), &bridge);
    bridge.appFinishLaunching();
    bridge.appEnterBackground();
    bridge.appEnterForeground();
    bridge.appExitGame();
    bridge.appFinishFlash();
    bridge.sdkEnterLoginScene();
    bridge.sdkClickLoginScene();
    bridge.sdkRestartGame();
    bridge.sdkSwitchUser();
    bridge.sdkCheckAntiAddictionQuery();
    bridge.sdkRealNameRegister();
    bridge.sdkSubmitExtendData();
    bridge.sdkAnalysisData(nullptr);
    std::vector<std::string> types;
    for (Dictionary* d : sent()) {
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->count(), 1u);
        types.push_back(d->valueForKey("OptType")->getString());
    }
    // The thirteen calls leave eleven messages, so not every hook sends one. The types also have
    // gaps: 6, 9 and 12 are absent, and 12 is the payment's, tested on its own below.
    EXPECT_EQ(types, (std::vector<std::string>{"1", "2", "3", "4", "5", "7", "8", "10", "11", "13", "14"}));
}

TEST_F(SDKPlatformTest, EnterLoginSceneIsSilentOnPlatform6) {
    // The platform is set before the host is started, and the bridge is built last, so the bridge
    // meets a host that already has platform 6.
    config().sdk["PlatformID"] = "6";
    startHost();
    SDKPlatformAndroid bridge;
    bridge.sdkEnterLoginScene();
    EXPECT_TRUE(sent().empty());
}

TEST_F(SDKPlatformTest, PaymentCarriesTheTwelveFieldsAndDataOnlyWhenGiven) {
    // sdkPay is given only a product number and optional data. The product list, the order number
    // and the notify address set here are where the other fields of the message come from, so they
    // must be in place before the call.
    products();
    UserDefault::sharedUserDefault()->setStringForKey("OrdersNum", "ord-7");
    Singleton<GameController>::instance()->setPlatNotifyUrl("https://p/notify");
    SDKPlatformAndroid bridge;
    bridge.sdkPay(2, nullptr); // no such product: nothing
    EXPECT_TRUE(sent().empty());
    bridge.sdkPay(1, nullptr);
    Dictionary* extra = Dictionary::create();
    extra->setObject(String::create("v"), "k");
    bridge.sdkPay(1, extra);
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    Dictionary* d = messages[0];
    // Twelve payment fields and OptType make 13; Data is left out entirely when null is passed,
    // not sent empty.
    EXPECT_EQ(d->count(), 13u);
    EXPECT_EQ(d->valueForKey("OptType")->getString(), "12");
    // The product's Cash of "6" has become a number and is printed with six decimals, so the host
    // gets 6.000000 in both Money and Price.
    EXPECT_EQ(d->valueForKey("Money")->getString(), "6.000000");
    EXPECT_EQ(d->valueForKey("Price")->getString(), "6.000000");
    EXPECT_EQ(d->valueForKey("PaymentKey")->getString(), DeploymentSettings::paymentKey());
    // Equality alone would also hold if the settings and the message shared a malformed key, so
    // its form is checked separately.
    EXPECT_TRUE(DeploymentSettings::isPaymentKey(DeploymentSettings::paymentKey()));
    EXPECT_EQ(d->valueForKey("OrderId")->getString(), "ord-7");
    EXPECT_EQ(d->valueForKey("ProductName")->getString(), "gold");
    EXPECT_EQ(d->valueForKey("ProductId")->getString(), "p1");
    EXPECT_EQ(d->valueForKey("PlatNotifyUrl")->getString(), "https://p/notify");
    EXPECT_EQ(d->objectForKey("Data"), nullptr);
    // Extra data travels as an object nested in the message, so its keys can't collide with the
    // payment's own fields.
    auto* data = dynamic_cast<Dictionary*>(messages[1]->objectForKey("Data"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->valueForKey("k")->getString(), "v");
}

TEST_F(SDKPlatformTest, NetworkQueryReadsNoNetworkWhenTheMethodIsMissing) {
    struct Case {
        bool network;
        bool remove;
        bool answer;
    };
    // In the last case the host does have a network but its method is removed, so the false answer
    // can come only from the failed call. A missing method must read as no network and not as a
    // crash.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        config().network = c.network;
        startHost();
        if (c.remove) vm().removeMethod(AndroidHost::kGameJNIController, "ndkIsConnectNet");
        SDKPlatformAndroid bridge;
        EXPECT_EQ(bridge.isConnectNet(), c.answer);
    }
}

TEST_F(SDKPlatformTest, TheInstanceGoesWithItsObject) {
    {
        // The inner scope ends the bridge's life. Its destructor has to clear the shared pointer,
        // or later callers would reach an object that is gone from the stack.
        SDKPlatformAndroid bridge;
        EXPECT_TRUE(SDKPlatform::hasInstance());
    }
    EXPECT_FALSE(SDKPlatform::hasInstance());
}
