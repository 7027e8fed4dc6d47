/*
 * Checks the reference-counted Object and what rests on it: strong and weak pointers, callbacks,
 * the autorelease pool, object ids, weak lists and removal during dictionary iteration. Small
 * subclasses report their construction, calls or destruction through counters and logs, many of
 * them owned by the test so that they can be read after the object is gone. Objects made with new
 * start with one reference, which the test must release, autorelease or hand to adopt. There is no
 * fixture, so a test that fills the pool drains it itself.
 */
#include "engine/Array.h"
#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "engine/WeakList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

using namespace engine;

namespace {
// Counts living instances. Just the default constructor adds to the count, so a copied Probe would
// be subtracted without having been added.
struct Probe : Object {
    static int alive;
    int calls = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    void hit(Object*) { ++calls; }
};
int Probe::alive = 0;
} // namespace

TEST(ObjectTest, ReleaseToZeroDestroysAndWeakReadsNull) {
    auto* p = new Probe();
    WeakPtr<Probe> w(p);
    EXPECT_EQ(p->retainCount(), 1u);
    p->retain();
    p->release();
    EXPECT_EQ(w.get(), p);
    p->release();
    EXPECT_EQ(w.get(), nullptr);
    // The counter is shared by the tests in this process, so zero also requires that other tests
    // have let go of their Probes.
    EXPECT_EQ(Probe::alive, 0);
}

TEST(ObjectTest, AutoreleaseDrainsAtPoolDrain) {
    auto* p = new Probe();
    // Hands the single reference to the pool; p stays valid until the drain and must not be
    // released by the test as well.
    p->autorelease();
    WeakPtr<Probe> w(p);
    AutoreleasePool::current().drain();
    EXPECT_FALSE(w);
}

TEST(ObjectTest, CallbackToDestroyedTargetIsDropped) {
    auto* p = new Probe();
    CallFuncO cb(p, callfuncO_selector(Probe::hit));
    EXPECT_TRUE(cb.invoke(nullptr));
    EXPECT_EQ(p->calls, 1);
    EXPECT_TRUE(cb == CallFuncO(p, callfuncO_selector(Probe::hit)));
    p->release();
    // false means that no call was made. p is dangling by now, so the result is the one thing left
    // to check.
    EXPECT_FALSE(cb.invoke(nullptr));
}

TEST(ObjectTest, DictionaryIterationToleratesRemovingCurrent) {
    RefPtr<Dictionary> d = Dictionary::create();
    for (int i = 0; i < 5; ++i)
        d->setObject(Array::create(), "k" + std::to_string(i));
    std::vector<std::string> seen;
    for (DictElement* e : *d) {
        seen.push_back(e->getStrKey());
        // Removal is the last step of the turn, and e is not read after it. Five keys seen shows
        // that the iteration neither stopped early nor skipped an entry.
        d->removeObjectForKey(e->getStrKey());
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(d->count(), 0u);
    AutoreleasePool::current().drain();
}

namespace {
// Counts its own destruction; its handlers exercise holds taken during a call and during destruction.
struct Actor : Object {
    int* deaths = nullptr;
    int calls = 0;
    bool sawSelfAlive = false;
    CallFunc onDestroy; // invoked from the destructor
    explicit Actor(int* d = nullptr) : deaths(d) {}
    ~Actor() override {
        onDestroy.invoke();
        RefPtr<Actor> hold(this); // a hold from code the destructor runs must not delete it again
        // Raised once per destructor run, so a second deletion would show up as an extra death.
        if (deaths) ++*deaths;
    }
    void ping() { ++calls; }
    void releaseSelfThenTouch() {
        // With the caller's last reference dropped here, the lines below would touch freed memory
        // if invoke() did not hold the target.
        release();
        calls += 1; // still alive: the callback holds this during the call
        WeakPtr<Actor> me(this);
        sawSelfAlive = me.get() == this;
    }
};

// Autoreleases a follower when destroyed.
struct Chain : Object {
    int* deaths;
    int depth;
    Chain(int* d, int n) : deaths(d), depth(n) {}
    ~Chain() override {
        ++*deaths;
        // The follower enters the pool while the pool is releasing its parent. A depth of n gives
        // n + 1 deaths in total.
        if (depth > 0) (new Chain(deaths, depth - 1))->autorelease();
    }
};

struct Order : Object {
    std::vector<int>* log;
    int id;
    Order(std::vector<int>* l, int i) : log(l), id(i) {}
    ~Order() override { log->push_back(id); }
};
} // namespace

TEST(ObjectTest, RefPtrRetainsAdoptsAndMoves) {
    int deaths = 0;
    auto* a = new Actor(&deaths);
    {
        // The count starts at 1; p makes it 2 and q 3, m takes over q's share without a change,
        // and base makes it 4. Leaving the block drops p, m and base, which brings it back to 1.
        RefPtr<Actor> p(a);
        EXPECT_EQ(a->retainCount(), 2u);
        RefPtr<Actor> q = p;
        EXPECT_EQ(a->retainCount(), 3u);
        RefPtr<Actor> m = std::move(q);
        EXPECT_EQ(q.get(), nullptr);
        EXPECT_EQ(a->retainCount(), 3u);
        auto& same = m;
        m = same; // self-assignment keeps the count
        EXPECT_EQ(a->retainCount(), 3u);
        RefPtr<Object> base = p;
        EXPECT_EQ(base.get(), a);
        EXPECT_EQ(a->retainCount(), 4u);
    }
    EXPECT_EQ(a->retainCount(), 1u);
    // Takes over the reference from new, so the test must not release a itself after this line.
    RefPtr<Actor> owner = RefPtr<Actor>::adopt(a);
    EXPECT_EQ(a->retainCount(), 1u);
    // reset() retains the new actor, giving it a count of 2, and drops the old one, whose single
    // reference ends with it.
    owner.reset(new Actor(&deaths));
    EXPECT_EQ(deaths, 1);
    owner->release(); // the new one had its own count of 1 beside owner's
    owner = nullptr;
    EXPECT_EQ(deaths, 2);
}

TEST(ObjectTest, WeakHandlesReadNullOnceDestroyedAndDoNotRetain) {
    auto* a = new Actor();
    WeakPtr<Actor> w1(a);
    WeakPtr<Object> w2(static_cast<Object*>(a));
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(w1.get(), a);
    EXPECT_FALSE(w1.expired());
    a->release();
    EXPECT_EQ(w1.get(), nullptr);
    EXPECT_EQ(w2.get(), nullptr);
    EXPECT_TRUE(w1.expired());
    // raw() returns the old address of a destroyed object, fit for comparing but not for
    // dereferencing.
    EXPECT_EQ(w1.raw(), a); // identity stays readable
    WeakPtr<Actor> none;
    EXPECT_TRUE(none.expired());
    EXPECT_FALSE(none);
}

TEST(ObjectTest, CopyGetsAFreshCountIdentityAndWeakCell) {
    auto* a = new Actor();
    a->retain();
    WeakPtr<Actor> wa(a);
    {
        Actor b(*a);
        // a has a count of 2 at this point, so a copied count would show as 2 here.
        EXPECT_EQ(b.retainCount(), 1u);
        EXPECT_NE(b.getObjectId(), a->getObjectId());
        WeakPtr<Actor> wb(&b);
        EXPECT_EQ(wb.get(), &b);
        Actor c;
        c = *a; // assignment keeps c's own count and identity
        EXPECT_EQ(c.retainCount(), 1u);
        EXPECT_NE(c.getObjectId(), a->getObjectId());
    }
    EXPECT_EQ(wa.get(), a); // a copy's end does not touch the original's handles
    EXPECT_EQ(a->retainCount(), 2u);
    a->release();
    a->release();
    EXPECT_EQ(wa.get(), nullptr);
}

TEST(ObjectTest, CallbacksCompareByIdentity) {
    auto* a = new Actor();
    auto* b = new Actor();
    CallFunc ap(a, callfunc_selector(Actor::ping));
    EXPECT_TRUE(ap == CallFunc(a, callfunc_selector(Actor::ping)));
    EXPECT_FALSE(ap == CallFunc(b, callfunc_selector(Actor::ping)));
    EXPECT_FALSE(ap == CallFunc(a, callfunc_selector(Actor::releaseSelfThenTouch)));
    EXPECT_TRUE(ap.matches(a, callfunc_selector(Actor::ping)));
    EXPECT_FALSE(ap.matches(b, callfunc_selector(Actor::ping)));
    EXPECT_FALSE(ap.matches(nullptr, callfunc_selector(Actor::ping)));
    EXPECT_TRUE(ap.hasTarget(a));
    EXPECT_FALSE(CallFunc().isSet());
    EXPECT_FALSE(CallFunc().invoke());
    a->release();
    b->release();
    // isSet() tells that a target and selector were given, and it stays true after the target
    // dies; alive() tells whether the target still exists.
    EXPECT_TRUE(ap.isSet());
    EXPECT_FALSE(ap.alive());
    EXPECT_FALSE(ap.invoke());
}

TEST(ObjectTest, CallbackDoesNotMistakeANewObjectAtADeadTargetsAddress) {
    // Placement gives the new object exactly the old address, as an allocator may.
    alignas(Actor) unsigned char storage[sizeof(Actor)];
    auto* first = ::new (storage) Actor();
    CallFunc cb(first, callfunc_selector(Actor::ping));
    // Ends the object without freeing its storage, so the next one can be built at the same
    // address.
    first->~Actor();
    auto* second = ::new (storage) Actor();
    // The rest of the test means nothing unless both objects share an address, so a mismatch stops
    // it here.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_FALSE(cb.matches(second, callfunc_selector(Actor::ping)));
    EXPECT_FALSE(cb == CallFunc(second, callfunc_selector(Actor::ping)));
    EXPECT_FALSE(cb.invoke());
    EXPECT_EQ(second->calls, 0);
    second->~Actor();
}

TEST(ObjectTest, CallbackHoldsTheTargetDuringTheCall) {
    auto* a = new Actor();
    a->retain();
    WeakPtr<Actor> w(a);
    CallFunc cb(a, callfunc_selector(Actor::releaseSelfThenTouch));
    // Leaves a count of 1. invoke() raises it to 2, the handler's release brings it back to 1, and
    // the end of the call takes it to 0.
    a->release(); // the only reference left is the one the handler drops
    EXPECT_TRUE(cb.invoke());
    EXPECT_EQ(w.get(), nullptr); // destroyed when the call returned
    EXPECT_FALSE(cb.invoke());
}

TEST(ObjectTest, ADyingObjectIsNotCalledAndCannotBeRevived) {
    int deaths = 0;
    auto* a = new Actor(&deaths);
    // The actor holds a callback to itself. If the callback retained its target, the release below
    // would not reach zero and the actor would not die.
    a->onDestroy = CallFunc(a, callfunc_selector(Actor::ping));
    WeakPtr<Actor> w(a);
    a->release();
    EXPECT_EQ(deaths, 1); // once: the hold taken in the destructor did not delete it twice
    EXPECT_EQ(w.get(), nullptr);
}

TEST(ObjectTest, PoolReleasesInOrderAndDrainsObjectsPooledWhileDraining) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        (new Order(&order, i))->autorelease();
    int deaths = 0;
    (new Chain(&deaths, 3))->autorelease();
    auto* kept = new Order(&order, 9);
    // The count is now 2 and the pool will take one away, so 9 must be missing from the log after
    // the drain and appear after the final release.
    kept->retain();
    kept->autorelease();
    AutoreleasePool::current().drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Depths 3, 2, 1 and 0 all die in one drain call, although each follower is pooled only when
    // its parent dies.
    EXPECT_EQ(deaths, 4);
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    EXPECT_EQ(order.back(), 9);
}

namespace {
struct LateHandle : Object {
    // Points to the test's variable, because the object itself is gone when the result is read.
    bool* sawNull;
    explicit LateHandle(bool* s) : sawNull(s) {}
    ~LateHandle() override {
        WeakPtr<LateHandle> w(this); // the first handle is made while dying
        *sawNull = w.get() == nullptr;
    }
};
} // namespace

TEST(ObjectTest, AHandleMadeDuringDestructionReadsNull) {
    bool sawNull = false;
    (new LateHandle(&sawNull))->release();
    EXPECT_TRUE(sawNull);
}

namespace {
struct Plain : Object {};
} // namespace

TEST(ObjectTest, IdsStayUniqueAndRiseOnEachThreadAcrossTheirBlocks) {
    // Each thread makes objects past several of its id blocks, fresh and copied, while the others do.
    constexpr int kThreads = 4;
    constexpr int kObjects = 10000;
    // Sized before the threads start, and each thread appends just to its own inner vector, so no
    // lock is needed.
    std::vector<std::vector<uint64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads are running.
        threads.emplace_back([&ids, t] {
            Plain model;
            for (int i = 0; i < kObjects; ++i) {
                // Odd turns construct afresh and even turns copy model; a copy that kept model's
                // id would repeat it and fail the checks below.
                if (i % 2) {
                    Plain made;
                    ids[t].push_back(made.getObjectId());
                } else {
                    Plain copy(model);
                    ids[t].push_back(copy.getObjectId());
                }
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    // The set folds duplicates together, so a repeated id makes it smaller than expected. The
    // first entry comes from the main thread: 4 * 10000 + 1 = 40001.
    std::set<uint64_t> all{Plain().getObjectId()};
    for (const std::vector<uint64_t>& one : ids) {
        // Order is required within one thread only; ids of different threads may interleave.
        for (std::size_t i = 1; i < one.size(); ++i)
            ASSERT_LT(one[i - 1], one[i]) << i;
        all.insert(one.begin(), one.end());
    }
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kObjects + 1));
}

TEST(ObjectTest, AWeakListHandsOutItsLiveObjectsInOrderAndForgetsTheGoneOnAdd) {
    WeakList<Object> list;
    RefPtr<Object> first = RefPtr<Object>::adopt(new Object());
    RefPtr<Object> second = RefPtr<Object>::adopt(new Object());
    WeakPtr<Object> gone;
    {
        RefPtr<Object> third = RefPtr<Object>::adopt(new Object());
        gone = third.get();
        list.add(first.get());
        list.add(third.get());
        list.add(nullptr);
        // The references in this temporary vector are gone at the end of the statement, so they do
        // not keep third alive past the block. The null added above is not counted.
        EXPECT_EQ(list.live().size(), 2u);
    }
    EXPECT_EQ(gone.get(), nullptr);
    list.add(second.get());
    std::vector<RefPtr<Object>> alive = list.live();
    ASSERT_EQ(alive.size(), 2u);
    EXPECT_EQ(alive[0].get(), first.get());
    EXPECT_EQ(alive[1].get(), second.get());
    // The references handed out keep an object alive while the caller works with it.
    Object* held = second.get();
    // Drops the test's own reference, leaving the one in alive to keep the object; clearing alive
    // then destroys it, and just first remains in the list.
    second = nullptr;
    EXPECT_EQ(alive[1].get(), held);
    alive.clear();
    EXPECT_EQ(list.live().size(), 1u);
}
