// The one-shot countdown: it fires once, on the first update that takes the time below zero, not at
// zero; a cancel or a fire disarms it; a start while armed begins again; the target is held while armed.
#include "battle/rules/EventClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class Counter : public engine::Object {
public:
    void onTime(engine::Object* object) {
        ++fired;
        sawObject = sawObject || object != nullptr;
        if (clock && restartWith > 0.0f) {
            const float again = restartWith;
            restartWith = 0.0f;
            clock->start(again, this, callfuncO_selector(Counter::onTime));
        }
    }
    int fired = 0;
    bool sawObject = false;
    EventClock* clock = nullptr;
    float restartWith = 0.0f;
};

engine::RefPtr<Counter> counter() {
    return engine::RefPtr<Counter>::adopt(new Counter());
}
} // namespace

TEST(EventClockTest, FiresOnceWhenTheTimeFallsBelowZero) {
    struct Case {
        float seconds;
        std::vector<float> steps;
        int firesAfterLast;
        bool activeAfterLast;
    } cases[] = {
        {1.0f, {0.5f, 0.5f}, 0, true},         // exactly zero left: not yet
        {1.0f, {0.5f, 0.5f, 0.01f}, 1, false}, // below zero
        {1.0f, {2.0f}, 1, false},              // one long frame
        {1.0f, {2.0f, 5.0f, 5.0f}, 1, false},  // disarmed after firing
        {0.0f, {0.0f}, 0, true},
        {0.0f, {0.001f}, 1, false},
        {-1.0f, {0.0f}, 1, false}, // already below zero: the first update fires
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " over " << c.steps.size() << " steps");
        auto target = counter();
        EventClock clock;
        clock.start(c.seconds, target, callfuncO_selector(Counter::onTime));
        EXPECT_TRUE(clock.isActive());
        for (float dt : c.steps)
            clock.update(dt);
        EXPECT_EQ(target->fired, c.firesAfterLast);
        EXPECT_EQ(clock.isActive(), c.activeAfterLast);
        EXPECT_FALSE(target->sawObject);
    }
}

TEST(EventClockTest, ACancelledOrUnarmedClockNeverFires) {
    auto target = counter();
    EventClock idle;
    idle.update(100.0f);
    EXPECT_FALSE(idle.isActive());

    EventClock clock;
    clock.start(1.0f, target, callfuncO_selector(Counter::onTime));
    clock.update(0.6f);
    clock.cancel();
    clock.update(10.0f);
    EXPECT_EQ(target->fired, 0);
    EXPECT_FALSE(clock.isActive());
    // Without a target or a callback it is not armed.
    clock.start(1.0f, nullptr, callfuncO_selector(Counter::onTime));
    EXPECT_FALSE(clock.isActive());
    clock.start(1.0f, target, nullptr);
    EXPECT_FALSE(clock.isActive());
    clock.update(5.0f);
    EXPECT_EQ(target->fired, 0);
}

TEST(EventClockTest, AStartWhileArmedBeginsAgainAndTheCallbackMayRearm) {
    auto target = counter();
    EventClock clock;
    clock.start(1.0f, target, callfuncO_selector(Counter::onTime));
    clock.update(0.9f);
    clock.start(1.0f, target, callfuncO_selector(Counter::onTime));
    clock.update(0.9f);
    EXPECT_EQ(target->fired, 0);
    EXPECT_FLOAT_EQ(clock.getRemaining(), 0.1f);
    // Firing disarms before the call, so a callback that starts the clock again leaves it armed.
    target->clock = &clock;
    target->restartWith = 2.0f;
    clock.update(0.2f);
    EXPECT_EQ(target->fired, 1);
    EXPECT_TRUE(clock.isActive());
    clock.update(2.5f);
    EXPECT_EQ(target->fired, 2);
    EXPECT_FALSE(clock.isActive());
}

TEST(EventClockTest, TheTargetIsHeldOnlyWhileArmed) {
    engine::WeakPtr<Counter> gone;
    EventClock clock;
    {
        auto target = counter();
        gone = target.get();
        clock.start(1.0f, target, callfuncO_selector(Counter::onTime));
    }
    ASSERT_NE(gone.get(), nullptr); // the armed clock holds it
    clock.update(2.0f);             // fires on a live target, then lets it go
    EXPECT_EQ(gone.get(), nullptr);
    {
        auto target = counter();
        gone = target.get();
        clock.start(1.0f, target, callfuncO_selector(Counter::onTime));
    }
    clock.cancel();
    EXPECT_EQ(gone.get(), nullptr);
}
