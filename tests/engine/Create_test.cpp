/*
 * Checks how engine::create builds an object, runs an optional init on it and hands it out with
 * one reference owned by the autorelease pool, or returns null when the init fails. Probe counts
 * its constructions and destructions in static members, which outlive the objects, and offers
 * inits that succeed, fail, take arguments or hand the object to a holder. The fixture drains the
 * pool and then zeroes the counters, so every test starts from nothing. Most tests compare the
 * pool's size before and after a call, then drain it to see what dies. The static assertions at
 * the end cover calls that must not compile.
 */
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Object.h"

#include "support/ContainerTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace engine;

namespace {

struct Probe : Object {
    static int constructed;
    static int destroyed;
    int inits = 0;
    int value = 0;
    std::string text;
    std::unique_ptr<int> owned;

    Probe() { ++constructed; }
    ~Probe() override { ++destroyed; }

    bool init() {
        ++inits;
        return true;
    }
    bool initFailing() {
        ++inits;
        return false;
    }
    // A negative number makes this fail after its arguments were stored, so one init serves both
    // the success and the failure tests.
    bool initWith(int v, const std::string& t) {
        ++inits;
        value = v;
        text = t;
        return v >= 0;
    }
    // Writes back through the reference it is given.
    bool initReporting(int& out) {
        out = 42;
        return true;
    }
    // Takes a move-only argument by value, which compiles only if create forwards it as an rvalue.
    // An empty pointer counts as failure.
    bool initOwning(std::unique_ptr<int> p) {
        owned = std::move(p);
        return owned != nullptr;
    }
    void initVoid(int v) { value = v; }
    // Hands itself to a holder before failing, as an init that adds itself to a parent does.
    bool initHeldThenFail(Array* holder) {
        // The array retains the object, so it has two owners when the init fails, and create may
        // drop only its own reference.
        holder->addObject(this);
        return false;
    }
};
int Probe::constructed = 0;
int Probe::destroyed = 0;

// Constructed from its arguments, with no init: what a record built from a table row is.
struct RowProbe : Object {
    int value;
    std::string text;
    RowProbe(int v, std::string t) : value(v), text(std::move(t)) {}
};

// An init declared only in the base and overridden: the call dispatches to the override.
struct BaseProbe : Object {
    // Fails in the base and succeeds in the override, so the result of create tells which one ran.
    virtual bool init() { return false; }
};
struct DerivedProbe : BaseProbe {
    bool init() override { return true; }
};

class CreateTest : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        // Drain before zeroing: a Probe still pooled would otherwise be destroyed later and
        // counted in this test.
        AutoreleasePool::current().drain();
        Probe::constructed = 0;
        Probe::destroyed = 0;
    }
};

// Counts copies, so that a test can tell an argument was passed by reference all the way to init.
struct CopyCounter {
    // Points to a counter outside the object, so that all copies add to the same number.
    int* copies;
    explicit CopyCounter(int* c) : copies(c) {}
    CopyCounter(const CopyCounter& o) : copies(o.copies) { ++*copies; }
    CopyCounter& operator=(const CopyCounter&) = delete;
};

} // namespace

TEST_F(CreateTest, SuccessGivesOnePooledReferenceThatTheDrainDestroys) {
    const std::size_t pooled = AutoreleasePool::current().size();
    Probe* p = engine::create<Probe>(&Probe::init);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->inits, 1);
    EXPECT_EQ(p->retainCount(), 1u);
    EXPECT_EQ(AutoreleasePool::current().size(), pooled + 1);
    // Holds no reference, so it doesn't keep the object alive and reads as empty once the drain
    // has destroyed it.
    WeakPtr<Probe> weak(p);
    AutoreleasePool::current().drain();
    EXPECT_FALSE(weak);
    EXPECT_EQ(Probe::constructed, 1);
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST_F(CreateTest, FailedInitReturnsNullAndDestroysOnceThroughRelease) {
    struct Case {
        const char* name;
        Probe* (*make)();
    };
    // The failures differ in how they are told: false from a member, false from a lambda (inits is
    // 0, and 0 < 0 is false) and a null pointer, which counts as false.
    const Case cases[] = {
        {"member init", [] { return engine::create<Probe>(&Probe::initFailing); }},
        {"member init with arguments",
         [] { return engine::create<Probe>(&Probe::initWith, -1, std::string("x")); }},
        {"lambda", [] { return engine::create<Probe>([](Probe* p) { return p->inits < 0; }); }},
        {"pointer result",
         [] { return engine::create<Probe>([](Probe*) -> const char* { return nullptr; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe::constructed = 0;
        Probe::destroyed = 0;
        const std::size_t pooled = AutoreleasePool::current().size();
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_EQ(Probe::constructed, 1);
        EXPECT_EQ(Probe::destroyed, 1);
        // A failed object must not be left in the pool. If it were, the drain below would release
        // it a second time.
        EXPECT_EQ(AutoreleasePool::current().size(), pooled);
        AutoreleasePool::current().drain();
        EXPECT_EQ(Probe::destroyed, 1);
    }
}

TEST_F(CreateTest, FailedInitLeavesAnObjectHeldElsewhereAliveUntilItsHolderDropsIt) {
    // The RefPtr keeps the array alive through the drain below, so only removeAllObjects can end
    // the Probe.
    RefPtr<Array> holder = Array::create();
    EXPECT_EQ(engine::create<Probe>(&Probe::initHeldThenFail, holder.get()), nullptr);
    ASSERT_EQ(holder->count(), 1u);
    auto* held = dynamic_cast<Probe*>(holder->objectAtIndex(0));
    ASSERT_NE(held, nullptr);
    // The one reference left is the array's; create has given up its own.
    EXPECT_EQ(held->retainCount(), 1u);
    EXPECT_EQ(Probe::destroyed, 0);
    AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::destroyed, 0);
    holder->removeAllObjects();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST_F(CreateTest, ArgumentsAreForwarded) {
    Probe* p = engine::create<Probe>(&Probe::initWith, 7, std::string("seven"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 7);
    EXPECT_EQ(p->text, "seven");

    // The init writes through a reference, so 42 arrives here only if create passes the variable
    // itself and not a copy.
    int out = 0;
    ASSERT_NE(engine::create<Probe>(&Probe::initReporting, out), nullptr);
    EXPECT_EQ(out, 42);

    auto boxed = std::make_unique<int>(5);
    Probe* owner = engine::create<Probe>(&Probe::initOwning, std::move(boxed));
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(owner->owned, nullptr);
    EXPECT_EQ(*owner->owned, 5);
    EXPECT_EQ(engine::create<Probe>(&Probe::initOwning, std::unique_ptr<int>()), nullptr);

    int copies = 0;
    CopyCounter counter(&copies);
    ASSERT_NE(
        engine::create<Probe>([](Probe*, const CopyCounter& c) { return c.copies != nullptr; }, counter),
        nullptr);
    // Even one copy on the way to the lambda would show here.
    EXPECT_EQ(copies, 0);
}

TEST_F(CreateTest, InitWithoutResultAndNoInitBothSucceed) {
    // An init returning void has no result to test, so it can't fail.
    Probe* set = engine::create<Probe>(&Probe::initVoid, 3);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->value, 3);
    EXPECT_EQ(set->retainCount(), 1u);

    const std::size_t pooled = AutoreleasePool::current().size();
    Probe* plain = engine::create<Probe>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->inits, 0);
    EXPECT_EQ(plain->retainCount(), 1u);
    EXPECT_EQ(AutoreleasePool::current().size(), pooled + 1);
    AutoreleasePool::current().drain();
    // Both objects of this test: the one set to 3 and the plain one.
    EXPECT_EQ(Probe::destroyed, 2);
}

TEST_F(CreateTest, ConstructorArgumentsMakeAPooledObjectWithoutAnInit) {
    const std::size_t pooled = AutoreleasePool::current().size();
    // The first argument is an int, not something to call, so the arguments go to the constructor.
    RowProbe* row = engine::create<RowProbe>(9, std::string("nine"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, 9);
    EXPECT_EQ(row->text, "nine");
    EXPECT_EQ(row->retainCount(), 1u);
    EXPECT_EQ(AutoreleasePool::current().size(), pooled + 1);
    WeakPtr<RowProbe> weak(row);
    AutoreleasePool::current().drain();
    EXPECT_FALSE(weak);
}

TEST_F(CreateTest, InitDeclaredInTheBaseDispatchesToTheOverride) {
    DerivedProbe* d = engine::create<DerivedProbe>(&DerivedProbe::init);
    EXPECT_NE(d, nullptr);
    EXPECT_EQ(engine::create<BaseProbe>(&BaseProbe::init), nullptr);
}

namespace {
// Asks whether the call is well formed without making it. This works only while create refuses bad
// arguments in its declaration; an error inside its body would stop the build instead of giving
// false.
template <class... A>
concept Creatable = requires(A&&... a) {
    engine::create<Probe>(std::forward<A>(a)...);
};
} // namespace

// An init that cannot be called with the arguments is refused at compile time.
static_assert(Creatable<decltype(&Probe::initWith), int, std::string>);
// initWith takes a number and a text, and the text is left out here.
static_assert(!Creatable<decltype(&Probe::initWith), int>);
// Arguments that are neither an init nor a constructor's are refused too.
static_assert(!Creatable<int>);
