/*
 * A one-second timer advances a server clock and calls registered pairs of target and selector,
 * while the tests supply the time by stepping frames. open() spends one frame on starting the
 * scheduler's clock and tick() then adds exactly one second, which makes counts and clock values
 * predictable. Panels record their calls in the shared list g_calls, cleared before each test, so
 * the order can be compared as well. Several tests destroy targets or the manager while
 * registrations exist or a tick is running.
 */
#include "core/base/TimerManager.h"

#include "core/base/TimeItem.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "support/CoreTest.h"

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using engine::Object;

namespace {

std::vector<std::string> g_calls;

struct Panel : Object {
    explicit Panel(std::string n) : name(std::move(n)) {}
    void countdown(Object* o) {
        g_calls.push_back(name + ":countdown");
        EXPECT_EQ(o, nullptr);
        // Runs after the call has been recorded, since an action may unregister or release this
        // very panel.
        if (action) action();
    }
    void refresh(Object*) { g_calls.push_back(name + ":refresh"); }
    std::string name;
    std::function<void()> action;
};

const auto kCountdown = callfuncO_selector(Panel::countdown);
const auto kRefresh = callfuncO_selector(Panel::refresh);

TimerManager* timer() {
    return Singleton<TimerManager>::instance();
}

class TimerManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_calls.clear();
    }
    void TearDown() override {
        m_panels.clear();
        CoreTest::TearDown();
    }
    Panel* make(const std::string& name) {
        // adopt takes over the reference that new creates, so the vector is the panel's only
        // owner.
        m_panels.push_back(engine::RefPtr<Panel>::adopt(new Panel(name)));
        return m_panels.back().get();
    }
    // Opens the timer and runs the frame in which the scheduler first sees it (it only starts its clock).
    void open() {
        timer()->openTimer();
        // 0.25 is exact in binary, so four such frames add up to precisely one second and the
        // ticks do not drift.
        stepFrames(1, 0.25f);
    }
    // One tick of the one-second timer: four frames of a quarter second.
    void tick() { stepFrames(4, 0.25f); }
    std::vector<engine::RefPtr<Panel>> m_panels;
};

// The clock is a signed 32-bit value: a time past it is held at its nearer end, never at its low bits.
TEST_F(TimerManagerTest, AServerTimePastThirtyTwoBitsIsHeldAtItsEnd) {
    // The first value is 2^32 + 100 and the second -2^32 + 100. Cutting either to its low 32 bits
    // would leave a believable 100, which is why they tell holding from cutting.
    for (const auto& [time, held] :
         {std::pair{4294967396LL, INT_MAX}, {-4294967196LL, INT_MIN}, {2147483648LL, INT_MAX}}) {
        timer()->setServerTime(static_cast<long>(time));
        EXPECT_EQ(timer()->getServerTime(), held) << time;
    }
}

TEST_F(TimerManagerTest, OpenTwiceInstallsOneScheduleAndLogsOnce) {
    engine::LogCapture capture;
    timer()->setServerTime(1000);
    timer()->openTimer();
    timer()->openTimer();
    EXPECT_EQ(capture.count("TimerManager::openTimer"), 1);
    Panel* p = make("p");
    timer()->addTimerObjectForKey(p, kCountdown);
    stepFrames(1, 0.25f);
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(g_calls.size(), 3u); // one call per second, not two
    // Three ticks add 3.0; the frame that only starts the clock adds nothing.
    EXPECT_DOUBLE_EQ(timer()->getServerTimeExact(), 1003.0);
}

TEST_F(TimerManagerTest, NoTicksBeforeOpenOrAfterClose) {
    timer()->setServerTime(50);
    Panel* p = make("p");
    timer()->addTimerObjectForKey(p, kCountdown);
    // Twenty quarter seconds would be five ticks if a schedule were installed.
    stepFrames(20, 0.25f);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(timer()->getServerTime(), 50);
    open();
    tick();
    EXPECT_EQ(g_calls.size(), 1u);
    timer()->closeTimer();
    EXPECT_FALSE(timer()->isTimerOpen());
    stepFrames(20, 0.25f);
    EXPECT_EQ(g_calls.size(), 1u);
    // 50 plus the single tick while the timer was open.
    EXPECT_EQ(timer()->getServerTime(), 51);
}

TEST_F(TimerManagerTest, PairIsRegisteredOnceAndTwoSelectorsRunInOrder) {
    Panel* p = make("p");
    timer()->addTimerObjectForKey(p, kCountdown);
    timer()->addTimerObjectForKey(p, kCountdown);
    EXPECT_EQ(timer()->timerObjectCount(), 1u);
    timer()->removeTimerObjectForKey(p, kCountdown);
    EXPECT_EQ(timer()->timerObjectCount(), 0u);
    timer()->removeTimerObjectForKey(p, kCountdown); // not registered: nothing happens

    // q is created after p but registered first: the calls follow the order of registration.
    Panel* q = make("q");
    timer()->addTimerObjectForKey(q, kRefresh);
    timer()->addTimerObjectForKey(p, kRefresh);
    timer()->addTimerObjectForKey(p, kCountdown);
    open();
    tick();
    tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"q:refresh", "p:refresh", "p:countdown", "q:refresh",
                                                 "p:refresh", "p:countdown"}));
}

TEST_F(TimerManagerTest, TickWithoutRegistrationsAdvancesTheClock) {
    timer()->setServerTime(10);
    open();
    tick();
    tick();
    EXPECT_EQ(timer()->getServerTime(), 12);
}

TEST_F(TimerManagerTest, ClockFollowsTheMeasuredTime) {
    timer()->setServerTime(100);
    open();
    // A frame longer than the interval gives one tick that carries the whole measured time. The
    // exact clock reaches 100 + 2 x 1.02 = 102.04, and the integer clock drops the fraction.
    stepFrames(2, 1.02f); // each frame is a tick of 1.02 s
    EXPECT_EQ(timer()->getServerTime(), 102);
    EXPECT_NEAR(timer()->getServerTimeExact(), 102.04, 1e-5);
}

TEST_F(TimerManagerTest, ClearCallBack) {
    timer()->clearCallBack(); // empty: nothing changes
    EXPECT_EQ(timer()->timerObjectCount(), 0u);
    Panel* p = make("p");
    Panel* q = make("q");
    timer()->addTimerObjectForKey(p, kCountdown);
    timer()->addTimerObjectForKey(q, kCountdown);
    timer()->clearCallBack();
    EXPECT_EQ(timer()->timerObjectCount(), 0u);
    // Clearing does not shut the manager: q can register again and is the only one called.
    timer()->addTimerObjectForKey(q, kRefresh);
    open();
    tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"q:refresh"}));
}

TEST_F(TimerManagerTest, TimeOfDayOnTheServer) {
    struct Case {
        int tz;
        long time;
        int h, m, s;
    };
    // The time of day is (time + tz * 3600) taken modulo 86400 and kept positive. With tz -5 at
    // time 0 the sum is -18000, which wraps to 68400 s, or 19:00:00; a bare % would leave it
    // negative.
    const Case cases[] = {
        {8, 0, 8, 0, 0},
        {0, 86399, 23, 59, 59},
        {0, 86400, 0, 0, 0},
        {0, 3725, 1, 2, 5},
        {8, 1457000000, 18, 13, 20},
        {-5, 0, 19, 0, 0}, // before 1970: back from midnight
        {-8, 1457000000, 2, 13, 20},
    };
    for (const Case& c : cases) {
        timer()->setTimezoneDif(c.tz);
        timer()->setServerTime(c.time);
        TimerHMS hms = timer()->getDateHMSFromServerTime();
        EXPECT_EQ(hms.hour, c.h) << c.tz << " " << c.time;
        EXPECT_EQ(hms.minute, c.m) << c.tz << " " << c.time;
        EXPECT_EQ(hms.second, c.s) << c.tz << " " << c.time;
    }
}

TEST_F(TimerManagerTest, RemovalsAndAdditionsDuringATick) {
    Panel* a = make("a");
    Panel* b = make("b");
    Panel* c = make("c");
    Panel* late = make("late");
    // Changes the registrations while the manager is going through them. The action runs once
    // only, because a takes itself off the list.
    a->action = [&] {
        timer()->removeTimerObjectForKey(b, kCountdown); // later in this tick: not called
        timer()->removeTimerObjectForKey(a, kCountdown); // itself
        timer()->addTimerObjectForKey(late, kCountdown); // first called next tick
    };
    timer()->addTimerObjectForKey(a, kCountdown);
    timer()->addTimerObjectForKey(b, kCountdown);
    timer()->addTimerObjectForKey(c, kCountdown);
    open();
    tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:countdown", "c:countdown"}));
    tick();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a:countdown", "c:countdown", "c:countdown", "late:countdown"}));
}

TEST_F(TimerManagerTest, DestroyedTargetIsSkippedAndDropped) {
    Panel* a = make("a");
    auto* gone = new Panel("gone");
    timer()->addTimerObjectForKey(a, kCountdown);
    timer()->addTimerObjectForKey(gone, kCountdown);
    // Registering did not retain the panel, so this gives up the only reference and destroys it.
    // The count leaves the dead target out at once, before any tick.
    gone->release();
    EXPECT_EQ(timer()->timerObjectCount(), 1u);
    open();
    tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:countdown"}));
}

TEST_F(TimerManagerTest, TargetDestroyedByAnEarlierCallbackIsNotCalled) {
    Panel* a = make("a");
    auto* victim = new Panel("victim");
    // a is registered first, so the victim dies after the tick has begun but before its own turn.
    a->action = [&] { victim->release(); };
    timer()->addTimerObjectForKey(a, kCountdown);
    timer()->addTimerObjectForKey(victim, kCountdown);
    open();
    tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:countdown"}));
}

TEST_F(TimerManagerTest, PanelClosingItselfInItsCountdownFinishesTheCall) {
    auto* self = new Panel("self");
    self->action = [&] {
        timer()->removeTimerObjectForKey(self, kCountdown);
        // Gives up the only reference the test holds; the write that follows relies on the running
        // call keeping the panel alive.
        self->release();
        self->name = "closed"; // still alive until the call returns
    };
    timer()->addTimerObjectForKey(self, kCountdown);
    open();
    tick();
    tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"self:countdown"}));
}

TEST_F(TimerManagerTest, NewObjectAtADeadTargetsAddressRegistersAfresh) {
    // Building both panels in one piece of storage forces the second onto the address of the
    // first, which the heap would do only by chance. A registration recognised by address alone
    // would take the second for one already known and never call it.
    alignas(Panel) unsigned char storage[sizeof(Panel)];
    auto* first = ::new (storage) Panel("first");
    timer()->addTimerObjectForKey(first, kCountdown);
    // The storage is on the stack, so the destructor is called directly; release() would try to
    // free it.
    first->~Panel();
    auto* second = ::new (storage) Panel("second");
    timer()->addTimerObjectForKey(second, kCountdown);
    open();
    tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second:countdown"}));
    timer()->removeTimerObjectForKey(second, kCountdown);
    second->~Panel();
}

TEST_F(TimerManagerTest, ReleasingTheManagerRemovesItsSchedule) {
    timer()->setServerTime(5);
    Panel* p = make("p");
    timer()->addTimerObjectForKey(p, kCountdown);
    open();
    // The schedule has to go with the manager, or the next tick would reach a destroyed object.
    // The timer() calls below then build a new manager, closed and at time 0.
    timer()->releaseSelf();
    tick();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(timer()->getServerTime(), 0); // a fresh manager
    EXPECT_FALSE(timer()->isTimerOpen());
}

TEST_F(TimerManagerTest, ManagerReleasedFromItsOwnTickFinishesTheTick) {
    Panel* a = make("a");
    Panel* b = make("b");
    a->action = [&] { timer()->releaseSelf(); };
    timer()->addTimerObjectForKey(a, kCountdown);
    timer()->addTimerObjectForKey(b, kCountdown);
    open();
    tick();
    // The tick holds the manager: it runs to its end, then the manager goes with its registrations.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:countdown", "b:countdown"}));
    // Asks hasInstance and not timer(), which would build a new manager and hide the release.
    EXPECT_FALSE(Singleton<TimerManager>::hasInstance());
    tick();
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(TimerManagerTest, ServerTimeIsASigned32BitValue) {
    timer()->setServerTime(2147483647L);
    EXPECT_EQ(timer()->getServerTime(), 2147483647);
    open();
    tick();
    EXPECT_EQ(timer()->getServerTime(), 2147483647); // held at the limit, never undefined
    // Negative times are kept as they are and not raised to 0.
    timer()->setServerTime(-20);
    EXPECT_EQ(timer()->getServerTime(), -20);
}

TEST(TimeItemTest, CreateIsAutoReleasedAndHoldsItsTargetWeakly) {
    engine::RefPtr<Panel> p = engine::RefPtr<Panel>::adopt(new Panel("p"));
    engine::RefPtr<TimeItem> item = TimeItem::create(p.get(), kRefresh);
    EXPECT_EQ(item->getTarget(), p.get());
    EXPECT_EQ(item->getFunc(), kRefresh);
    // Still 1: the item holds the panel without retaining it.
    EXPECT_EQ(p->retainCount(), 1u);
    // The pool gives up its reference here, so the count of 1 that remains belongs to the RefPtr.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(item->retainCount(), 1u);
    p.reset();
    EXPECT_EQ(item->getTarget(), nullptr);
    // With its target gone, fire makes no call and says so by returning false.
    EXPECT_FALSE(item->fire());
}

} // namespace
