/*
 * Steps a Scheduler by hand and checks which callbacks ran, in which pass and with what dt. The
 * tests schedule methods of Ticker objects; a call appends an entry to the fixture's log, stamped
 * with the fixture's pass counter, and then runs an optional hook through which a test can change
 * the scheduler in the middle of a pass. The expected lists rest on one difference: an update
 * callback already runs in its first pass, while a timer uses its first pass only to start its
 * clock. Timing rules sit in a table; single tests cover order, pausing, removal and object
 * lifetime.
 */
#include "engine/Scheduler.h"

#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One logged callback: the pass it ran in, counted from 0, the ticker's name and method joined by
// a dot, as in "t.a", and the dt it was handed, which already includes the time scale.
struct Call {
    int pass;
    std::string what;
    float dt;
};

// A target that records every call into a shared log; hooks let a call act on the scheduler.
struct Ticker : Object {
    std::string name;
    // This pointer and the next lead into the fixture, so a ticker must not be called once the
    // fixture is gone. The pass is read through its pointer at each call, since a number copied at
    // construction would stay at its old value.
    std::vector<Call>* calls;
    const int* pass;
    // An empty hook is skipped. The tests fill these with lambdas that capture locals by
    // reference, so the scheduler may be updated only while those locals are alive.
    std::function<void()> onA, onB, onUpdate;

    Ticker(std::string n, std::vector<Call>* c, const int* p) : name(std::move(n)), calls(c), pass(p) {}
    void a(float dt) { record("a", dt, onA); }
    void b(float dt) { record("b", dt, onB); }
    void upd(float dt) { record("update", dt, onUpdate); }
    // Logs before it runs the hook, so a call stands in the log ahead of whatever its hook causes,
    // and a hook that renames the ticker cannot alter the entry already written.
    void record(const char* what, float dt, const std::function<void()>& hook) {
        calls->push_back({*pass, name + "." + what, dt});
        if (hook) hook();
    }
};

class SchedulerTest : public EngineTest {
protected:
    RefPtr<Scheduler> scheduler = RefPtr<Scheduler>::adopt(new Scheduler());
    std::vector<Call> calls;
    int pass = 0;

    RefPtr<Ticker> ticker(const std::string& name) {
        return RefPtr<Ticker>::adopt(new Ticker(name, &calls, &pass));
    }
    // The counter goes up only after update() has returned, so whatever is called during the first
    // update is logged as pass 0. It keeps counting over several run() calls in one test, and
    // clearing the log does not reset it.
    void run(int passes, float dt) {
        for (int i = 0; i < passes; ++i) {
            scheduler->update(dt);
            ++pass;
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.what);
        return out;
    }
    std::vector<int> passes() const {
        std::vector<int> out;
        for (const Call& c : calls)
            out.push_back(c.pass);
        return out;
    }
};

struct TimingCase {
    const char* label;
    float interval;
    // Calls to make after the first one: 0 gives a single call, 2 gives three, and kRepeatForever
    // sets no limit.
    unsigned int repeat;
    // A delay above 0 takes the place of the interval before the first call only. With delay 1,
    // interval 0.5 and steps of 0.25 the calls come in passes 4, 6 and 8, with dt 1.0, 0.5 and
    // 0.5. With delay 0 the first call waits for a whole interval.
    float delay;
    std::vector<float> dts;                      // one per pass
    std::vector<std::pair<int, float>> expected; // (pass, dt) of each call
};

class SchedulerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {};

// Runs one pass for each dt in the row and compares the whole log, so a call too many fails just
// as a missing one does. Rows go on past the last expected call where a timer has to fall silent.
TEST_P(SchedulerTimingTest, FiresOnThePassesOfTheTable) {
    const TimingCase& tc = GetParam();
    RefPtr<Ticker> t = ticker("t");
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), tc.interval, tc.repeat, tc.delay,
                                false);
    for (float dt : tc.dts)
        run(1, dt);
    // Must be an ASSERT: the loop below indexes both lists by the same number and would run past
    // the end of the shorter one.
    ASSERT_EQ(calls.size(), tc.expected.size()) << tc.label;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].pass, tc.expected[i].first) << tc.label << " call " << i;
        EXPECT_FLOAT_EQ(calls[i].dt, tc.expected[i].second) << tc.label << " call " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SchedulerTimingTest,
    ::testing::Values(
        // The first pass only starts the clock, so a one-shot with delay 0 fires in the second pass.
        TimingCase{"once, delay 0", 0, 0, 0, {0.25f, 0.25f, 0.25f, 0.25f}, {{1, 0.25f}}},
        TimingCase{"every pass", 0, kRepeatForever, 0, {0.125f, 0.25f, 0.5f}, {{1, 0.25f}, {2, 0.5f}}},
        TimingCase{"interval 1 in quarter steps",
                   1.0f,
                   kRepeatForever,
                   0,
                   std::vector<float>(9, 0.25f),
                   {{4, 1.0f}, {8, 1.0f}}},
        // dt is what accumulated, and the clock restarts from 0: no carry-over.
        TimingCase{
            "accumulated dt", 1.0f, kRepeatForever, 0, std::vector<float>(5, 0.75f), {{2, 1.5f}, {4, 1.5f}}},
        // A long frame gives one call, not one per interval.
        TimingCase{"no catch-up", 0.5f, kRepeatForever, 0, {2.0f, 2.0f, 2.0f}, {{1, 2.0f}, {2, 2.0f}}},
        TimingCase{"repeat 2 = three calls",
                   0,
                   2,
                   0,
                   std::vector<float>(6, 0.25f),
                   {{1, 0.25f}, {2, 0.25f}, {3, 0.25f}}},
        TimingCase{"delay, then interval",
                   0.5f,
                   kRepeatForever,
                   1.0f,
                   std::vector<float>(9, 0.25f),
                   {{4, 1.0f}, {6, 0.5f}, {8, 0.5f}}},
        TimingCase{"once after a delay", 0, 0, 0.5f, std::vector<float>(6, 0.25f), {{2, 0.5f}}},
        TimingCase{
            "repeat 1 with interval", 0.5f, 1, 0, std::vector<float>(8, 0.25f), {{2, 0.5f}, {4, 0.5f}}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(SchedulerTest, UpdatesFireFromTheirFirstPass) {
    RefPtr<Ticker> t = ticker("t");
    scheduler->scheduleUpdateForTarget(t.get(), schedule_selector(Ticker::upd), 0, false);
    run(2, 0.25f);
    EXPECT_EQ(passes(), (std::vector<int>{0, 1}));
}

// A second request for a selector that is already scheduled changes the running timer and does not
// add another, so the log shows one call each time.
TEST_F(SchedulerTest, ReschedulingChangesOnlyTheIntervalAndKeepsElapsedTime) {
    RefPtr<Ticker> t = ticker("t");
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 1.5f, false);
    run(3, 0.5f); // start, 0.5, 1.0
    // The same request again (a spinner asked twice) must not postpone the call.
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 1.5f, false);
    run(1, 0.5f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].pass, 3);
    EXPECT_FLOAT_EQ(calls[0].dt, 1.5f);

    // A shorter interval applies to the time already elapsed.
    run(1, 0.5f); // 0.5 of 1.5
    // The clock stands at 0.5 here. The next pass adds 0.25, and 0.75 is past the new interval of
    // 0.25, so the timer fires with the full 0.75. A restarted clock would have used that pass
    // only to start.
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 0.25f, false);
    run(1, 0.25f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].pass, 5);
    EXPECT_FLOAT_EQ(calls[1].dt, 0.75f);
}

// Removing the timer that is running must neither skip the next timer of the same target nor let
// the removed one run again: b still fires in pass 1, right after a, and alone in passes 2 and 3.
TEST_F(SchedulerTest, UnschedulingItselfInsideItsCallback) {
    RefPtr<Ticker> t = ticker("t");
    t->onA = [&] { scheduler->unscheduleSelector(schedule_selector(Ticker::a), t.get()); };
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::b), t.get(), 0, false);
    run(4, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"t.a", "t.b", "t.b", "t.b"}));
}

// Updates run before timers, so in pass 1 third has already been called when first.a removes its
// update, and that call stays in the log. second is still waiting for its turn in the same pass
// and must be skipped although its timer is due.
TEST_F(SchedulerTest, UnschedulingAnotherTargetInsideACallback) {
    RefPtr<Ticker> first = ticker("first"), second = ticker("second"), third = ticker("third");
    // first removes the one after it (not yet run this pass) and the update that already ran.
    first->onA = [&] {
        scheduler->unscheduleAllForTarget(second.get());
        scheduler->unscheduleUpdateForTarget(third.get());
    };
    scheduler->scheduleUpdateForTarget(third.get(), schedule_selector(Ticker::upd), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), first.get(), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), second.get(), 0, false);
    run(3, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"third.update", "third.update", "first.a", "first.a"}));
}

TEST_F(SchedulerTest, AddedDuringAPassIsFirstSeenInTheNext) {
    RefPtr<Ticker> t = ticker("t"), late = ticker("late");
    bool added = false;
    t->onA = [&] {
        // The hook runs on every call of t.a, but the additions must be made once, or each later
        // pass would repeat the requests.
        if (added) return;
        added = true;
        scheduler->scheduleSelector(schedule_selector(Ticker::a), late.get(), 0, false);
        scheduler->scheduleSelector(schedule_selector(Ticker::b), t.get(), 0, false);
        scheduler->scheduleUpdateForTarget(late.get(), schedule_selector(Ticker::upd), -1, false);
    };
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 0, false);
    run(4, 0.25f);
    // Pass 1 adds them; pass 2 runs the update and starts the timers' clocks; pass 3 fires them.
    std::vector<std::string> expected{"t.a", "late.update", "t.a", "late.update", "t.a", "t.b", "late.a"};
    // In pass 3 t.b comes before late.a although late.a was scheduled first: timers are grouped by
    // target, and t was known to the scheduler before late.
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(passes(), (std::vector<int>{1, 2, 2, 3, 3, 3, 3}));
}

// The callback asks for the same selector while its own one-shot is on its last call. The request
// must produce a new timer and not be lost with the one that is finishing. Pass 0 starts the
// clock, pass 1 fires and schedules, pass 2 starts the new clock, pass 3 fires, and so on; the
// timer made in pass 5 has only started when the run ends.
TEST_F(SchedulerTest, AOneShotThatSchedulesItselfAgainGetsAFreshTimer) {
    RefPtr<Ticker> t = ticker("t");
    t->onA = [&] { scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 0, 0, 0, false); };
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 0, 0, 0, false);
    run(7, 0.25f);
    // Each new one-shot starts its clock in the pass after it was made, then fires.
    EXPECT_EQ(passes(), (std::vector<int>{1, 3, 5}));
}

// Lower priorities run first, and equal ones in the order they were scheduled, so u1 comes before
// u4. Timers follow the updates whatever was scheduled first, and t1.b runs before t2.a because a
// target's timers run together.
TEST_F(SchedulerTest, PassOrderUpdatesByPriorityThenTimersByTarget) {
    RefPtr<Ticker> t1 = ticker("t1"), t2 = ticker("t2"), u1 = ticker("u1"), u2 = ticker("u2"),
                   u3 = ticker("u3"), u4 = ticker("u4");
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t1.get(), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t2.get(), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::b), t1.get(), 0, false);
    scheduler->scheduleUpdateForTarget(u1.get(), schedule_selector(Ticker::upd), 0, false);
    scheduler->scheduleUpdateForTarget(u2.get(), schedule_selector(Ticker::upd), 5, false);
    scheduler->scheduleUpdateForTarget(u3.get(), schedule_selector(Ticker::upd), -3, false);
    scheduler->scheduleUpdateForTarget(u4.get(), schedule_selector(Ticker::upd), 0, false);
    run(2, 0.25f);
    std::vector<std::string> expected{"u3.update", "u1.update", "u4.update", "u2.update", // pass 0
                                      "u3.update", "u1.update", "u4.update", "u2.update", // pass 1
                                      "t1.a",      "t1.b",      "t2.a"};
    EXPECT_EQ(names(), expected);
}

// A target's place is set when it gets its first timer and is lost only when it has none left.
// Swapping one timer for another without a gap therefore keeps the order.
TEST_F(SchedulerTest, ATargetKeepsItsPlaceWhileItHasTimers) {
    RefPtr<Ticker> t1 = ticker("t1"), t2 = ticker("t2");
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t1.get(), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t2.get(), 0, false);
    // t1 gets a new timer while its first is still there, then loses the first: it stays first.
    scheduler->scheduleSelector(schedule_selector(Ticker::b), t1.get(), 0, false);
    scheduler->unscheduleSelector(schedule_selector(Ticker::a), t1.get());
    run(2, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"t1.b", "t2.a"}));
    // With all its timers gone it starts again at the end.
    calls.clear();
    // t2 is already running while t1's new timer still has to start its clock, so the first of the
    // two passes logs t2.a alone.
    scheduler->unscheduleAllForTarget(t1.get());
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t1.get(), 0, false);
    run(2, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"t2.a", "t2.a", "t1.a"}));
}

// Each pass of 0.25 counts as 0.5. The update runs in all three passes and the timer reaches its
// interval of 1 in pass 2, after that pass's update, which makes it the fourth entry.
TEST_F(SchedulerTest, TimeScaleMultipliesEveryDt) {
    RefPtr<Ticker> t = ticker("t");
    scheduler->setTimeScale(2.0f);
    EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 2.0f);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 1.0f, false);
    scheduler->scheduleUpdateForTarget(t.get(), schedule_selector(Ticker::upd), 0, false);
    run(3, 0.25f); // timer: start, 0.5, 1.0
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FLOAT_EQ(calls[0].dt, 0.5f);
    EXPECT_EQ(calls[3].what, "t.a");
    EXPECT_EQ(calls[3].pass, 2);
    EXPECT_FLOAT_EQ(calls[3].dt, 1.0f);
}

TEST_F(SchedulerTest, TimersOfADestroyedTargetAreDropped) {
    RefPtr<Ticker> survivor = ticker("survivor");
    // Held by a bare pointer so that the release() below gives up the only reference the test has.
    // The weak pointer then shows that scheduling did not keep the object alive.
    auto* doomed = new Ticker("doomed", &calls, &pass);
    WeakPtr<Ticker> watch(doomed);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), doomed, 0, false);
    scheduler->scheduleUpdateForTarget(doomed, schedule_selector(Ticker::upd), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), survivor.get(), 0, false);
    run(2, 0.25f);
    doomed->release();
    EXPECT_FALSE(watch);
    // A new object may take the same address; it must not inherit the dead one's timers.
    RefPtr<Ticker> newcomer = ticker("newcomer");
    calls.clear();
    run(2, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"survivor.a", "survivor.a"}));
}

// The scheduler keeps its target alive for the length of a call, though not between calls. Without
// that, the hook would be destroyed while it runs, since it is a member of the object it releases.
TEST_F(SchedulerTest, ATargetDestroyedByItsOwnCallbackIsHeldUntilTheCallReturns) {
    auto* panel = new Ticker("panel", &calls, &pass);
    WeakPtr<Ticker> watch(panel);
    // The tick closes its own panel (drops the last reference) and still reads its fields.
    panel->onA = [&] {
        Ticker* self = watch.get();
        self->release();
        ASSERT_TRUE(watch);
        // Writes to the object after the test's reference is gone, which is valid only because the
        // scheduler still holds it.
        self->name = "closed";
    };
    scheduler->scheduleSelector(schedule_selector(Ticker::a), panel, 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::b), panel, 0, false);
    run(3, 0.25f);
    EXPECT_FALSE(watch);
    // Timer b was due in the same pass but must not run, because its target dies as soon as the
    // call to a returns.
    EXPECT_EQ(names(), (std::vector<std::string>{"panel.a"}));
}

// The timer stands at 0.5 when it is paused. The ten paused passes would add 2.5 if they counted;
// after resuming, 0.25 twice brings the clock to exactly 1.0.
TEST_F(SchedulerTest, PausedTargetsNeitherRunNorAccumulate) {
    RefPtr<Ticker> t = ticker("t");
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 1.0f, false);
    scheduler->scheduleUpdateForTarget(t.get(), schedule_selector(Ticker::upd), 0, false);
    run(3, 0.25f); // timer: start, 0.25, 0.5
    scheduler->pauseTarget(t.get());
    EXPECT_TRUE(scheduler->isTargetPaused(t.get()));
    calls.clear();
    run(10, 0.25f);
    EXPECT_TRUE(calls.empty());
    scheduler->resumeTarget(t.get());
    EXPECT_FALSE(scheduler->isTargetPaused(t.get()));
    run(2, 0.25f); // 0.75, 1.0
    EXPECT_EQ(names(), (std::vector<std::string>{"t.update", "t.update", "t.a"}));
    EXPECT_FLOAT_EQ(calls.back().dt, 1.0f);
}

// The paused argument counts only for a target the scheduler does not know yet. The first call
// makes t paused, so the false in the next two is ignored. Resuming t wakes all of its entries and
// leaves other paused, and the timers start their clocks only then, so they fire in the second
// pass after it.
TEST_F(SchedulerTest, ANewEntryTakesTheKnownTargetsPausedState) {
    RefPtr<Ticker> t = ticker("t"), other = ticker("other");
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 0, true);
    scheduler->scheduleSelector(schedule_selector(Ticker::b), t.get(), 0, false);
    scheduler->scheduleUpdateForTarget(t.get(), schedule_selector(Ticker::upd), 0, false);
    scheduler->scheduleSelector(schedule_selector(Ticker::a), other.get(), 0, true);
    run(3, 0.25f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(scheduler->isTargetPaused(t.get()));
    EXPECT_FALSE(scheduler->isTargetPaused(ticker("unknown").get()));
    scheduler->resumeTarget(t.get());
    run(2, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"t.update", "t.update", "t.a", "t.b"}));
}

// unscheduleAll() is called from inside a timer callback, so the pass must end cleanly with its
// entries gone; the two passes after it log nothing.
TEST_F(SchedulerTest, UnscheduleAllStopsEverything) {
    RefPtr<Ticker> t = ticker("t"), u = ticker("u");
    scheduler->scheduleSelector(schedule_selector(Ticker::a), t.get(), 0, false);
    scheduler->scheduleUpdateForTarget(u.get(), schedule_selector(Ticker::upd), 0, false);
    t->onA = [&] { scheduler->unscheduleAll(); };
    run(4, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"u.update", "u.update", "t.a"}));
    // Scheduling works again afterwards.
    scheduler->scheduleUpdateForTarget(u.get(), schedule_selector(Ticker::upd), 0, false);
    run(1, 0.25f);
    EXPECT_EQ(calls.size(), 4u);
}

// The second request differs in both selector and priority. Had it replaced the first, the log
// would show t.a; had it been added, both calls would appear.
TEST_F(SchedulerTest, ASecondUpdateRequestIsIgnored) {
    RefPtr<Ticker> t = ticker("t");
    scheduler->scheduleUpdateForTarget(t.get(), schedule_selector(Ticker::upd), 0, false);
    scheduler->scheduleUpdateForTarget(t.get(), schedule_selector(Ticker::a), -5, false);
    run(1, 0.25f);
    EXPECT_EQ(names(), (std::vector<std::string>{"t.update"}));
}

// Three calls get a null argument and two assertions are announced. The passes afterwards show
// that the refused requests left nothing behind to run.
TEST_F(SchedulerTest, NullArgumentsAreRefused) {
    expectAssertions(2);
    scheduler->scheduleSelector(nullptr, ticker("t").get(), 0, false);
    scheduler->scheduleUpdateForTarget(nullptr, schedule_selector(Ticker::upd), 0, false);
    scheduler->unscheduleAllForTarget(nullptr);
    run(2, 0.25f);
    EXPECT_TRUE(calls.empty());
}

} // namespace
