/*
 * Injects touches into the shared dispatcher and compares the calls its handlers write to a
 * journal with the expected sequence. Targeted handlers are offered each touch singly and claim it
 * by returning true from began; touches that no swallowing claimer holds go on to the standard
 * handlers as a set. Emptying the journal between steps ties each expectation to one injection.
 * Because the dispatcher is shared, the fixture resets it after each test. The last tests run with
 * a director, for the window height and for layers that register on entry.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include "engine/Log.h"
#include "engine/Set.h"
#include "engine/Touch.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// A handler that writes what it receives into a shared journal.
class Recorder : public Object, public TouchDelegate {
public:
    // The journal is kept as a plain pointer and must outlive the calls made to this handler. The
    // last argument is the answer given to each began.
    Recorder(std::string name, Journal* journal, bool claims = true)
        : m_name(std::move(name)), m_journal(journal), m_claims(claims) {}

    // The entry is written before the hook runs, so whatever the hook sets off appears after it in
    // the journal.
    bool ccTouchBegan(Touch* t, Event*) override {
        note("began", t);
        if (onBegan) onBegan(t);
        return m_claims;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        note("moved", t);
        if (onMoved) onMoved(t);
    }
    void ccTouchEnded(Touch* t, Event*) override { note("ended", t); }
    void ccTouchCancelled(Touch* t, Event*) override { note("cancelled", t); }
    void ccTouchesBegan(Set* s, Event*) override { noteSet("Began", s); }
    void ccTouchesMoved(Set* s, Event*) override { noteSet("Moved", s); }
    void ccTouchesEnded(Set* s, Event*) override { noteSet("Ended", s); }
    void ccTouchesCancelled(Set* s, Event*) override { noteSet("Cancelled", s); }

    // Runs inside a dispatch, which is how the tests change registrations or inject events in the
    // middle of one.
    std::function<void(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    // Holds no references. Reading a touch through it after the touch has ended needs keepTouches;
    // comparing the addresses does not.
    std::vector<Touch*> seen;
    // Keeps every touch seen alive, for tests that inspect touches after they ended.
    bool keepTouches = false;
    std::vector<RefPtr<Touch>> kept;

private:
    // Id 0 is left out to keep the common case short: touch 0 gives "a:began" and touch 3 gives
    // "a:began3".
    void note(const char* phase, Touch* t) {
        seen.push_back(t);
        if (keepTouches) kept.emplace_back(t);
        m_journal->push_back(m_name + ":" + phase + (t->getID() ? std::to_string(t->getID()) : ""));
    }
    // The ids are joined without a separator, and 0 is written here too: touches 2 and 4 give
    // "s:touchesBegan[24]". Tests should keep to one-digit ids for this to stay readable.
    void noteSet(const char* phase, Set* s) {
        std::string ids;
        for (Object* o : *s)
            ids += std::to_string(static_cast<Touch*>(o)->getID());
        m_journal->push_back(m_name + ":touches" + phase + "[" + ids + "]");
    }

    std::string m_name;
    Journal* m_journal;
    bool m_claims;
};

// Runs without the engine fixture, so the window height that a director would supply is set by
// hand.
class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Compared again in TearDown, so a test that raises an engine assertion without accounting
        // for it fails.
        m_assertions = assertionCount();
        d()->setWindowHeight(640);
    }
    // The dispatcher drops its references first, then the test its own, then the pool whatever is
    // left. The assertion count comes last so that it covers this clearing up as well.
    void TearDown() override {
        TouchDispatcher::resetShared();
        for (Recorder* r : m_owned)
            r->release();
        AutoreleasePool::current().drain();
        EXPECT_EQ(assertionCount(), m_assertions);
    }
    static TouchDispatcher* d() { return TouchDispatcher::sharedDispatcher(); }

    // The test keeps one reference; the dispatcher takes its own on registration.
    Recorder* make(const std::string& name, bool claims = true) {
        // The reference from new belongs to m_owned and is released in TearDown. Tests that watch
        // a handler being destroyed create it themselves instead.
        auto* r = new Recorder(name, &m_journal, claims);
        m_owned.push_back(r);
        return r;
    }
    // Swapping leaves the journal empty, so the next expectation covers just the calls made after
    // this one.
    Journal take() {
        Journal j;
        j.swap(m_journal);
        return j;
    }

    Journal m_journal;
    std::vector<Recorder*> m_owned;
    int m_assertions = 0;
};

// One table row: registrations in order, then the journal of began, moved and ended of touch 0.
struct Registration {
    const char* name;
    bool targeted;
    int priority;
    // Passed on for targeted rows alone; standard handlers are registered without it.
    bool swallows;
    // The answer to began. It has no effect in a standard row, since the set callbacks return
    // nothing.
    bool claims;
};
struct OrderCase {
    const char* label;
    std::vector<Registration> handlers;
    Journal began, moved, ended;
};

// Found by GoogleTest through the argument's namespace, so a failing row is reported by its label
// and not as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.label;
}

// The base fixture takes no parameter, so the parameter interface is added beside it.
class TouchOrderTest : public TouchDispatcherTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TouchOrderTest, ServesHandlersInOrderWithClaimsAndSwallowing) {
    const OrderCase& c = GetParam();
    // Registration follows the order of the row, which matters because equal priorities are
    // settled by it.
    for (const Registration& r : c.handlers) {
        Recorder* h = make(r.name, r.claims);
        if (r.targeted)
            d()->addTargetedDelegate(h, r.priority, r.swallows);
        else
            d()->addStandardDelegate(h, r.priority);
    }
    d()->injectTouchBegan(0, {10, 20});
    EXPECT_EQ(take(), c.began) << c.label;
    d()->injectTouchMoved(0, {11, 20});
    EXPECT_EQ(take(), c.moved) << c.label;
    d()->injectTouchEnded(0, {12, 20});
    EXPECT_EQ(take(), c.ended) << c.label;
    // The claim ended with the touch: a later move of that id reaches nobody.
    d()->injectTouchMoved(0, {13, 20});
    EXPECT_EQ(take(), Journal{}) << c.label;
}

// Two rules combine in these rows. Within a list the lower priority comes first and ties go to the
// newest: s1 at 10, s2 at -10 and s3 at 10 are served as s2, s3, s1. Targeted handlers come before
// standard ones whatever the numbers: with s at -500, the swallower b at 0 still keeps the touch
// from it. The generated names use the index because the labels contain spaces and commas, which
// test names do not allow.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, TouchOrderTest,
    ::testing::Values(
        OrderCase{"lower priority first, INT_MIN and INT_MAX legal",
                  {{"a", true, 0, false, true},
                   {"b", true, INT_MIN, false, true},
                   {"c", true, -150, false, true},
                   {"d", true, INT_MAX, false, true}},
                  {"b:began", "c:began", "a:began", "d:began"},
                  {"b:moved", "c:moved", "a:moved", "d:moved"},
                  {"b:ended", "c:ended", "a:ended", "d:ended"}},
        // The match-found dialog: a swallowing handler at the lowest priority takes every touch first.
        OrderCase{
            "a swallowing claimer at INT_MIN hides the touch from all others",
            {{"a", true, -150, true, true}, {"b", true, INT_MIN, true, true}, {"s", false, 0, false, true}},
            {"b:began"},
            {"b:moved"},
            {"b:ended"}},
        OrderCase{"equal priorities: most recently registered first",
                  {{"a", true, 5, false, true}, {"b", true, 5, false, true}, {"c", true, 5, false, true}},
                  {"c:began", "b:began", "a:began"},
                  {"c:moved", "b:moved", "a:moved"},
                  {"c:ended", "b:ended", "a:ended"}},
        OrderCase{
            "a swallowing claimer hides the touch from everyone after it",
            {{"a", true, -10, true, true}, {"b", true, 0, false, true}, {"s", false, -100, false, true}},
            {"a:began"},
            {"a:moved"},
            {"a:ended"}},
        OrderCase{"a swallower that refuses lets the touch pass",
                  {{"a", true, -10, true, false}, {"b", true, 0, false, true}, {"s", false, 0, false, true}},
                  {"a:began", "b:began", "s:touchesBegan[0]"},
                  {"b:moved", "s:touchesMoved[0]"},
                  {"b:ended", "s:touchesEnded[0]"}},
        OrderCase{"non-swallowing claimers let later handlers and standard handlers see it",
                  {{"list", true, -170, false, true},
                   {"cell", true, -151, false, true},
                   {"map", false, 110, false, true}},
                  {"list:began", "cell:began", "map:touchesBegan[0]"},
                  {"list:moved", "cell:moved", "map:touchesMoved[0]"},
                  {"list:ended", "cell:ended", "map:touchesEnded[0]"}},
        OrderCase{
            "a swallower after a non-swallowing claimer keeps it from standard handlers",
            {{"a", true, -20, false, true}, {"b", true, 0, true, true}, {"s", false, -500, false, true}},
            {"a:began", "b:began"},
            {"a:moved", "b:moved"},
            {"a:ended", "b:ended"}},
        OrderCase{"moves and ends go only to claimers",
                  {{"a", true, 0, false, false}, {"b", true, 1, false, true}, {"c", true, 2, false, false}},
                  {"a:began", "b:began", "c:began"},
                  {"b:moved"},
                  {"b:ended"}},
        OrderCase{
            "standard handlers by priority, newest first on ties",
            {{"s1", false, 10, false, true}, {"s2", false, -10, false, true}, {"s3", false, 10, false, true}},
            {"s2:touchesBegan[0]", "s3:touchesBegan[0]", "s1:touchesBegan[0]"},
            {"s2:touchesMoved[0]", "s3:touchesMoved[0]", "s1:touchesMoved[0]"},
            {"s2:touchesEnded[0]", "s3:touchesEnded[0]", "s1:touchesEnded[0]"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(TouchDispatcherTest, OneTouchObjectFromBeganToEndedWithScreenAndViewLocations) {
    Recorder* a = make("a");
    // The touch is inspected after it has ended, when the dispatcher no longer needs to hold it.
    a->keepTouches = true;
    d()->addTargetedDelegate(a, 0, true);
    d()->injectTouchBegan(3, {100, 40});
    d()->injectTouchMoved(3, {110, 50});
    d()->injectTouchEnded(3, {115, 60});
    ASSERT_EQ(a->seen.size(), 3u);
    Touch* t = a->seen[0];
    // Moves and the end update the object made at began instead of creating new ones, so a handler
    // may recognise its touch by address.
    EXPECT_EQ(a->seen[1], t);
    EXPECT_EQ(a->seen[2], t);
    EXPECT_EQ(t->getID(), 3);
    EXPECT_EQ(t->getLocationInView(), Point(115, 60));
    // View coordinates run down from the top and screen coordinates up from the bottom, so y is
    // the window height less the view's y: 640 - 60 = 580.
    EXPECT_EQ(t->getLocation(), Point(115, 640 - 60));
    // The position before the latest event, here the move to (110, 50), and not the one at began.
    EXPECT_EQ(t->getPreviousLocation(), Point(110, 640 - 50));
    EXPECT_EQ(t->getStartLocation(), Point(100, 640 - 40));
    EXPECT_EQ(t->getStartLocationInView(), Point(100, 40));
    // Taken in screen coordinates: 115 - 110 = 5 and 580 - 590 = -10, so a finger going down the
    // screen gives a negative y.
    EXPECT_EQ(t->getDelta(), Point(5, -10));

    // The next finger with the same id is a new touch whose first delta is zero.
    uint64_t firstId = t->getObjectId();
    a->seen.clear();
    d()->injectTouchBegan(3, {1, 2});
    ASSERT_EQ(a->seen.size(), 1u);
    // The first touch is still held by the recorder, and the object ids tell the two apart even
    // though both carry finger id 3.
    EXPECT_NE(a->seen[0]->getObjectId(), firstId);
    EXPECT_EQ(a->seen[0]->getDelta(), Point(0, 0));
    // With no earlier event the previous location is that of began: 640 - 2 = 638.
    EXPECT_EQ(a->seen[0]->getPreviousLocation(), Point(1, 638));
}

TEST_F(TouchDispatcherTest, SeveralTouchesAreOfferedSeparatelyAndStandardHandlersGetTheRest) {
    // Claims only the finger with id 1, and swallows it.
    class Picky : public Recorder {
    public:
        using Recorder::Recorder;
        // The base class is called to write the journal and its answer is ignored; the claim
        // depends on the finger alone.
        bool ccTouchBegan(Touch* t, Event* e) override {
            Recorder::ccTouchBegan(t, e);
            return t->getID() == 1;
        }
    };
    auto* p = new Picky("p", &m_journal);
    m_owned.push_back(p);
    Recorder* s = make("s");
    d()->addTargetedDelegate(p, 0, true);
    d()->addStandardDelegate(s, 0);
    d()->injectTouchesBegan({{1, {0, 0}}, {2, {5, 5}}, {4, {9, 9}}});
    // The targeted handler is asked three times, once per finger. The two fingers it refused reach
    // the standard handler together in one call.
    EXPECT_EQ(take(), (Journal{"p:began1", "p:began2", "p:began4", "s:touchesBegan[24]"}));
    d()->injectTouchesMoved({{2, {6, 6}}, {1, {1, 1}}});
    // Finger 1 goes to its claimer alone. Finger 4 is still down but was not part of this event,
    // so the set holds just finger 2.
    EXPECT_EQ(take(), (Journal{"p:moved1", "s:touchesMoved[2]"}));
    d()->injectTouchesEnded({{1, {1, 1}}, {2, {6, 6}}, {4, {9, 9}}});
    EXPECT_EQ(take(), (Journal{"p:ended1", "s:touchesEnded[24]"}));
    // Finger 1 and 2 are gone; a move of either reaches nobody.
    d()->injectTouchesMoved({{1, {0, 0}}, {2, {0, 0}}});
    EXPECT_EQ(take(), Journal{});
}

// A delegate may stand in the targeted and the standard list at once, and is then called by each
// in turn.
TEST_F(TouchDispatcherTest, OneDelegateInBothListsAndSecondAddIgnored) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    d()->addTargetedDelegate(a, 0, false);
    d()->addStandardDelegate(a, 0);
    d()->addTargetedDelegate(b, 10, false);
    d()->addTargetedDelegate(b, -10, true); // ignored: b stays at 10, not swallowing
    EXPECT_TRUE(d()->isTargetedRegistered(a));
    EXPECT_TRUE(d()->isStandardRegistered(a));
    EXPECT_FALSE(d()->isStandardRegistered(b));
    // Describes the registration that counted, the first one, and so shows that no part of the
    // second add was taken over.
    const TouchDispatcher::Registration kept = d()->registrationOf(b);
    EXPECT_TRUE(kept.targeted);
    EXPECT_FALSE(kept.standard);
    EXPECT_EQ(kept.priority, 10);
    EXPECT_FALSE(kept.swallows);
    Recorder* s = make("s");
    d()->addStandardDelegate(s, 7);
    const TouchDispatcher::Registration all = d()->registrationOf(s);
    EXPECT_TRUE(all.standard);
    EXPECT_FALSE(all.targeted);
    EXPECT_EQ(all.priority, 7);
    d()->removeDelegate(s);
    const TouchDispatcher::Registration gone = d()->registrationOf(s);
    // With both flags false there is no registration, so the other fields mean nothing.
    EXPECT_FALSE(gone.targeted || gone.standard);
    d()->injectTouchBegan(0, {0, 0});
    // Nobody swallows, so a is called twice for one touch: first as a targeted handler and, after
    // b, as a standard one.
    EXPECT_EQ(take(), (Journal{"a:began", "b:began", "a:touchesBegan[0]"}));
    d()->removeDelegate(a); // from both lists
    EXPECT_FALSE(d()->isTargetedRegistered(a));
    EXPECT_FALSE(d()->isStandardRegistered(a));
    d()->injectTouchMoved(0, {0, 0});
    // The removal took a's claim on touch 0 with it, while b's claim goes on.
    EXPECT_EQ(take(), (Journal{"b:moved"}));
}

TEST_F(TouchDispatcherTest, ChangingPriorityResorts) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    Recorder* c = make("c");
    d()->addTargetedDelegate(a, 0, false);
    d()->addTargetedDelegate(b, 10, false);
    d()->addTargetedDelegate(c, 20, false);
    // The priorities become 15 for a, 10 for b and INT_MIN for c, which reverses the order of
    // registration.
    d()->setPriority(15, a);
    d()->setPriority(INT_MIN, c);
    d()->injectTouchBegan(0, {0, 0});
    EXPECT_EQ(take(), (Journal{"c:began", "b:began", "a:began"}));
}

TEST_F(TouchDispatcherTest, HandlerIsRetainedFromRegistrationUntilRemoval) {
    // Made without make(), whose extra reference would keep the handler alive and hide what is
    // tested here.
    auto* r = new Recorder("r", &m_journal);
    WeakPtr<Recorder> weak(r);
    d()->addTargetedDelegate(r, 0, true);
    // From here on the dispatcher's reference is the only one.
    r->release();
    ASSERT_TRUE(weak);
    d()->injectTouchBegan(0, {0, 0});
    EXPECT_EQ(take(), Journal{"r:began"});
    d()->removeDelegate(r);
    // With no dispatch running, the removal acts at once. The handler's claim on touch 0, which
    // has not ended, does not keep it alive.
    EXPECT_FALSE(weak);
}

TEST_F(TouchDispatcherTest, ResetReleasesHandlers) {
    auto* r = new Recorder("r", &m_journal);
    WeakPtr<Recorder> weak(r);
    d()->addTargetedDelegate(r, 0, true);
    // Registered in both lists, so the reset has to give up each list's hold for the handler to be
    // destroyed.
    d()->addStandardDelegate(r, 0);
    r->release();
    TouchDispatcher::resetShared();
    EXPECT_FALSE(weak);
    // d() fetches the shared dispatcher afresh, and after the reset it must know nothing of the
    // handler.
    EXPECT_FALSE(d()->isTargetedRegistered(r));
}

TEST_F(TouchDispatcherTest, ChangesDuringDispatchApplyAfterItInOrder) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    Recorder* late = make("late");
    d()->addTargetedDelegate(a, 0, false);
    d()->addTargetedDelegate(b, 10, false);
    a->onBegan = [&](Touch*) {
        // Queued: b still gets this began; late (ahead of a) is first offered the next touch.
        d()->removeDelegate(b);
        d()->addTargetedDelegate(late, -100, false);
        // Queries made during a dispatch still describe the lists as they were before the queued
        // changes.
        EXPECT_TRUE(d()->isTargetedRegistered(b));
        EXPECT_FALSE(d()->isTargetedRegistered(late));
    };
    d()->injectTouchBegan(0, {0, 0});
    EXPECT_EQ(take(), (Journal{"a:began", "b:began"}));
    // The queue is worked off before the injecting call returns, so the changes are visible right
    // after it.
    EXPECT_FALSE(d()->isTargetedRegistered(b));
    EXPECT_TRUE(d()->isTargetedRegistered(late));
    // Otherwise the next began would queue the same changes a second time.
    a->onBegan = nullptr;
    d()->injectTouchEnded(0, {0, 0});
    EXPECT_EQ(take(), (Journal{"a:ended"})); // b's claim went with it; late never claimed touch 0
    d()->injectTouchBegan(1, {0, 0});
    EXPECT_EQ(take(), (Journal{"late:began1", "a:began1"}));
}

struct QueueCase {
    const char* label;
    // Each text must match one of the strings compared in the test exactly, since any other text
    // does nothing.
    std::vector<std::string> ops; // run inside a handler, in order
    // Whether x is registered once the dispatch has returned.
    bool registered;
    Journal next; // the next touch's began
};

void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.label;
}

// Combines the dispatcher fixture with a row of queued operations.
class TouchQueueTest : public TouchDispatcherTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(TouchQueueTest, QueuedChangesKeepTheirOrder) {
    const QueueCase& c = GetParam();
    Recorder* a = make("a");
    Recorder* x = make("x");
    d()->addTargetedDelegate(a, 0, false);
    // The operations run while a is being served, so the dispatcher has to queue them and apply
    // them afterwards in the order given.
    a->onBegan = [&](Touch*) {
        for (const std::string& op : c.ops) {
            if (op == "add x at 5") d()->addTargetedDelegate(x, 5, false);
            if (op == "add x at -5") d()->addTargetedDelegate(x, -5, false);
            if (op == "remove x") d()->removeDelegate(x);
            if (op == "remove all") d()->removeAllDelegates();
            if (op == "x to -5") d()->setPriority(-5, x);
        }
    };
    d()->injectTouchBegan(0, {0, 0});
    // Discards the first touch, during which the queue was filled; the row describes the next one.
    take();
    // Without this the second touch would run the operations again.
    a->onBegan = nullptr;
    EXPECT_EQ(d()->isTargetedRegistered(x), c.registered) << c.label;
    d()->injectTouchBegan(1, {0, 0});
    EXPECT_EQ(take(), c.next) << c.label;
}

// Touch 1 shows the outcome of each queue. When x is added at 5 and then at -5, the first add
// stands and x follows a, which is at 0; a priority change to -5 does move x ahead. Removing all
// also takes a away and cancels an add queued before it, so that row ends with an empty journal,
// while an add queued after it survives.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, TouchQueueTest,
    ::testing::Values(
        QueueCase{"add then remove", {"add x at 5", "remove x"}, false, {"a:began1"}},
        QueueCase{"remove then add", {"remove x", "add x at 5"}, true, {"a:began1", "x:began1"}},
        QueueCase{"add then priority change", {"add x at 5", "x to -5"}, true, {"x:began1", "a:began1"}},
        QueueCase{"second add ignored", {"add x at 5", "add x at -5"}, true, {"a:began1", "x:began1"}},
        QueueCase{"remove all then add", {"remove all", "add x at 5"}, true, {"x:began1"}},
        QueueCase{"add then remove all", {"add x at -5", "remove all"}, false, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(TouchDispatcherTest, HandlerRemovingItselfStaysAliveUntilTheDispatchReturns) {
    // Not made with make(), so that no reference is left in the fixture.
    auto* self = new Recorder("self", &m_journal);
    WeakPtr<Recorder> weak(self);
    Recorder* after = make("after");
    d()->addTargetedDelegate(self, 0, false);
    d()->addTargetedDelegate(after, 1, false);
    self->release(); // only the dispatcher holds it now
    bool aliveAfterRemoval = false;
    self->onBegan = [&](Touch*) {
        // The running hook is a member of the handler being removed. Were the handler destroyed
        // here, the hook would vanish while it is still executing, so the dispatcher must hold on
        // until it has finished.
        d()->removeDelegate(self);
        aliveAfterRemoval = static_cast<bool>(weak);
    };
    d()->injectTouchBegan(0, {0, 0});
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_EQ(take(), (Journal{"self:began", "after:began"}));
    // The last reference went when the dispatch returned, not at some later drain of the pool.
    EXPECT_FALSE(weak);
}

TEST_F(TouchDispatcherTest, EventInjectedDuringDispatchIsQueued) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    d()->addTargetedDelegate(a, 0, false);
    d()->addTargetedDelegate(b, 1, false);
    // The end is injected while b has yet to be offered the touch. Handled on the spot, it would
    // end the touch before b could claim it.
    a->onBegan = [&](Touch*) { d()->injectTouchEnded(0, {0, 0}); };
    d()->injectTouchBegan(0, {0, 0});
    // The whole began is finished first, and the queued end then reaches both claimers.
    EXPECT_EQ(take(), (Journal{"a:began", "b:began", "a:ended", "b:ended"}));
}

TEST_F(TouchDispatcherTest, DispatchOffDropsEventsAndKeepsClaims) {
    Recorder* a = make("a");
    Recorder* s = make("s");
    // The touch is read through the recorder's list at the end of the test, so it is kept alive
    // for that.
    a->keepTouches = true;
    d()->addTargetedDelegate(a, 0, false);
    d()->addStandardDelegate(s, 0);
    d()->injectTouchBegan(0, {0, 0});
    take();
    d()->setDispatchEvents(false);
    EXPECT_FALSE(d()->isDispatchEvents());
    d()->injectTouchMoved(0, {1, 1});
    // This finger is never taken up: its began is lost, and later moves of id 1 find no touch.
    d()->injectTouchBegan(1, {2, 2});
    EXPECT_EQ(take(), Journal{});
    d()->setDispatchEvents(true);
    d()->injectTouchMoved(0, {3, 3});
    // The claim made before the switch-off still stands, and the standard handler goes on
    // receiving the touch too.
    EXPECT_EQ(take(), (Journal{"a:moved", "s:touchesMoved[0]"}));
    d()->injectTouchMoved(1, {3, 3}); // its began was dropped
    EXPECT_EQ(take(), Journal{});
    // The dropped move never reached the touch: its previous location is the began's.
    EXPECT_EQ(a->seen.back()->getPreviousLocationInView(), Point(0, 0));
}

// The switch applies to events already waiting as well as to those injected later.
TEST_F(TouchDispatcherTest, SwitchingDispatchOffInsideAHandlerDropsQueuedEvents) {
    Recorder* a = make("a");
    d()->addTargetedDelegate(a, 0, false);
    a->onBegan = [&](Touch*) {
        // Queued while dispatch is still on, and dropped because it is off by the time the queue's
        // turn comes.
        d()->injectTouchMoved(0, {1, 1});
        d()->setDispatchEvents(false);
    };
    d()->injectTouchBegan(0, {0, 0});
    EXPECT_EQ(take(), Journal{"a:began"});
}

TEST_F(TouchDispatcherTest, CancelEndsTheClaim) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    d()->addTargetedDelegate(a, 0, false);
    d()->addTargetedDelegate(b, 1, true);
    // Receives nothing, neither began nor cancelled, because b swallows the touch.
    d()->addStandardDelegate(make("s"), 0);
    d()->injectTouchBegan(0, {0, 0});
    d()->injectTouchCancelled(0, {0, 0});
    EXPECT_EQ(take(), (Journal{"a:began", "b:began", "a:cancelled", "b:cancelled"}));
    // A late end for the same finger finds neither a touch nor a claim.
    d()->injectTouchEnded(0, {0, 0});
    EXPECT_EQ(take(), Journal{});
}

// What the road player asks of a touch it has begun: which swallower took it, if one did.
TEST_F(TouchDispatcherTest, AnActiveTouchNamesTheSwallowerThatClaimsIt) {
    Recorder* list = make("list");          // claims, lets it pass
    Recorder* shade = make("shade", false); // would swallow, refuses this one
    Recorder* button = make("button");      // claims and swallows
    Recorder* behind = make("behind");      // served after the button: never offered
    d()->addTargetedDelegate(list, -30, false);
    d()->addTargetedDelegate(shade, -20, true);
    d()->addTargetedDelegate(button, -10, true);
    d()->addTargetedDelegate(behind, 0, true);
    d()->addStandardDelegate(make("standard"), 0);
    d()->injectTouchBegan(2, {5, 5});
    // The refusal by shade lets the touch through despite its swallowing flag, and button's claim
    // stops it before behind and the standard handler.
    EXPECT_EQ(take(), (Journal{"list:began2", "shade:began2", "button:began2"}));
    // The first claimer, list, is passed over because it does not swallow; the answer is the one
    // that both claimed and swallows.
    EXPECT_EQ(d()->swallowerOf(2), button);
    EXPECT_EQ(d()->swallowerOf(3), nullptr); // no such finger
    // Cancelled, the touch is gone.
    d()->injectTouchCancelled(2, {5, 5});
    EXPECT_EQ(d()->swallowerOf(2), nullptr);
    // Claims that let it pass name no swallower: the standard handler has it.
    d()->removeDelegate(button);
    d()->removeDelegate(behind);
    // Throws away the cancelled calls that list and button received for touch 2.
    take();
    d()->injectTouchBegan(4, {5, 5});
    EXPECT_EQ(take(), (Journal{"list:began4", "shade:began4", "standard:touchesBegan[4]"}));
    EXPECT_EQ(d()->swallowerOf(4), nullptr);
    // A swallower that claims the touch of one finger holds no other.
    d()->addTargetedDelegate(behind, 0, true);
    // Touch 4 is still down, so two fingers are active with different owners, and the lookup has
    // to keep them apart.
    d()->injectTouchBegan(5, {5, 5});
    EXPECT_EQ(d()->swallowerOf(5), behind);
    EXPECT_EQ(d()->swallowerOf(4), nullptr);
    d()->injectTouchEnded(5, {5, 5});
    EXPECT_EQ(d()->swallowerOf(5), nullptr);
}

TEST_F(TouchDispatcherTest, RemovedHandlerLosesItsClaims) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    d()->addTargetedDelegate(a, 0, false);
    d()->addTargetedDelegate(b, 1, false);
    d()->injectTouchBegan(0, {0, 0});
    take();
    // Touch 0 is still active and claimed by a at this point.
    d()->removeDelegate(a);
    d()->addTargetedDelegate(a, 0, false); // a fresh registration has no claim on touch 0
    d()->injectTouchEnded(0, {0, 0});
    // Being registered again at the same priority does not make a party to a touch that began
    // before; b's claim is unaffected.
    EXPECT_EQ(take(), (Journal{"b:ended"}));
}

TEST_F(TouchDispatcherTest, SwallowerAheadAfterPriorityChangeEndsEveryClaim) {
    // b claims without swallowing, a claims and swallows; then a moves ahead of b.
    Recorder* a = make("a");
    Recorder* b = make("b");
    WeakPtr<Touch> touch;
    // The weak pointer is taken while the touch is being offered and does not hold it, so it shows
    // when the dispatcher lets the touch go.
    b->onBegan = [&](Touch* t) { touch = WeakPtr<Touch>(t); };
    d()->addTargetedDelegate(b, 0, false);
    d()->addTargetedDelegate(a, 1, true);
    d()->injectTouchBegan(0, {0, 0});
    // The order changes in the middle of the touch: at began b came first and both claimed, but at
    // the end a comes first.
    d()->setPriority(-1, a);
    d()->injectTouchEnded(0, {0, 0});
    // Since a now swallows ahead of b, b does not hear that the touch ended, although it had
    // claimed it.
    EXPECT_EQ(take(), (Journal{"b:began", "a:began", "a:ended"}));
    // b's claim on the finished touch is gone too: the touch object is released with it.
    EXPECT_FALSE(touch);
}

TEST_F(TouchDispatcherTest, BeganAgainForAnActiveIdStartsAFreshTouch) {
    LogCapture capture;
    Recorder* a = make("a");
    // Keeping the first touch alive also stops its memory from being reused for the second, which
    // could make the two addresses equal.
    a->keepTouches = true;
    d()->addTargetedDelegate(a, 0, false);
    d()->injectTouchBegan(0, {0, 0});
    d()->injectTouchBegan(0, {5, 5});
    d()->injectTouchEnded(0, {5, 5});
    // The abandoned touch gets neither an end nor a cancel; the single end belongs to the second
    // one.
    EXPECT_EQ(take(), (Journal{"a:began", "a:began", "a:ended"}));
    ASSERT_EQ(a->seen.size(), 3u);
    EXPECT_NE(a->seen[0], a->seen[1]);
    EXPECT_EQ(a->seen[1], a->seen[2]);
    EXPECT_TRUE(capture.contains("began again"));
}

TEST_F(TouchDispatcherTest, DelegateThatIsNotAnObjectIsRefused) {
    // Implements the touch interface without being an Object, so there is nothing the dispatcher
    // could retain.
    struct Plain : TouchDelegate {
        bool ccTouchBegan(Touch*, Event*) override {
            ++calls;
            return true;
        }
        int calls = 0;
    } plain;
    LogCapture capture;
    int before = assertionCount();
    d()->addTargetedDelegate(&plain, 0, true);
    // The refusal raises exactly one engine assertion, which is counted and does not stop the
    // test.
    EXPECT_EQ(assertionCount(), before + 1);
    // The expected assertion is cleared and the baseline read again; otherwise the check in
    // TearDown would fail the test.
    resetAssertionCount();
    m_assertions = assertionCount();
    EXPECT_FALSE(d()->isTargetedRegistered(&plain));
    d()->injectTouchBegan(0, {0, 0});
    EXPECT_EQ(plain.calls, 0);
}

// Uses the engine fixture because these tests need a director, which supplies the window height
// and runs the scene.
class TouchWithDirectorTest : public EngineTest {};

TEST_F(TouchWithDirectorTest, ScreenYFollowsTheDirectorsWindowHeight) {
    Director::sharedDirector()->setFrameSize(800, 480);
    TouchDispatcher* d = TouchDispatcher::sharedDispatcher();
    // No design size has been set in this test yet, so the dispatcher takes the frame's height.
    EXPECT_FLOAT_EQ(d->getWindowHeight(), 480);
    Journal journal;
    auto* r = new Recorder("r", &journal);
    r->keepTouches = true;
    d->addTargetedDelegate(r, 0, true);
    // Registration keeps the handler alive, so r may still be used below.
    r->release();
    d->injectTouchBegan(0, {10, 30});
    ASSERT_EQ(r->kept.size(), 1u);
    // The y coordinate is flipped with the current height: 480 - 30 = 450.
    EXPECT_EQ(r->kept[0]->getLocation(), Point(10, 450));
    Director::sharedDirector()->setDesignResolutionSize(960, 640);
    d->injectTouchMoved(0, {10, 30});
    // The finger has not moved, yet with the design height of 640 the same view position becomes
    // 640 - 30 = 610. A touch already in progress therefore follows a change of height.
    EXPECT_EQ(r->kept[0]->getLocation(), Point(10, 610));
}

// A one-by-one layer that opens a panel (another touch layer) when tapped, as game panels do.
class PanelLayer : public Layer {
public:
    PanelLayer(std::string name, Journal* journal) : m_name(std::move(name)), m_journal(journal) {}
    // Sets mode and priority before switching touch on, so the layer registers with them when it
    // enters the scene. The result is autoreleased: the caller has to add it to a parent or retain
    // it before the pool drains.
    static PanelLayer* make(const std::string& name, Journal* journal, int priority) {
        auto* l = new PanelLayer(name, journal);
        l->init();
        l->setTouchMode(kTouchesOneByOne);
        l->setTouchPriority(priority);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(Touch*, Event*) override {
        m_journal->push_back(m_name + ":began");
        return true;
    }
    void ccTouchEnded(Touch*, Event*) override {
        // Written before the hook, which may take this layer out of the scene.
        m_journal->push_back(m_name + ":ended");
        if (onEnded) onEnded();
    }
    std::function<void()> onEnded;

private:
    std::string m_name;
    Journal* m_journal;
};

TEST_F(TouchWithDirectorTest, PanelOpenedAndClosedFromTouchHandlersTakesTouchesFromTheNextOne) {
    Scene* scene = Scene::create();
    // The scene has to be running before layers are added, because a layer registers for touches
    // when it enters.
    Director::sharedDirector()->runWithScene(scene);
    Director::sharedDirector()->step(0);
    TouchDispatcher* d = TouchDispatcher::sharedDispatcher();
    Journal journal;
    PanelLayer* city = PanelLayer::make("city", &journal, 0);
    scene->addChild(city);
    // Holds the panel while it has no parent, both before it is opened and after it has closed
    // itself.
    RefPtr<PanelLayer> panel(PanelLayer::make("panel", &journal, -150));
    WeakPtr<PanelLayer> weakPanel(panel.get());
    city->onEnded = [&] { scene->addChild(panel.get()); };
    // The panel is removed during its own ended call, so its registration is dropped once that
    // dispatch is over.
    panel->onEnded = [&] { panel->removeFromParentAndCleanup(true); };

    d->injectTouchBegan(0, {5, 5});
    d->injectTouchEnded(0, {5, 5}); // opens the panel: it registers on entry, after this dispatch
    EXPECT_TRUE(d->isTargetedRegistered(panel.get()));
    d->injectTouchBegan(1, {5, 5});
    d->injectTouchEnded(1, {5, 5}); // the panel swallows, then closes itself
    EXPECT_FALSE(d->isTargetedRegistered(panel.get()));
    // Otherwise the third tap would open the panel again.
    city->onEnded = nullptr;
    d->injectTouchBegan(2, {5, 5});
    d->injectTouchEnded(2, {5, 5});
    // At priority -150 the panel comes before the city at 0 and keeps touch 1 to itself; once it
    // is closed, touch 2 reaches the city again.
    EXPECT_EQ(journal, (Journal{"city:began", "city:ended", "panel:began", "panel:ended", "city:began",
                                "city:ended"}));
    // Gives up the test's reference. The drain below drops the one left by autorelease, so a panel
    // still alive after it would be held by the scene or the dispatcher.
    panel = nullptr;
    AutoreleasePool::current().drain();
    EXPECT_FALSE(weakPanel); // the dispatcher let it go with its registration
}

} // namespace
