/*
 * Checks the event bus by subscribing small recording listeners, dispatching names and comparing
 * the shared call log with the expected sequence. Listeners can run an action inside their
 * callback, which is how the tests remove, add, destroy or dispatch while a delivery is under way.
 * The bus does not keep its targets alive between deliveries, so several tests end a listener's
 * life at a chosen moment and then look at the log and the record counts. A count of living
 * listeners, compared with zero after each test, shows leaked or over-retained ones.
 */
#include "core/base/GameEventListener.h"
#include "core/base/Monitor.h"
#include "engine/Log.h"

#include "engine/Value.h"
#include "support/CoreTest.h"

#include <functional>
#include <string>
#include <vector>

using engine::Object;

namespace {

// Kept outside the listeners so that the entries survive a listener that is destroyed during the
// test, and so that calls to different listeners form one sequence.
std::vector<std::string> g_calls;

// A subscriber that records "<name>:<selector>" and runs an optional action inside its callback.
struct Listener : Object {
    explicit Listener(std::string n) : name(std::move(n)) { ++alive; }
    ~Listener() override { --alive; }
    // Records before running the action, so a nested delivery started by the action appears after
    // this entry. Nothing touches a member after the action, which may have released this object.
    void onA(Object* o) {
        g_calls.push_back(name + ":a");
        received.push_back(o);
        if (action) action(o);
    }
    // A second callback without an action; the ":b" suffix shows which of two selectors a
    // subscription holds.
    void onB(Object* o) {
        g_calls.push_back(name + ":b");
        received.push_back(o);
    }
    std::string name;
    // Plain pointers without ownership, meant for comparing addresses.
    std::vector<Object*> received;
    std::function<void(Object*)> action;
    static int alive;
};
int Listener::alive = 0;

GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}

class GameEventListenerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_calls.clear();
    }
    // The listeners are released before the base class tears down, and the count is taken last. A
    // listener created with new outside make() has to be released by its own test, or the count
    // stays above zero.
    void TearDown() override {
        for (auto& l : m_listeners)
            l.reset();
        CoreTest::TearDown();
        EXPECT_EQ(Listener::alive, 0);
    }
    // The fixture takes over the reference from new, so the returned pointer is borrowed and holds
    // until tear-down or until a test resets its slot.
    Listener* make(const std::string& name) {
        auto* l = new Listener(name);
        m_listeners.push_back(engine::RefPtr<Listener>::adopt(l));
        return l;
    }
    std::vector<engine::RefPtr<Listener>> m_listeners;
};

const auto kA = callfuncO_selector(Listener::onA);
const auto kB = callfuncO_selector(Listener::onB);

TEST_F(GameEventListenerTest, SecondSubscriptionOfSameTargetAndNameIsIgnored) {
    Listener* p = make("p");
    bus()->addEventListener(p, kA, "E", nullptr);
    // The selector differs but target and name are the same, so the first subscription stands and
    // the log shows "p:a" alone. One removal then clears it completely.
    bus()->addEventListener(p, kB, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:a"}));
    bus()->removeEventListener(p, "E");
    EXPECT_FALSE(bus()->checkMonitorExist(p, "E"));
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(GameEventListenerTest, DeliversInSubscriptionOrderAndRemovalKeepsTheRestInOrder) {
    Listener* a = make("a");
    Listener* b = make("b");
    Listener* c = make("c");
    bus()->addEventListener(a, kA, "E", nullptr);
    bus()->addEventListener(b, kA, "E", nullptr);
    bus()->addEventListener(c, kA, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    bus()->removeEventListener(a, "E");
    bus()->dispatcherEvent("E", nullptr);
    // Three calls from the first delivery, then b and c from the second: taking out the head does
    // not reorder the others.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a", "b:a", "c:a", "b:a", "c:a"}));
}

TEST_F(GameEventListenerTest, NamesAreExactAndCaseSensitive) {
    Listener* a = make("a");
    bus()->addEventListener(a, kA, "GAME_START_EVENT", nullptr);
    // Three near misses: different case, a prefix of the name, and a name without subscribers,
    // which is simply ignored.
    bus()->dispatcherEvent("game_start_event", nullptr);
    bus()->dispatcherEvent("GAME_START", nullptr);
    bus()->dispatcherEvent("NOBODY_LISTENS", nullptr);
    EXPECT_TRUE(g_calls.empty());
    bus()->dispatcherEvent("GAME_START_EVENT", nullptr);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(GameEventListenerTest, RemovingALaterSubscriptionInsideACallbackSkipsItAtOnce) {
    Listener* a = make("a");
    Listener* b = make("b");
    a->action = [&](Object*) {
        // b comes after a in the running delivery, so its record must stay in memory for the loop
        // to pass over it. It is freed once the delivery ends, hence the count of 0 below.
        bus()->removeEventListener(b, "E");
        EXPECT_EQ(bus()->retiredCount(), 1u); // disarmed, not freed while the delivery runs
    };
    bus()->addEventListener(a, kA, "E", nullptr);
    bus()->addEventListener(b, kA, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a"}));
    EXPECT_EQ(bus()->retiredCount(), 0u);
}

TEST_F(GameEventListenerTest, ResubscribingInsideOwnCallbackTakesEffectNextDelivery) {
    Listener* a = make("a");
    bool once = true;
    a->action = [&](Object*) {
        if (!once) return;
        once = false;
        // The removal has to come first, as a second subscription of the same target and name
        // would be ignored. The new record is not reached by the running delivery, so "a:b"
        // appears at the next one.
        bus()->removeEventListener(a, "E");
        bus()->addEventListener(a, kB, "E", nullptr);
    };
    bus()->addEventListener(a, kA, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a"}));
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a", "a:b"}));
}

TEST_F(GameEventListenerTest, SubscriberAddedDuringDeliveryIsFirstCalledNextTime) {
    Listener* a = make("a");
    Listener* n = make("n");
    // This runs in both deliveries; the second time n is already subscribed and the repeated call
    // changes nothing, so n is logged once.
    a->action = [&](Object*) { bus()->addEventListener(n, kA, "E", nullptr); };
    bus()->addEventListener(a, kA, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a"}));
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a", "a:a", "n:a"}));
}

TEST_F(GameEventListenerTest, NestedDeliveryRunsFirstAndItsRemovalsHoldForTheOuterOne) {
    Listener* outer = make("outer");
    Listener* inner = make("inner");
    Listener* late = make("late");
    // The inner delivery removes a subscription that the outer one has yet to reach. "late" is
    // therefore absent from the log, although it was subscribed when the outer delivery began.
    inner->action = [&](Object*) { bus()->removeEventListener(late, "OUTER"); };
    bus()->addEventListener(outer, kA, "OUTER", nullptr);
    bus()->addEventListener(inner, kA, "INNER", nullptr);
    bus()->addEventListener(late, kA, "OUTER", nullptr);
    // The record removed by the inner delivery stays retired until the outer one returns.
    std::size_t retiredAfterInner = 0;
    outer->action = [&](Object*) {
        bus()->dispatcherEvent("INNER", nullptr);
        retiredAfterInner = bus()->retiredCount();
        g_calls.push_back("outer-continues");
    };
    bus()->dispatcherEvent("OUTER", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"outer:a", "inner:a", "outer-continues"}));
    EXPECT_EQ(retiredAfterInner, 1u);
    EXPECT_EQ(bus()->retiredCount(), 0u);
}

TEST_F(GameEventListenerTest, FilterRules) {
    // One row for each pairing of subscription filter and dispatched object. The argument column
    // is read just for rows that are delivered.
    struct Case {
        const char* what;
        bool withFilter;
        int dispatched; // 0 null, 1 the filter itself, 2 an equal-valued other object
        bool delivered;
        int argument; // what the callback gets: 0 null, 1 the filter, 2 the other object
    };
    const Case cases[] = {
        {"filter, the filter object", true, 1, true, 1},      {"filter, no object", true, 0, true, 1},
        {"filter, an equal other object", true, 2, false, 0}, {"no filter, no object", false, 0, true, 0},
        {"no filter, any object", false, 2, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both hold 7 but are separate objects, so the third row proves that a filter is matched
        // by identity and not by value.
        engine::RefPtr<engine::Integer> filter = engine::Integer::create(7);
        engine::RefPtr<engine::Integer> other = engine::Integer::create(7);
        Listener* l = make("l");
        bus()->addEventListener(l, kA, "E", c.withFilter ? filter.get() : nullptr);
        // The order matches the numbers used in the table: 0 null, 1 the filter, 2 the other
        // object. With a filter and no dispatched object, the callback receives the filter.
        Object* objects[] = {nullptr, filter.get(), other.get()};
        g_calls.clear();
        bus()->dispatcherEvent("E", objects[c.dispatched]);
        ASSERT_EQ(g_calls.size(), c.delivered ? 1u : 0u);
        if (c.delivered) {
            EXPECT_EQ(l->received.at(0), objects[c.argument]);
        }
        // The listener itself lives until tear-down, so without this the next row's dispatch could
        // reach it too and upset the call count.
        bus()->removeEventListener(l, "E");
    }
}

TEST_F(GameEventListenerTest, NullObjectReachesEverySubscriptionOfTheName) {
    engine::RefPtr<engine::Integer> f1 = engine::Integer::create(1);
    Listener* a = make("a");
    Listener* b = make("b");
    bus()->addEventListener(a, kA, "E", f1.get());
    bus()->addEventListener(b, kA, "E", nullptr);
    // Dispatching null bypasses a's filter, so both are called, still in subscription order.
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a", "b:a"}));
}

TEST_F(GameEventListenerTest, RemovalIsByTargetAndNameOnly) {
    Listener* a = make("a");
    Listener* b = make("b");
    bus()->addEventListener(a, kA, "E", nullptr);
    bus()->addEventListener(a, kA, "F", nullptr);
    // Target and name must both match: b has no "E" and a has no "G", so the count stays at 2.
    bus()->removeEventListener(b, "E"); // not subscribed: nothing happens
    bus()->removeEventListener(a, "G");
    EXPECT_EQ(bus()->subscriptionCount(), 2u);
    bus()->removeEventListener(a, "E");
    EXPECT_FALSE(bus()->checkMonitorExist(a, "E"));
    EXPECT_TRUE(bus()->checkMonitorExist(a, "F"));
}

// The weak-target rule: a target destroyed without unsubscribing is never called.
TEST_F(GameEventListenerTest, DestroyedTargetWithoutRemovalIsSkippedAndDropped) {
    Listener* a = make("a");
    // Created without make() so that the release below drops the last reference; a fixture
    // reference would keep the target alive.
    auto* gone = new Listener("gone");
    Listener* c = make("c");
    bus()->addEventListener(a, kA, "E", nullptr);
    bus()->addEventListener(gone, kA, "E", nullptr);
    bus()->addEventListener(c, kA, "E", nullptr);
    gone->release();
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a", "c:a"}));
    // The dead target's record is not just skipped but gone after the delivery, leaving those of a
    // and c.
    EXPECT_EQ(bus()->subscriptionCount(), 2u);
}

TEST_F(GameEventListenerTest, TargetDestroyedByAnEarlierCallbackInTheSameDeliveryIsSkipped) {
    Listener* a = make("a");
    auto* victim = new Listener("victim");
    // Drops the last reference to a target that the same delivery has yet to reach, so being alive
    // must be checked right before each call, not once at the start.
    a->action = [&](Object*) { victim->release(); };
    bus()->addEventListener(a, kA, "E", nullptr);
    bus()->addEventListener(victim, kA, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:a"}));
}

TEST_F(GameEventListenerTest, TargetReleasingItselfInsideItsCallbackLivesUntilTheCallReturns) {
    auto* self = new Listener("self");
    bool aliveAfterRelease = false;
    self->action = [&](Object*) {
        int before = Listener::alive;
        // Gives up the creation reference while the callback runs. The bus must hold its own
        // reference during the call, because both the object and this closure stored in it are
        // still in use. The count falls to zero when the delivery is over.
        self->release();
        aliveAfterRelease = Listener::alive == before;
        self->name = "still-usable"; // touching members must be safe here
    };
    bus()->addEventListener(self, kA, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_TRUE(aliveAfterRelease);
    EXPECT_EQ(Listener::alive, 0);
}

TEST_F(GameEventListenerTest, DeadSubscriptionDoesNotBlockANewObjectAtTheSameAddress) {
    // Build two listeners in the same storage, one after the other, as an allocator may.
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    // Built in place on the stack, so its life is ended by a direct destructor call; release()
    // would try to free storage that never came from new.
    auto* first = ::new (storage) Listener("first");
    bus()->addEventListener(first, kA, "E", nullptr);
    first->~Listener();
    auto* second = ::new (storage) Listener("second");
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    // The record left by the first listener carries the same address, yet it must not pass for a
    // subscription of the second, or the next line would be ignored as a duplicate.
    EXPECT_FALSE(bus()->checkMonitorExist(second, "E"));
    bus()->addEventListener(second, kB, "E", nullptr);
    bus()->dispatcherEvent("E", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second:b"}));
    bus()->removeEventListener(second, "E");
    EXPECT_EQ(bus()->subscriptionCount(), 0u);
    second->~Listener();
}

TEST_F(GameEventListenerTest, UnsubscribingFromTheDestructorWorks) {
    struct SelfRemoving : Listener {
        SelfRemoving() : Listener("s") { bus()->addEventListener(this, kA, "E", nullptr); }
        // Runs while the object is being destroyed, so removal has to find the record by the
        // target's address without taking a new reference to it.
        ~SelfRemoving() override { bus()->removeEventListener(this, "E"); }
    };
    auto* s = new SelfRemoving();
    EXPECT_TRUE(bus()->checkMonitorExist(s, "E"));
    s->release();
    EXPECT_EQ(bus()->subscriptionCount(), 0u);
}

TEST_F(GameEventListenerTest, DisarmedMonitorCallsNothingAndAsserts) {
    expectAssertions(1);
    engine::RefPtr<Listener> l = engine::RefPtr<Listener>::adopt(new Listener("m"));
    g_calls.clear();
    // Uses a monitor directly, without the bus. Armed, it calls the target and returns true; after
    // its target is set to null it returns false, raises one assertion and adds nothing to the
    // log.
    Monitor m(l.get(), kA, "E", nullptr);
    EXPECT_STREQ(m.getName(), "E");
    EXPECT_TRUE(m.callBackFun(nullptr));
    m.setTarget(nullptr);
    EXPECT_EQ(m.getTarget(), nullptr);
    EXPECT_FALSE(m.callBackFun(nullptr));
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(engine::assertionCount(), 1);
}

} // namespace

TEST_F(GameEventListenerTest, SubscribedNamesAreEachLiveNameOnceInTheOrderFirstSubscribed) {
    Listener* p = make("p");
    Listener* q = make("q");
    bus()->addEventListener(p, kA, "102", nullptr);
    bus()->addEventListener(q, kA, "218", nullptr);
    bus()->addEventListener(q, kB, "102", nullptr);
    bus()->addEventListener(p, kB, "901", nullptr);
    EXPECT_EQ(bus()->subscribedNames(), (std::vector<std::string>{"102", "218", "901"}));
    bus()->removeEventListener(p, "901");
    bus()->removeEventListener(p, "102");
    // "102" now comes second: p's early subscription to it is gone, and the one that remains is
    // q's, made after "218".
    EXPECT_EQ(bus()->subscribedNames(), (std::vector<std::string>{"218", "102"}));
    // A target that died without unsubscribing names nothing.
    m_listeners[1].reset();
    // Slot 1 held q, the owner of the last two live subscriptions, so no name is left even though
    // nothing was unsubscribed.
    EXPECT_TRUE(bus()->subscribedNames().empty());
}
