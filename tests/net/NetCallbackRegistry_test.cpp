// The reply callbacks of a connection: which keys a target waits on.
#include "net/NetCallbackRegistry.h"

#include "support/NetTest.h"

#include <gtest/gtest.h>

namespace {

TEST(NetCallbackRegistryTest, OnlyAKeyWithALiveTargetAndASelectorIsAwaited) {
    NetCallbackRegistry registry;
    const engine::SEL_CallFuncO selector = callfuncO_selector(ReplyProbe::onReply);
    auto probe = engine::RefPtr<ReplyProbe>::adopt(new ReplyProbe());
    auto gone = engine::RefPtr<ReplyProbe>::adopt(new ReplyProbe());
    registry.addCallBack(probe.get(), selector, nullptr, "1_1");
    registry.addCallBack(nullptr, nullptr, nullptr, "93004_2"); // sent with no one to answer
    registry.addCallBack(probe.get(), nullptr, nullptr, "3_3");
    registry.addCallBack(gone.get(), selector, nullptr, "4_4");
    EXPECT_EQ(registry.size(), 4u);
    EXPECT_EQ(registry.awaitedCount(), 2u);
    gone.reset(); // a destroyed target waits for nothing
    EXPECT_EQ(registry.awaitedCount(), 1u);
    registry.removeCallBack("1_1");
    EXPECT_EQ(registry.awaitedCount(), 0u);
    EXPECT_EQ(registry.size(), 3u);
}

// A request's custom data: kept with a reference under its key, readable until removed on its own or
// with the key's callback, and never shared between keys.
TEST(NetCallbackRegistryTest, CustomDataIsHeldPerKeyUntilRemoved) {
    NetCallbackRegistry registry;
    const engine::SEL_CallFuncO selector = callfuncO_selector(ReplyProbe::onReply);
    auto probe = engine::RefPtr<ReplyProbe>::adopt(new ReplyProbe());
    auto data = engine::RefPtr<engine::Object>::adopt(new engine::Object());
    auto other = engine::RefPtr<engine::Object>::adopt(new engine::Object());
    registry.addCallBack(probe.get(), selector, data.get(), "10_1");
    registry.addCallBack(probe.get(), selector, other.get(), "11_2");
    registry.addCallBack(probe.get(), selector, nullptr, "12_3");
    EXPECT_EQ(data->retainCount(), 2u); // the registry holds its own reference
    EXPECT_EQ(registry.getCallBackData("10_1"), data.get());
    EXPECT_EQ(registry.getCallBackData("11_2"), other.get());
    EXPECT_EQ(registry.getCallBackData("12_3"), nullptr);
    EXPECT_EQ(registry.getCallBackData("99_9"), nullptr);

    registry.removeCallBackData("10_1"); // the data goes, the callback stays
    EXPECT_EQ(registry.getCallBackData("10_1"), nullptr);
    EXPECT_EQ(data->retainCount(), 1u);
    EXPECT_EQ(registry.getCallBack("10_1"), selector);
    EXPECT_EQ(registry.getCallBackTarget("10_1"), probe.get());
    EXPECT_EQ(registry.getCallBackData("11_2"), other.get());

    registry.removeCallBack("11_2"); // forgetting a key forgets its data too
    EXPECT_EQ(registry.getCallBackData("11_2"), nullptr);
    EXPECT_EQ(other->retainCount(), 1u);
    registry.removeCallBackData("99_9"); // an unknown key changes nothing
    EXPECT_EQ(registry.size(), 2u);
}

} // namespace
