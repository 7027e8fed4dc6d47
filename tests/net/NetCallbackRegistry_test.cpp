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

} // namespace
