/*
 * Posts notifications through a centre and checks who heard them by comparing a shared trace, to
 * which listeners append their names in call order. Several handlers call back into the centre or
 * drop a reference while a post is still running, so registration changes, nested posts and object
 * lifetime are tested from inside a delivery. The fixture gives each test its own centre and keeps
 * the listeners it makes alive until the test ends. Such a listener needs its centre set before a
 * handler uses it, and a test must also set the partner that some handlers act on.
 */
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/String.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

using namespace engine;

namespace {
using Trace = std::vector<std::string>;

// An observer that records what it hears in a shared trace and can act on the centre from its handler.
struct Listener : Object {
    Listener(Trace* t, std::string n) : trace(t), name(std::move(n)) {}
    Trace* trace;
    std::string name;
    // Kept without a retain, so compare it with the posted pointer rather than reading through it.
    Object* lastObject = nullptr;
    NotificationCenter* center = nullptr;
    Listener* other = nullptr;

    void heard(Object* o) {
        lastObject = o;
        trace->push_back(name);
    }
    void removesOther(Object* o) {
        heard(o);
        center->removeObserver(other, "ev");
    }
    // Drops this target under all its names, unlike removesOther, which takes away just the "ev"
    // registration.
    void removesItself(Object* o) {
        heard(o);
        center->removeAllObservers(this);
    }
    void addsOther(Object* o) {
        heard(o);
        center->addObserver(other, callfuncO_selector(Listener::heard), "ev", nullptr);
    }
    // Gives up a reference the caller must have handed over. With a listener from make(), the
    // owning RefPtr would later release the same reference again.
    void releasesItself(Object* o) {
        heard(o);
        release();
        trace->push_back(name + " still here"); // held by the centre for the call
    }
    void postsNested(Object* o) {
        heard(o);
        // The trace length bounds the recursion, because a listener on "nested" that also posts
        // "nested" would otherwise call itself without end.
        if (trace->size() < 3) center->postNotification("nested");
    }
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { resetAssertionCount(); }
    void TearDown() override {
        // Reset and drain come before the count is checked, so an assertion raised while they run
        // also fails the test.
        NotificationCenter::resetShared();
        AutoreleasePool::current().drain();
        EXPECT_EQ(assertionCount(), 0);
    }
    // A listener owned by the test (one reference, dropped at the end).
    Listener* make(const std::string& name) {
        // new leaves a count of 1 and adopt takes that reference over without adding one; the
        // returned pointer is borrowed from owned.
        auto* l = new Listener(&trace, name);
        l->center = &center;
        owned.push_back(RefPtr<Listener>::adopt(l));
        return l;
    }
    void observe(Listener* l, const std::string& name, Object* filter = nullptr,
                 SEL_CallFuncO sel = callfuncO_selector(Listener::heard)) {
        center.addObserver(l, sel, name, filter);
    }

    Trace trace;
    NotificationCenter center;
    // Declared last and so destroyed first: the listeners go while the centre and the trace they
    // point to still exist.
    std::vector<RefPtr<Listener>> owned;
};
} // namespace

// The names are registered out of alphabetical order, so delivery sorted by name would fail here.
TEST_F(NotificationCenterTest, DeliversInRegistrationOrderWithThePostedObject) {
    Listener* c = make("c");
    Listener* a = make("a");
    Listener* b = make("b");
    observe(c, "ev");
    observe(a, "ev");
    observe(b, "other");
    observe(b, "ev");
    String* payload = String::create("p");
    center.postNotification("ev", payload);
    EXPECT_EQ(trace, (Trace{"c", "a", "b"}));
    EXPECT_EQ(a->lastObject, payload);
    trace.clear();
    center.postNotification("other");
    EXPECT_EQ(trace, (Trace{"b"}));
    // b held the payload from the first post, so null shows that a post without an object passes
    // null on to the handler.
    EXPECT_EQ(b->lastObject, nullptr);
    trace.clear();
    center.postNotification("unknown");
    EXPECT_TRUE(trace.empty());
}

TEST_F(NotificationCenterTest, SameTargetAndNameTwiceIsIgnored) {
    Listener* a = make("a");
    observe(a, "ev");
    // Differs from the first registration in filter and selector, yet target and name alone make
    // it a duplicate. The first one stays in force: the post below carries no object and still
    // reaches a.
    observe(a, "ev", String::create("filter"), callfuncO_selector(Listener::removesItself));
    EXPECT_EQ(center.observerCount(), 1u);
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"a"}));
}

TEST_F(NotificationCenterTest, FilterObjectMustBeNullOrEqual) {
    Listener* any = make("any");
    Listener* mine = make("mine");
    Listener* theirs = make("theirs");
    String* one = String::create("1");
    String* two = String::create("1"); // equal text, different object
    observe(any, "ev");
    observe(mine, "ev", one);
    observe(theirs, "ev", two);
    center.postNotification("ev", one);
    EXPECT_EQ(trace, (Trace{"any", "mine"}));
    trace.clear();
    center.postNotification("ev", two);
    EXPECT_EQ(trace, (Trace{"any", "theirs"}));
    trace.clear();
    // A post without an object reaches just the unfiltered observer; a null object does not match
    // a set filter.
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"any"}));
}

TEST_F(NotificationCenterTest, RemovalDuringAPostAppliesAfterIt) {
    Listener* a = make("a");
    Listener* b = make("b");
    a->other = b;
    observe(a, "ev", nullptr, callfuncO_selector(Listener::removesOther));
    // b must be registered after a, so that its removal happens before its turn in the running
    // post.
    observe(b, "ev");
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"a", "b"})); // b still hears the post it was removed in
    trace.clear();
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"a"}));
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfAndOthersAddedDuringAPost) {
    Listener* a = make("a");
    Listener* b = make("b");
    Listener* late = make("late");
    a->other = late;
    observe(a, "ev", nullptr, callfuncO_selector(Listener::addsOther));
    observe(b, "ev", nullptr, callfuncO_selector(Listener::removesItself));
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"a", "b"})); // the observer added during the post waits for the next one
    trace.clear();
    // a tries to add late a second time here, which is ignored as a duplicate, so late is heard
    // once.
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"a", "late"}));
}

TEST_F(NotificationCenterTest, NestedPostsSeeTheSameObservers) {
    Listener* a = make("a");
    Listener* n = make("n");
    observe(a, "ev", nullptr, callfuncO_selector(Listener::postsNested));
    observe(n, "nested");
    observe(a, "nested", nullptr, callfuncO_selector(Listener::postsNested));
    // a hears "ev" (trace length 1) and posts "nested"; n makes it 2, a makes it 3, and the length
    // check stops a further post.
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"a", "n", "a"}));
}

TEST_F(NotificationCenterTest, RemoveOneNameOrAllOfATarget) {
    Listener* a = make("a");
    Listener* b = make("b");
    observe(a, "x");
    observe(a, "y");
    observe(b, "x");
    center.removeObserver(a, "x");
    center.removeObserver(b, "never-added");
    center.postNotification("x");
    center.postNotification("y");
    EXPECT_EQ(trace, (Trace{"b", "a"}));
    observe(a, "x");
    // a still has "y" and has just regained "x", hence 2; the next call finds nothing left and
    // returns 0.
    EXPECT_EQ(center.removeAllObservers(a), 2);
    EXPECT_EQ(center.removeAllObservers(a), 0);
    EXPECT_EQ(center.removeAllObservers(nullptr), 0);
    trace.clear();
    center.postNotification("x");
    center.postNotification("y");
    EXPECT_EQ(trace, (Trace{"b"}));
}

TEST_F(NotificationCenterTest, DeadTargetsAreSkippedAndDropped) {
    // Not built by make(), whose extra owner would keep it alive past the release below.
    auto* gone = new Listener(&trace, "gone");
    Listener* a = make("a");
    observe(gone, "ev");
    observe(a, "ev");
    gone->release();
    // A dead target's entry still counts until a post comes across it and drops it.
    EXPECT_EQ(center.observerCount(), 2u);
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"a"}));
    EXPECT_EQ(center.observerCount(), 1u);
}

TEST_F(NotificationCenterTest, TargetIsHeldDuringItsCall) {
    auto* self = new Listener(&trace, "self");
    Listener* after = make("after");
    observe(self, "ev", nullptr, callfuncO_selector(Listener::releasesItself));
    observe(after, "ev");
    center.postNotification("ev"); // self drops its last reference inside its handler
    EXPECT_EQ(trace, (Trace{"self", "self still here", "after"}));
    trace.clear();
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"after"}));
}

TEST_F(NotificationCenterTest, WeakTargetIsNotRetained) {
    Listener* a = make("a");
    unsigned int before = a->retainCount();
    observe(a, "ev");
    EXPECT_EQ(a->retainCount(), before);
}

TEST_F(NotificationCenterTest, NewObjectAtADeadObserversAddressCanRegister) {
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    auto* first = ::new (storage) Listener(&trace, "first");
    observe(first, "ev");
    // The entry for first remains in the centre with the same address and name that second is
    // about to use. Comparing addresses alone would reject second as a duplicate.
    first->~Listener();
    auto* second = ::new (storage) Listener(&trace, "second");
    observe(second, "ev");
    center.postNotification("ev");
    EXPECT_EQ(trace, (Trace{"second"}));
    // The object lives in a stack buffer, so its destructor is called by hand; a release to zero
    // would try to free that buffer.
    second->~Listener();
}

TEST_F(NotificationCenterTest, ObserverWithoutTargetOrSelectorIsRefused) {
    LogCapture capture;
    Listener* a = make("a");
    center.addObserver(nullptr, callfuncO_selector(Listener::heard), "ev", nullptr);
    center.addObserver(a, nullptr, "ev", nullptr);
    EXPECT_EQ(center.observerCount(), 0u);
    // One message for each refused call. TearDown still expects no assertions, so a refusal must
    // be logged and not asserted.
    EXPECT_EQ(capture.count("without target or selector"), 2);
}

TEST_F(NotificationCenterTest, SharedInstanceAndReset) {
    NotificationCenter* shared = NotificationCenter::sharedNotificationCenter();
    EXPECT_EQ(shared, NotificationCenter::sharedNotificationCenter());
    Listener* a = make("a");
    shared->addObserver(a, callfuncO_selector(Listener::heard), "HIDE_IME_KEYBOARD", nullptr);
    shared->postNotification("HIDE_IME_KEYBOARD");
    EXPECT_EQ(trace, (Trace{"a"}));
    NotificationCenter::resetShared();
    // Fetches the instance again instead of using the pointer from before the reset; a's
    // registration must not carry over to it.
    NotificationCenter::sharedNotificationCenter()->postNotification("HIDE_IME_KEYBOARD");
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_EQ(NotificationCenter::sharedNotificationCenter()->observerCount(), 0u);
}
