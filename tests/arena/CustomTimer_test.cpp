// The leaderboards' shared refresh relay: calls in registration order once a tick, a 0.001 s interval
// firing once a frame, a stop that ends only its caller's registrations, and targets held weakly.
#include "arena/base/CustomTimer.h"

#include "engine/Create.h"
#include "engine/Node.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Null outside a running test: SetUp points it at the fixture's own list and TearDown clears it,
// so a late tick records nothing instead of writing to a destroyed vector.
std::vector<std::string>* g_calls = nullptr;

class Caller : public Node {
public:
    static Caller* create(const char* name) {
        auto* c = new Caller();
        c->name = name;
        // The creation reference goes to the pool, so a test that steps frames must hold the
        // caller in a RefPtr or lose it at the next drain.
        c->autorelease();
        return c;
    }
    void tick(Object* sender) {
        if (g_calls) g_calls->push_back(name);
        lastSender = sender;
        if (stopsAll) Singleton<CustomTimer>::instance()->stopUpdate();
    }
    std::string name;
    Object* lastSender = nullptr;
    bool stopsAll = false;
};

class CustomTimerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        // Cleared before the base teardown, so a callback that fires during it is not recorded.
        g_calls = nullptr;
        EngineTest::TearDown();
    }
    CustomTimer* timer() { return Singleton<CustomTimer>::instance(); }
    // The schedule's first pass only starts its clock; then it fires every frame.
    void frames(int n) { stepFrames(n, 1.0f / 60); }
    // Void because a fatal gtest assertion returns from the function it stands in.
    void started() {
        frames(1);
        ASSERT_TRUE(calls.empty());
    }
    std::vector<std::string> calls;
};
} // namespace

TEST_F(CustomTimerTest, EachTickCallsEveryRegistrationInOrderATargetTwiceTwice) {
    RefPtr<Caller> a(Caller::create("a")), b(Caller::create("b"));
    timer()->addTarGet(a.get(), callfuncO_selector(Caller::tick), 0.001f);
    timer()->addTarGet(b.get(), callfuncO_selector(Caller::tick), 0.001f);
    timer()->addTarGet(a.get(), callfuncO_selector(Caller::tick), 0.001f);
    started();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(a->lastSender, timer());
}

TEST_F(CustomTimerTest, AThousandthOfASecondFiresOnceAFrame) {
    RefPtr<Caller> a(Caller::create("a"));
    timer()->addTarGet(a.get(), callfuncO_selector(Caller::tick), 0.001f);
    started();
    // A frame of about 16.7 ms spans some sixteen intervals of 0.001 s, yet five frames give five
    // calls: missed intervals are not made up.
    frames(5);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(CustomTimerTest, StoppingEndsOnlyTheCallersRegistrations) {
    RefPtr<Caller> a(Caller::create("a")), b(Caller::create("b"));
    timer()->addTarGet(a.get(), callfuncO_selector(Caller::tick), 0.001f);
    timer()->addTarGet(b.get(), callfuncO_selector(Caller::tick), 0.001f);
    timer()->addTarGet(a.get(), callfuncO_selector(Caller::tick), 0.001f);
    // Of a, b, a both entries for "a" go, so two frames record b, b.
    timer()->stopUpdate(a.get());
    started();
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "b"}));
    timer()->stopUpdate(b.get());
    // Removing the last registration also ends the schedule, without waiting for another tick.
    EXPECT_FALSE(timer()->isScheduled());
    frames(1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CustomTimerTest, AGoneTargetIsNeverCalledAndTheOthersGoOn) {
    RefPtr<Caller> b(Caller::create("b"));
    {
        // The inner scope drops the test's reference, leaving "a" to the autorelease pool until
        // the first frame.
        RefPtr<Caller> a(Caller::create("a"));
        timer()->addTarGet(a.get(), callfuncO_selector(Caller::tick), 0.001f);
        timer()->addTarGet(b.get(), callfuncO_selector(Caller::tick), 0.001f);
    }
    started(); // the pool drains "a" here
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "b"}));
    // The count falls from 2 to 1, so the dead entry is removed and not merely skipped.
    EXPECT_EQ(timer()->registrations(), 1u);
}

TEST_F(CustomTimerTest, ANullTargetStartsTheScheduleButRegistersNothing) {
    timer()->stopUpdate(); // nothing to stop: harmless
    EXPECT_FALSE(timer()->isScheduled());
    timer()->addTarGet(nullptr, callfuncO_selector(Caller::tick), 0.001f);
    EXPECT_TRUE(timer()->isScheduled());
    EXPECT_EQ(timer()->registrations(), 0u);
    frames(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CustomTimerTest, ACallbackThatStopsEverythingEndsThatTicksCalls) {
    RefPtr<Caller> a(Caller::create("a")), b(Caller::create("b"));
    a->stopsAll = true;
    timer()->addTarGet(a.get(), callfuncO_selector(Caller::tick), 0.001f);
    timer()->addTarGet(b.get(), callfuncO_selector(Caller::tick), 0.001f);
    started();
    // The first frame shows that "b" loses its turn in the same tick; the second shows that
    // nothing stays scheduled.
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}
