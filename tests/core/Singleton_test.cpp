/*
 * Two probe types, one plain and one that is also an engine object, count their constructions and
 * destructions in static counters while the tests drive their single instances. SetUp zeroes the
 * counters before each test, so the exact counts hold in whatever order the tests run. The tests
 * go through building on first use, release and rebuilding, release through the registry, and
 * release from inside a running callback.
 */
#include "core/base/Singleton.h"

#include "engine/Callback.h"
#include "support/CoreTest.h"

namespace {

struct Plain : Singleton<Plain> {
    Plain() { ++built; }
    ~Plain() { ++destroyed; }
    int value = 0;
    static int built, destroyed;
};
int Plain::built = 0;
int Plain::destroyed = 0;

struct Counted : engine::Object, Singleton<Counted> {
    Counted() { ++built; }
    ~Counted() override { ++destroyed; }
    void releaseDuringCall() {
        releaseSelf();
        touched = true; // still alive: the call holds it
    }
    bool touched = false;
    static int built, destroyed;
};
int Counted::built = 0;
int Counted::destroyed = 0;

class SingletonTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Plain::built = Plain::destroyed = 0;
        Counted::built = Counted::destroyed = 0;
    }
};

TEST_F(SingletonTest, InstanceIsBuiltOnceUntilReleased) {
    Plain* a = Singleton<Plain>::instance();
    a->value = 5;
    EXPECT_EQ(Singleton<Plain>::instance(), a);
    EXPECT_EQ(Plain::built, 1);
    a->releaseSelf();
    EXPECT_EQ(Plain::destroyed, 1);
    EXPECT_FALSE(Singleton<Plain>::hasInstance());
    EXPECT_EQ(Singleton<Plain>::instance()->value, 0); // fresh object
    EXPECT_EQ(Plain::built, 2);
}

TEST_F(SingletonTest, ReleasingOneNeverUsedBuildsItOnceAndDestroysIt) {
    // instance() has to build the object before releaseSelf can be called on it, hence built is 1.
    Singleton<Plain>::instance()->releaseSelf();
    EXPECT_EQ(Plain::built, 1);
    EXPECT_EQ(Plain::destroyed, 1);
    Singleton<Plain>::releaseInstance(); // nothing left: no-op
    EXPECT_EQ(Plain::destroyed, 1);
}

TEST_F(SingletonTest, RegistryReleasesEveryLiveInstance) {
    Singleton<Plain>::instance();
    Singleton<Counted>::instance();
    EXPECT_EQ(SingletonRegistry::count(), 2u);
    SingletonRegistry::releaseAllForTests();
    EXPECT_EQ(SingletonRegistry::count(), 0u);
    EXPECT_EQ(Plain::destroyed, 1);
    EXPECT_EQ(Counted::destroyed, 1);
    // A single release also takes the instance off the registry, so the count returns to 0.
    Singleton<Plain>::instance()->releaseSelf();
    EXPECT_EQ(SingletonRegistry::count(), 0u);
}

TEST_F(SingletonTest, EngineObjectReleasedDuringItsOwnCallbackFinishesTheCall) {
    engine::CallFunc cb(Singleton<Counted>::instance(), callfunc_selector(Counted::releaseDuringCall));
    EXPECT_TRUE(cb.invoke());
    // By the time invoke returns, the destructor has run exactly once.
    EXPECT_EQ(Counted::destroyed, 1);
    EXPECT_FALSE(Singleton<Counted>::hasInstance());
}

} // namespace
