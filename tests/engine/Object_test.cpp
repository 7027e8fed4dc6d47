#include "engine/Array.h"
#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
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
    EXPECT_EQ(Probe::alive, 0);
}

TEST(ObjectTest, AutoreleaseDrainsAtPoolDrain) {
    auto* p = new Probe();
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
    EXPECT_FALSE(cb.invoke(nullptr));
}

TEST(ObjectTest, DictionaryIterationToleratesRemovingCurrent) {
    RefPtr<Dictionary> d = Dictionary::create();
    for (int i = 0; i < 5; ++i)
        d->setObject(Array::create(), "k" + std::to_string(i));
    std::vector<std::string> seen;
    for (DictElement* e : *d) {
        seen.push_back(e->getStrKey());
        d->removeObjectForKey(e->getStrKey());
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(d->count(), 0u);
    AutoreleasePool::current().drain();
}
