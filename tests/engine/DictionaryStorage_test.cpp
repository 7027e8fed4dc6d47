// Dictionary storage edges: the index built past the linear limit and grown, removed entries marked and
// squeezed out, loops that store, remove and nest, and objects whose destructors reach back in.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"

#include "support/ContainerTest.h"
#include "support/SharedHashKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace engine;

namespace {
using DictionaryStorageTest = ContainerTest;

using Keys = std::vector<std::string>;

Keys keysInOrder(const Dictionary* d) {
    Keys out;
    for (DictElement* e : *d)
        out.push_back(e->getStrKey());
    return out;
}

std::string keyOf(int i) {
    return "key_" + std::to_string(i);
}

// What a dictionary must hold: keys in insertion order with their objects.
struct Model {
    std::vector<std::pair<std::string, Object*>> entries;

    int position(const std::string& key) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == key) return static_cast<int>(i);
        return -1;
    }
    void set(const std::string& key, Object* o) {
        int p = position(key);
        if (p >= 0 && entries[static_cast<std::size_t>(p)].second == o) return;
        if (p >= 0) entries.erase(entries.begin() + p);
        entries.emplace_back(key, o);
    }
    void remove(const std::string& key) {
        int p = position(key);
        if (p >= 0) entries.erase(entries.begin() + p);
    }
};

void expectMatches(const Dictionary* d, const Model& m, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(d->count(), m.entries.size());
    Keys expected;
    for (const auto& [k, o] : m.entries)
        expected.push_back(k);
    ASSERT_EQ(keysInOrder(d), expected);
    for (const auto& [k, o] : m.entries)
        ASSERT_EQ(d->objectForKey(k), o) << k;
    EXPECT_EQ(d->firstKey(), m.entries.empty() ? "" : m.entries.front().first);
    Array* keys = d->allKeys();
    ASSERT_EQ(keys->count(), expected.size());
    for (unsigned int i = 0; i < keys->count(); ++i)
        ASSERT_EQ(static_cast<String*>(keys->objectAtIndex(i))->getString(), expected[i]);
}
} // namespace

TEST_F(DictionaryStorageTest, RandomOperationsAgreeWithAModelAcrossIndexGrowthAndCompaction) {
    // Key pools below, at and well past the linear limit, so small, freshly indexed and grown dictionaries
    // all see stores, replacements, removals and re-inserts.
    const int pools[] = {4, static_cast<int>(Dictionary::kLinearLimit),
                         static_cast<int>(Dictionary::kLinearLimit) + 1, 60, 700};
    for (int pool : pools) {
        std::mt19937 rng(static_cast<unsigned>(pool));
        Dictionary* d = Dictionary::create();
        Model m;
        std::vector<RefPtr<Object>> values; // keeps the model's pointers meaningful
        for (int step = 0; step < 6000; ++step) {
            std::string key = keyOf(static_cast<int>(rng() % static_cast<unsigned>(pool)));
            switch (rng() % 10) {
            case 0:
            case 1:
            case 2: {
                values.push_back(RefPtr<Object>::adopt(new Integer(step)));
                d->setObject(values.back().get(), key);
                m.set(key, values.back().get());
                break;
            }
            case 3: // the same object again
                if (Object* o = d->objectForKey(key)) {
                    d->setObject(o, key);
                    m.set(key, o);
                }
                break;
            case 4:
            case 5:
            case 6:
                d->removeObjectForKey(key);
                m.remove(key);
                break;
            default: {
                int p = m.position(key);
                ASSERT_EQ(d->objectForKey(key),
                          p < 0 ? nullptr : m.entries[static_cast<std::size_t>(p)].second);
            }
            }
            if (step % 997 == 0) {
                expectMatches(d, m, "pool " + std::to_string(pool) + " step " + std::to_string(step));
                if (HasFatalFailure()) return;
            }
            if (step == 3000) {
                d->removeAllObjects();
                m.entries.clear();
            }
        }
        expectMatches(d, m, "pool " + std::to_string(pool) + " end");
        if (HasFatalFailure()) return;
    }
}

TEST_F(DictionaryStorageTest, ManyIntegerKeysKeepOrderAndLookups) {
    Dictionary* d = Dictionary::create();
    std::vector<intptr_t> keys;
    for (int i = 0; i < 3000; ++i)
        keys.push_back((i % 2 ? -1 : 1) * static_cast<intptr_t>(i) * 7919);
    keys.push_back(INTPTR_MIN);
    keys.push_back(INTPTR_MAX);
    for (intptr_t k : keys)
        d->setObject(Integer::create(static_cast<int>(k % 100000)), k);
    ASSERT_EQ(d->count(), keys.size());
    for (std::size_t i = 0; i < keys.size(); i += 2)
        d->removeObjectForKey(keys[i]);
    std::vector<intptr_t> expected;
    for (std::size_t i = 1; i < keys.size(); i += 2)
        expected.push_back(keys[i]);
    std::vector<intptr_t> seen;
    for (DictElement* e : *d) {
        seen.push_back(e->getIntKey());
        EXPECT_EQ(e->getStrKey(), std::to_string(e->getIntKey()));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(d->objectForKey(INTPTR_MAX) != nullptr, true);
    EXPECT_EQ(d->objectForKey(INTPTR_MIN), nullptr);
    EXPECT_EQ(d->objectForKey(keys[0]), nullptr);
    EXPECT_EQ(static_cast<Integer*>(d->objectForKey(keys[1]))->getValue(),
              static_cast<int>(keys[1] % 100000));
}

// Integer keys whose hashes the storage makes again from the key: every one found in deep and shallow
// copies, an assignment and after the storage grew during a loop, below and past the linear limit; a
// string-keyed entry reads 0 as its integer key.
TEST_F(DictionaryStorageTest, IntegerKeysAreFoundInCopiesAndAfterGrowthAtEverySize) {
    for (const int size : {3, 16, 17, 100}) {
        SCOPED_TRACE("size " + std::to_string(size));
        Dictionary* d = Dictionary::create();
        std::vector<intptr_t> keys;
        for (int i = 0; i < size; ++i)
            keys.push_back(i % 3 == 0 ? -(static_cast<intptr_t>(i) << 40) - 1
                                      : static_cast<intptr_t>(i) * 31);
        for (std::size_t i = 0; i < keys.size(); ++i)
            d->setObject(Integer::create(static_cast<int>(i)), keys[i]);
        // Stored during a loop: the storage grows while the loop holds its positions.
        for (DictElement* e : *d) {
            (void)e;
            d->setObject(Integer::create(-7), INTPTR_MIN);
        }
        keys.push_back(INTPTR_MIN);
        Dictionary* deep = d->copy();
        Dictionary shallow(*d);
        Dictionary assigned;
        assigned = *d;
        for (const Dictionary* each :
             {static_cast<const Dictionary*>(d), static_cast<const Dictionary*>(deep),
              static_cast<const Dictionary*>(&shallow), static_cast<const Dictionary*>(&assigned)}) {
            ASSERT_EQ(each->count(), keys.size());
            std::vector<intptr_t> seen;
            for (DictElement* e : *each)
                seen.push_back(e->getIntKey());
            EXPECT_EQ(seen, keys);
            for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
                auto* v = dynamic_cast<Integer*>(each->objectForKey(keys[i]));
                ASSERT_NE(v, nullptr) << keys[i];
                EXPECT_EQ(v->getValue(), static_cast<int>(i));
            }
            EXPECT_EQ(each->objectForKey(static_cast<intptr_t>(5)), nullptr); // 5 is no key of theirs
            EXPECT_EQ(each->objectForKey(keys[0] + 1), nullptr);
        }
    }
    Dictionary* named = Dictionary::create();
    named->setObject(Integer::create(1), "12");
    for (DictElement* e : *named)
        EXPECT_EQ(e->getIntKey(), 0);
}

TEST_F(DictionaryStorageTest, KeysThatDifferOnlyLateOrInZeroBytesStayApart) {
    Dictionary* d = Dictionary::create();
    const Keys keys = {"",
                       std::string("a\0b", 3),
                       std::string("a\0c", 3),
                       "a",
                       "field_0000000000000000000001",
                       "field_0000000000000000000002",
                       "field_00000000000000000000010",
                       "abcdefgh",
                       "abcdefgi",
                       "abcdefghX"};
    // Small first, then the same keys again after padding past the linear limit.
    for (int round = 0; round < 2; ++round) {
        d->removeAllObjects();
        if (round == 1)
            for (int i = 0; i < 40; ++i)
                d->setObject(Integer::create(-1), "pad" + std::to_string(i));
        for (std::size_t i = 0; i < keys.size(); ++i)
            d->setObject(Integer::create(static_cast<int>(i)), keys[i]);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            auto* v = dynamic_cast<Integer*>(d->objectForKey(keys[i]));
            ASSERT_NE(v, nullptr) << "round " << round << " key " << i;
            EXPECT_EQ(v->getValue(), static_cast<int>(i));
        }
        EXPECT_EQ(d->objectForKey(std::string("a\0", 2)), nullptr);
        EXPECT_EQ(d->objectForKey("abcdefg"), nullptr);
    }
}

TEST_F(DictionaryStorageTest, RemovedThenReinsertedKeysGoLastAtEverySize) {
    for (int size : {4, 16, 17, 200}) {
        Dictionary* d = Dictionary::create();
        for (int i = 0; i < size; ++i)
            d->setObject(Integer::create(i), keyOf(i));
        d->removeObjectForKey(keyOf(0));
        d->removeObjectForKey(keyOf(size / 2));
        d->setObject(Integer::create(100), keyOf(0));
        auto* same = d->objectForKey(keyOf(1));
        d->setObject(same, keyOf(1));                        // the same object: stays where it is
        d->setObject(Integer::create(101), keyOf(size - 1)); // a new object: moves behind key_0
        d->setObject(Integer::create(102), keyOf(size / 2));
        Keys expected;
        for (int i = 1; i < size - 1; ++i)
            if (i != size / 2) expected.push_back(keyOf(i));
        expected.push_back(keyOf(0));
        expected.push_back(keyOf(size - 1));
        expected.push_back(keyOf(size / 2));
        EXPECT_EQ(keysInOrder(d), expected) << "size " << size;
        EXPECT_EQ(d->count(), static_cast<unsigned int>(expected.size()));
        EXPECT_EQ(d->valueForKey(keyOf(0))->intValue(), 100);
    }
}

TEST_F(DictionaryStorageTest, RemovingDuringALoopIsSqueezedOutAfterItAndOrderHolds) {
    Dictionary* d = Dictionary::create();
    for (int i = 0; i < 100; ++i)
        d->setObject(Integer::create(i), keyOf(i));
    int visited = 0;
    for (DictElement* e : *d) {
        ++visited;
        int i = static_cast<Integer*>(e->getObject())->getValue();
        if (i % 3 != 0) d->removeObjectForKey(e->getStrKey());
        if (i == 10)
            for (int j = 11; j < 30; ++j)
                d->removeObjectForKey(keyOf(j)); // ahead of the loop: never visited
        // Look-ups see the removals at once.
        EXPECT_EQ(d->objectForKey(keyOf(i)) != nullptr, i % 3 == 0);
    }
    EXPECT_EQ(visited, 100 - 19);
    Keys expected;
    for (int i = 0; i < 100; ++i)
        if (i % 3 == 0 && (i <= 10 || i >= 30)) expected.push_back(keyOf(i));
    EXPECT_EQ(keysInOrder(d), expected);
    d->setObject(Integer::create(-1), keyOf(1));
    expected.push_back(keyOf(1));
    EXPECT_EQ(keysInOrder(d), expected);
    for (const std::string& k : expected)
        EXPECT_NE(d->objectForKey(k), nullptr) << k;
}

TEST_F(DictionaryStorageTest, NestedLoopsSeeConsistentEntriesWhileTheInnerOneRemoves) {
    Dictionary* d = Dictionary::create();
    for (int i = 0; i < 40; ++i)
        d->setObject(Integer::create(i), keyOf(i));
    Keys outer;
    for (DictElement* e : *d) {
        outer.push_back(e->getStrKey());
        // The inner loop ends before the outer: nothing may move under the outer loop.
        for (DictElement* f : *d) {
            int j = static_cast<Integer*>(f->getObject())->getValue();
            if (j % 2 == 1) d->removeObjectForKey(f->getStrKey());
        }
        EXPECT_EQ(e->getStrKey(), outer.back());
    }
    Keys expected;
    for (int i = 0; i < 40; i += 2)
        expected.push_back(keyOf(i));
    // The first step saw key_0; the rest are the even keys that were still there.
    EXPECT_EQ(outer, expected);
    EXPECT_EQ(keysInOrder(d), expected);
}

TEST_F(DictionaryStorageTest, KeysAndElementsReadInALoopSurviveStoresThatGrowTheStorage) {
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(1), "first");
    d->setObject(Integer::create(2), "second");
    int steps = 0;
    for (DictElement* e : *d) {
        ++steps;
        const std::string& key = e->getStrKey();
        Object* before = e->getObject();
        for (int i = 0; i < 500; ++i) // grows the storage and builds the index under the loop
            d->setObject(Integer::create(i), key + "_" + std::to_string(i));
        EXPECT_EQ(key, steps == 1 ? "first" : "second");
        EXPECT_EQ(e->getObject(), before);
        d->setObject(Integer::create(9), key); // moves this key last: the element reads as removed
        EXPECT_EQ(e->getObject(), nullptr);
        EXPECT_EQ(key, steps == 1 ? "first" : "second");
    }
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(d->count(), 1002u);
    EXPECT_EQ(keysInOrder(d).back(), "second");
    EXPECT_EQ(d->valueForKey("first_499")->intValue(), 499);
}

TEST_F(DictionaryStorageTest, RemoveAllInALoopThenRefillPastTheIndexLimit) {
    Dictionary* d = Dictionary::create();
    for (int i = 0; i < 30; ++i)
        d->setObject(Integer::create(i), keyOf(i));
    int steps = 0;
    for (DictElement* e : *d) {
        ++steps;
        EXPECT_EQ(e->getStrKey(), keyOf(0));
        d->removeAllObjects();
        EXPECT_EQ(e->getObject(), nullptr);
        EXPECT_EQ(d->objectForKey(keyOf(5)), nullptr);
        for (int i = 0; i < 50; ++i)
            d->setObject(Integer::create(100 + i), keyOf(i)); // same keys again, after the loop's end
        EXPECT_EQ(d->valueForKey(keyOf(5))->intValue(), 105);
    }
    EXPECT_EQ(steps, 1);
    Keys expected;
    for (int i = 0; i < 50; ++i)
        expected.push_back(keyOf(i));
    EXPECT_EQ(keysInOrder(d), expected);
    EXPECT_EQ(d->valueForKey(keyOf(49))->intValue(), 149);
}

TEST_F(DictionaryStorageTest, ALoopKeepsTheDictionaryAliveWhenItsLastOwnerLetsGo) {
    int deaths = 0;
    auto* d = new Dictionary();
    d->setObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get(), "a");
    d->setObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get(), "b");
    Keys seen;
    bool released = false;
    for (DictElement* e : *d) {
        seen.push_back(e->getStrKey());
        if (!released) {
            released = true;
            d->release(); // the last owner
        }
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(seen, (Keys{"a", "b"}));
    EXPECT_EQ(deaths, 2); // gone with the loop
}

TEST_F(DictionaryStorageTest, IteratorCopiesAndMovesCountAsLoops) {
    Dictionary* d = Dictionary::create();
    for (int i = 0; i < 20; ++i)
        d->setObject(Integer::create(i), keyOf(i));
    Dictionary::Iterator kept;
    {
        Dictionary::Iterator it = d->begin();
        ++it;
        Dictionary::Iterator copy = it;
        kept = std::move(copy);
    }
    // `kept` stands on key_1 and still counts as a loop: removals must not move entries under it.
    for (int i = 0; i < 15; ++i)
        d->removeObjectForKey(keyOf(i));
    EXPECT_EQ((*kept)->getStrKey(), keyOf(1));
    EXPECT_EQ((*kept)->getObject(), nullptr);
    Keys rest;
    for (++kept; kept != d->end(); ++kept)
        rest.push_back(kept->getStrKey());
    EXPECT_EQ(rest, (Keys{keyOf(15), keyOf(16), keyOf(17), keyOf(18), keyOf(19)}));
    kept = Dictionary::Iterator();
    EXPECT_EQ(keysInOrder(d), rest);
    EXPECT_TRUE(d->begin() != d->end());
    EXPECT_TRUE(Dictionary::create()->begin() == Dictionary::create()->end());
}

namespace {
// On destruction, changes the dictionary it was stored in.
struct Meddler : Object {
    Meddler(Dictionary* d, std::string removeKey, std::string addKey)
        : m_dict(d), m_removeKey(std::move(removeKey)), m_addKey(std::move(addKey)) {}
    ~Meddler() override {
        if (!m_removeKey.empty()) m_dict->removeObjectForKey(m_removeKey);
        if (!m_addKey.empty()) m_dict->setObject(Integer::create(7), m_addKey);
    }
    Dictionary* m_dict;
    std::string m_removeKey;
    std::string m_addKey;
};
} // namespace

TEST_F(DictionaryStorageTest, ValuesWhoseDestructorsChangeTheDictionaryFindItConsistent) {
    for (int size : {4, 40}) {
        SCOPED_TRACE(size);
        RefPtr<Dictionary> d = RefPtr<Dictionary>::adopt(new Dictionary());
        for (int i = 0; i < size; ++i)
            d->setObject(Integer::create(i), keyOf(i));
        d->setObject(RefPtr<Meddler>::adopt(new Meddler(d.get(), keyOf(1), "added")).get(), "m");
        d->removeObjectForKey("m");
        EXPECT_EQ(d->objectForKey(keyOf(1)), nullptr);
        EXPECT_EQ(d->valueForKey("added")->intValue(), 7);
        EXPECT_EQ(d->count(), static_cast<unsigned int>(size)); // -m -key_1 +added

        // Replacing the meddler: the new value is in place before the old one goes.
        d->setObject(RefPtr<Meddler>::adopt(new Meddler(d.get(), keyOf(2), "")).get(), "m");
        d->setObject(Integer::create(5), "m");
        EXPECT_EQ(d->valueForKey("m")->intValue(), 5);
        EXPECT_EQ(d->objectForKey(keyOf(2)), nullptr);
        EXPECT_EQ(keysInOrder(d.get()).back(), "m");

        // Clearing: the dictionary reads as empty to the destructor, which may add to it.
        d->setObject(RefPtr<Meddler>::adopt(new Meddler(d.get(), keyOf(3), "late")).get(), "m2");
        d->removeAllObjects();
        EXPECT_EQ(keysInOrder(d.get()), (Keys{"late"}));
    }
}

TEST_F(DictionaryStorageTest, CopiesLeaveRemovedEntriesBehind) {
    Dictionary* d = Dictionary::create();
    for (int i = 0; i < 50; ++i)
        d->setObject(String::create(std::to_string(i)), keyOf(i));
    for (int i = 0; i < 50; i += 5)
        d->removeObjectForKey(keyOf(i));
    Keys expected = keysInOrder(d);
    Dictionary* deep = d->copy();
    Dictionary shallow(*d);
    EXPECT_EQ(keysInOrder(deep), expected);
    EXPECT_EQ(keysInOrder(&shallow), expected);
    EXPECT_EQ(deep->count(), 40u);
    EXPECT_NE(deep->objectForKey(keyOf(1)), d->objectForKey(keyOf(1)));
    EXPECT_EQ(shallow.objectForKey(keyOf(1)), d->objectForKey(keyOf(1)));
    EXPECT_EQ(deep->objectForKey(keyOf(5)), nullptr);
    deep->setObject(String::create("x"), keyOf(5));
    EXPECT_EQ(keysInOrder(deep).back(), keyOf(5));
}

TEST_F(DictionaryStorageTest, ReservedRoomChangesNothingVisible) {
    Dictionary* d = Dictionary::create();
    d->reserve(1000);
    EXPECT_EQ(d->count(), 0u);
    EXPECT_EQ(d->objectForKey("none"), nullptr);
    for (int i = 0; i < 5; ++i)
        d->setObject(Integer::create(i), keyOf(i));
    d->reserve(2); // less than stored: nothing lost
    d->removeObjectForKey(keyOf(2));
    EXPECT_EQ(keysInOrder(d), (Keys{keyOf(0), keyOf(1), keyOf(3), keyOf(4)}));
    Array* a = Array::create();
    a->reserve(100);
    EXPECT_EQ(a->count(), 0u);
    a->addObject(Integer::create(1));
    EXPECT_EQ(a->count(), 1u);
}

TEST_F(DictionaryStorageTest, StringFromBytesKeepsZeroBytesAndAcceptsNull) {
    String* s = String::create("ab\0cd", 5);
    EXPECT_EQ(s->length(), 5u);
    EXPECT_EQ(s->getString(), std::string("ab\0cd", 5));
    EXPECT_EQ(String::create(nullptr, 3)->length(), 0u);
    EXPECT_EQ(String::createWithData(nullptr, 4)->length(), 0u);
    const unsigned char bytes[] = {'4', '2', 'x'};
    EXPECT_EQ(String::createWithData(bytes, 2)->intValue(), 42);
}

TEST_F(DictionaryStorageTest, KeyedValuesAdoptedInOrderStoreAsSetObjectWould) {
    // Batches below, at and past the linear limit, onto empty and filled dictionaries, with keys given
    // again inside a batch and against what is already stored; the same values through setObject are
    // the model.
    std::mt19937 rng(7);
    for (int size : {3, 16, 17, 90}) {
        for (bool prefilled : {false, true}) {
            SCOPED_TRACE("size " + std::to_string(size) + (prefilled ? " prefilled" : ""));
            Dictionary* adopted = Dictionary::create();
            Dictionary* model = Dictionary::create();
            if (prefilled) {
                for (int i = 0; i < size; i += 3) {
                    Integer* stored = Integer::create(-i); // the same value in both
                    adopted->setObject(stored, keyOf(i));
                    model->setObject(stored, keyOf(i));
                }
            }
            std::vector<std::string> keys;
            std::vector<Dictionary::KeyedValue> batch;
            std::vector<RefPtr<Object>> values;
            for (int i = 0; i < size; ++i)
                keys.push_back(keyOf(static_cast<int>(rng() % static_cast<unsigned>(size))));
            for (int i = 0; i < size; ++i) {
                values.push_back(RefPtr<Object>::adopt(new Integer(i)));
                values.back()->retain(); // the batch's reference, taken over by the dictionary
                batch.push_back({keys[static_cast<std::size_t>(i)].data(),
                                 keys[static_cast<std::size_t>(i)].size(), values.back().get()});
                model->setObject(values.back().get(), keys[static_cast<std::size_t>(i)]);
            }
            adopted->adoptInOrder(batch.data(), batch.size());
            ASSERT_EQ(keysInOrder(adopted), keysInOrder(model));
            for (DictElement* e : *model)
                EXPECT_EQ(adopted->objectForKey(e->getStrKey()), e->getObject()) << e->getStrKey();
            // Each dictionary holds one reference to every value it kept, beside the test's own; a
            // value given again under its key was released by the dictionary that took it over.
            for (std::size_t i = 0; i < values.size(); ++i) {
                const bool kept = model->objectForKey(keys[i]) == values[i].get();
                EXPECT_EQ(values[i]->retainCount(), kept ? 3u : 1u) << "value " << i;
            }
        }
    }
}

TEST_F(DictionaryStorageTest, AValueAdoptedUnderTheKeyItIsStoredUnderStaysWhereItIs) {
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(1), "a");
    d->setObject(Integer::create(2), "b");
    Object* a = d->objectForKey("a");
    const unsigned int held = a->retainCount(); // the dictionary's and the pool's
    a->retain();                                // the batch's reference
    const Dictionary::KeyedValue again{"a", 1, a};
    d->adoptInOrder(&again, 1);
    EXPECT_EQ(keysInOrder(d), (Keys{"a", "b"}));
    EXPECT_EQ(a->retainCount(), held); // the batch's reference released, the dictionary's kept
    EXPECT_EQ(d->objectForKey("a"), a);
}

TEST_F(DictionaryStorageTest, KeyedValuesForAnIntegerKeyedDictionaryAreReleasedAndNothingIsStored) {
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(5), 5);
    int deaths = 0;
    std::vector<Dictionary::KeyedValue> batch;
    for (const char* key : {"a", "b", "c"})
        batch.push_back({key, 1, new Tracked(&deaths)}); // the batch's only reference
    LogCapture quiet;
    d->adoptInOrder(batch.data(), batch.size());
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(d->count(), 1u);
    EXPECT_EQ(d->valueForKey(5)->intValue(), 5);
    EXPECT_EQ(assertionCount(), 1); // string and integer keys mixed
    resetAssertionCount();
}

TEST_F(DictionaryStorageTest, KeyedValuesAdoptedDuringALoopKeepItsKeysAndStayOutOfIt) {
    // The batch outgrows the storage and builds the index under the loop, and gives the key the loop
    // stands on again: that key moves last and its element reads as removed, as after setObject.
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(1), "first");
    d->setObject(Integer::create(2), "second");
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i)
        keys.push_back(keyOf(i));
    keys.push_back("first");
    Keys seen;
    for (DictElement* e : *d) {
        const std::string& key = e->getStrKey();
        seen.push_back(key);
        if (key != "first") continue;
        std::vector<Dictionary::KeyedValue> batch;
        for (std::size_t i = 0; i < keys.size(); ++i)
            batch.push_back({keys[i].data(), keys[i].size(), new Integer(static_cast<int>(i))});
        d->adoptInOrder(batch.data(), batch.size());
        EXPECT_EQ(key, "first");
        EXPECT_EQ(e->getObject(), nullptr);
    }
    EXPECT_EQ(seen, (Keys{"first", "second"}));
    EXPECT_EQ(d->count(), 202u);
    const Keys order = keysInOrder(d);
    EXPECT_EQ(order.front(), "second");
    EXPECT_EQ(order.back(), "first");
    EXPECT_EQ(d->valueForKey("first")->intValue(), 200);
    EXPECT_EQ(d->valueForKey(keyOf(199))->intValue(), 199);
}

TEST_F(DictionaryStorageTest, KeyedValuesAdoptedAfterEveryKeyWasRemovedInALoopAreFoundAgain) {
    // The removed entries stay as holes until the loop ends: the batch into a dictionary that holds
    // nothing must still find the keys it gives twice, past the linear limit too.
    for (int size : {4, 40}) {
        SCOPED_TRACE(size);
        Dictionary* d = Dictionary::create();
        for (int i = 0; i < size; ++i)
            d->setObject(Integer::create(i), keyOf(i));
        std::vector<std::string> keys;
        for (int i = 0; i < size; ++i)
            keys.push_back(keyOf(i % (size / 2)));
        for (DictElement* e : *d) {
            d->removeObjectForKey(e->getStrKey());
            if (e->getStrKey() != keyOf(size - 1)) continue;
            std::vector<Dictionary::KeyedValue> batch;
            for (std::size_t i = 0; i < keys.size(); ++i)
                batch.push_back({keys[i].data(), keys[i].size(), new Integer(static_cast<int>(i))});
            d->adoptInOrder(batch.data(), batch.size());
        }
        ASSERT_EQ(d->count(), static_cast<unsigned>(size / 2));
        for (int i = 0; i < size / 2; ++i)
            EXPECT_EQ(d->valueForKey(keyOf(i))->intValue(), i + size / 2) << i;
        Keys expected;
        for (int i = 0; i < size / 2; ++i)
            expected.push_back(keyOf(i));
        EXPECT_EQ(keysInOrder(d), expected);
    }
}

// Look-ups by a view of the key's bytes: literals, std::strings and slices of a longer text that end on
// no zero byte, against keys stored one by one and keys adopted from a text's bytes, in a dictionary
// that scans and in one with an index.
TEST_F(DictionaryStorageTest, KeysLookedUpByTheirBytesFindWhatTheyNameAndNothingElse) {
    const auto [shared, sharing] = keysSharingAHash("c");
    ASSERT_NE(shared, sharing);
    ASSERT_EQ(Dictionary::stringKeyHash(shared), Dictionary::stringKeyHash(sharing));
    // One text holding the stored keys back to back, so that views into it have no zero byte after them.
    const std::string text = "idnamelevel_requirement_for_the_second_rank" + shared;
    const std::string_view all(text);
    const std::string_view id = all.substr(0, 2), name = all.substr(2, 4), longName = all.substr(6, 37),
                           collider = all.substr(43);
    struct Case {
        const char* what;
        std::string_view key;
        int value; // -1: missing
    };
    const Case cases[] = {
        {"a slice", id, 1},
        {"a slice in the middle", name, 2},
        {"a key past the inline room", longName, 3},
        {"a literal", "name", 2},
        {"the stored one of two keys sharing a hash", collider, 4},
        {"the other key of the hash, not stored", sharing, -1},
        {"the empty key as a null view", std::string_view(), 5},
        {"the empty key as a literal", "", 5},
        {"a key's prefix", all.substr(0, 1), -1},
        {"a key one byte longer", all.substr(2, 5), -1},
        {"a long key but its last byte", all.substr(6, 36), -1},
        {"a key with a zero byte inside", std::string_view("id\0", 3), -1},
        {"a key differing in case", "Name", -1},
    };
    for (bool adopt : {false, true}) {
        for (int padding : {0, 40}) {
            SCOPED_TRACE(std::string(adopt ? "adopted" : "set one by one") + ", padding " +
                         std::to_string(padding));
            Dictionary* d = Dictionary::create();
            for (int i = 0; i < padding; ++i)
                d->setObject(Integer::create(-1), keyOf(i));
            const std::string_view stored[] = {id, name, longName, collider, all.substr(0, 0)};
            std::vector<Dictionary::KeyedValue> batch;
            for (int i = 0; i < 5; ++i) {
                const std::string_view key = stored[i];
                if (adopt)
                    batch.push_back({key.data(), key.size(), new Integer(i + 1)});
                else
                    d->setObject(Integer::create(i + 1), std::string(key));
            }
            if (adopt) d->adoptInOrder(batch.data(), batch.size());
            for (const Case& c : cases) {
                // Each key as the view itself and as a std::string of its bytes.
                const std::string copy(c.key);
                for (const std::string_view key : {c.key, std::string_view(copy)}) {
                    auto* v = dynamic_cast<Integer*>(d->objectForKey(key));
                    if (c.value < 0) {
                        EXPECT_EQ(v, nullptr) << c.what;
                        continue;
                    }
                    ASSERT_NE(v, nullptr) << c.what;
                    EXPECT_EQ(v->getValue(), c.value) << c.what;
                    EXPECT_EQ(d->valueForKey(key)->getString(), std::to_string(c.value)) << c.what;
                }
                EXPECT_EQ(d->objectForKey(copy), d->objectForKey(c.key)) << c.what;
            }
            // Both keys of the hash stored: each finds its own.
            d->setObject(Integer::create(6), sharing);
            EXPECT_EQ(dynamic_cast<Integer*>(d->objectForKey(collider))->getValue(), 4);
            EXPECT_EQ(dynamic_cast<Integer*>(d->objectForKey(sharing))->getValue(), 6);
            d->removeObjectForKey(std::string(collider));
            EXPECT_EQ(d->objectForKey(collider), nullptr);
            EXPECT_EQ(dynamic_cast<Integer*>(d->objectForKey(sharing))->getValue(), 6);
        }
    }
    // No string keys at all: every view misses.
    Dictionary* numbers = Dictionary::create();
    numbers->setObject(Integer::create(1), intptr_t{1});
    EXPECT_EQ(numbers->objectForKey(std::string_view("1")), nullptr);
    EXPECT_EQ(Dictionary::create()->objectForKey(std::string_view()), nullptr);
}
