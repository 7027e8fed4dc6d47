/*
 * Pins down the contracts of Array, Dictionary and Set: element order, reference counts, and the
 * outcome of null, missing or out-of-range input. The helpers turn a container into a plain vector
 * so that a whole state can be compared at once. Ownership is followed with Tracked objects, which
 * add to a death counter when destroyed, and CountOnDeath looks back at the array from inside a
 * destructor. Further tests cover deep against shared copies, and changes made to a dictionary
 * while a loop is walking it.
 */
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Set.h"
#include "engine/String.h"
#include "engine/Value.h"

#include "support/ContainerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
using ContainersTest = ContainerTest;

// Records the array's count at the moment it is destroyed.
struct CountOnDeath : Object {
    CountOnDeath(const Array* array, int* seen) : m_array(array), m_seen(seen) {}
    // Runs while the array is letting the object go, so the count shows whether the slot was
    // already taken out. The pointer holds no reference, and the array has to be alive at that
    // moment.
    ~CountOnDeath() override { *m_seen = static_cast<int>(m_array->count()); }
    const Array* m_array;
    int* m_seen;
};

// The cast is unchecked, so the array may hold nothing but Integer objects.
std::vector<int> ints(const Array* a) {
    std::vector<int> out;
    for (Object* o : *a)
        out.push_back(static_cast<Integer*>(o)->getValue());
    return out;
}

Array* arrayOf(std::initializer_list<int> values) {
    Array* a = Array::create();
    for (int v : values)
        a->addObject(Integer::create(v));
    return a;
}

// Reads string keys, so it is meant for dictionaries keyed by string; integer keys are read with
// getIntKey instead.
std::vector<std::string> keysInOrder(const Dictionary* d) {
    std::vector<std::string> out;
    for (DictElement* e : *d)
        out.push_back(e->getStrKey());
    return out;
}

using Keys = std::vector<std::string>;
} // namespace

// ---------------------------------------------------------------- Array

TEST_F(ContainersTest, ArrayAppendInsertIndexAndLast) {
    Array* a = arrayOf({1, 2, 3});
    EXPECT_EQ(a->count(), 3u);
    a->insertObject(Integer::create(0), 0);
    // From {0, 1, 2, 3}, index 2 puts the 9 between 1 and 2. The next insert, at 5, equals the
    // count and so lands at the end.
    a->insertObject(Integer::create(9), 2);
    a->insertObject(Integer::create(4), 5);
    a->insertObject(Integer::create(5), 99); // past the end appends
    EXPECT_EQ(ints(a), (std::vector<int>{0, 1, 9, 2, 3, 4, 5}));
    EXPECT_EQ(static_cast<Integer*>(a->lastObject())->getValue(), 5);
    Object* nine = a->objectAtIndex(2);
    EXPECT_EQ(a->indexOfObject(nine), 2u);
    EXPECT_TRUE(a->containsObject(nine));
    Integer other(9);
    EXPECT_EQ(a->indexOfObject(&other), Array::kNotFound); // identity, not value
    EXPECT_FALSE(a->containsObject(&other));
    EXPECT_EQ(Array::create()->lastObject(), nullptr);
}

TEST_F(ContainersTest, ArrayIndexOutOfRangeAssertsAndReadsNull) {
    LogCapture capture;
    Array* a = arrayOf({1});
    // With one element, index 1 is the first one out of range. The read still returns null after
    // the assertion is counted.
    EXPECT_EQ(a->objectAtIndex(1), nullptr);
    EXPECT_EQ(assertionCount(), 1);
    EXPECT_TRUE(capture.contains("Assert failed: Array index out of range"));
    // The assertion was provoked on purpose, so the counter goes back to zero before the test
    // ends.
    resetAssertionCount();
}

TEST_F(ContainersTest, ArrayNullAppendIsLoggedAndIgnored) {
    LogCapture capture;
    Array* a = arrayOf({1});
    a->addObject(nullptr);
    a->insertObject(nullptr, 0);
    EXPECT_EQ(a->count(), 1u);
    // One message for each of the two calls, and neither leaves a null slot in the array.
    EXPECT_EQ(capture.count("null"), 2);
}

TEST_F(ContainersTest, ArrayCreateWithObjectsStopsAtNull) {
    Integer* one = Integer::create(1);
    Integer* two = Integer::create(2);
    // The null is the end mark of the argument list, not an element, and is needed even when the
    // list is otherwise empty.
    Array* a = Array::createWithObjects(one, two, nullptr);
    EXPECT_EQ(ints(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(Array::createWithObjects(nullptr)->count(), 0u);
}

TEST_F(ContainersTest, ArrayRemoveFirstMatchAtIndexLastAndAll) {
    Integer* x = Integer::create(7);
    Array* a = arrayOf({1});
    a->addObject(x);
    a->addObject(Integer::create(2));
    a->addObject(x);
    a->removeObject(x); // only the first occurrence goes
    // {1, 7, 2, 7} loses the 7 at index 1; the second reference to the same object stays at the
    // end.
    EXPECT_EQ(ints(a), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(a->objectAtIndex(2), x);
    a->removeObjectAtIndex(0);
    EXPECT_EQ(ints(a), (std::vector<int>{2, 7}));
    a->removeObjectAtIndex(5); // out of range: nothing
    a->removeObject(nullptr);
    EXPECT_EQ(a->count(), 2u);
    a->removeLastObject();
    EXPECT_EQ(ints(a), (std::vector<int>{2}));
    a->removeAllObjects();
    EXPECT_TRUE(a->empty());
    a->removeLastObject(); // empty: nothing
    EXPECT_EQ(a->count(), 0u);
}

TEST_F(ContainersTest, ArrayExchangeAndReverse) {
    Array* a = arrayOf({1, 2, 3, 4});
    a->exchangeObjectAtIndex(0, 3);
    EXPECT_EQ(ints(a), (std::vector<int>{4, 2, 3, 1}));
    // Exchanging a slot with itself must leave the element in place.
    a->exchangeObjectAtIndex(1, 1);
    a->exchangeObjectAtIndex(1, 4); // out of range: nothing
    EXPECT_EQ(ints(a), (std::vector<int>{4, 2, 3, 1}));
    a->reverseObjects();
    EXPECT_EQ(ints(a), (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(ContainersTest, ArrayRetainsElementsWhileHeld) {
    int deaths = 0;
    auto* t = new Tracked(&deaths);
    RefPtr<Array> a = RefPtr<Array>::adopt(new Array());
    a->addObject(t);
    // One reference from new and one from the array. The release below leaves only the array's, so
    // taking the element out destroys it.
    EXPECT_EQ(t->retainCount(), 2u);
    t->release(); // the array's reference keeps it
    EXPECT_EQ(deaths, 0);
    a->removeObjectAtIndex(0);
    EXPECT_EQ(deaths, 1);

    // Held elsewhere, an element outlives its removal only while that reference lasts.
    RefPtr<Tracked> held = RefPtr<Tracked>::adopt(new Tracked(&deaths));
    a->addObject(held.get());
    a->removeObject(held.get());
    EXPECT_EQ(deaths, 1);
    // Adding raised the count to 2 and removal brought it back to 1, so held is the sole owner
    // again.
    EXPECT_EQ(held->retainCount(), 1u);
    held = nullptr;
    EXPECT_EQ(deaths, 2);

    // The array's last reference goes with the array.
    a->addObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get());
    // The temporary RefPtr gives up its reference at the end of the statement, leaving the array
    // as sole owner. Dropping the array then takes the death count from 2 to 4.
    a->addObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get());
    EXPECT_EQ(deaths, 2);
    a = nullptr;
    EXPECT_EQ(deaths, 4);
}

TEST_F(ContainersTest, ArrayReleasesRemovedElementAfterItIsConsistent) {
    int seen = -1;
    RefPtr<Array> a = Array::create();
    a->addObject(Integer::create(1));
    a->addObject(RefPtr<CountOnDeath>::adopt(new CountOnDeath(a.get(), &seen)).get());
    a->removeObjectAtIndex(1);
    // The destructor must see 1, not 2: the slot is taken out before the reference is released, so
    // code run by a dying element finds a consistent array.
    EXPECT_EQ(seen, 1);
    a->addObject(RefPtr<CountOnDeath>::adopt(new CountOnDeath(a.get(), &seen)).get());
    a->removeLastObject();
    EXPECT_EQ(seen, 1);
    a->addObject(RefPtr<CountOnDeath>::adopt(new CountOnDeath(a.get(), &seen)).get());
    a->removeAllObjects();
    // The array held two elements here. Seeing 0 means it was emptied before the first release,
    // not shortened one element at a time.
    EXPECT_EQ(seen, 0);
}

TEST_F(ContainersTest, ArrayAddingItselfDoublesIt) {
    Array* a = arrayOf({1, 2});
    // The source grows while it is being read, so a loop that checked the live count would not
    // end. Only the two elements present at the start are added.
    a->addObjectsFromArray(a);
    EXPECT_EQ(ints(a), (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(ContainersTest, ArrayCopyIsDeepForContainersAndValuesSharedForOthers) {
    Array* inner = arrayOf({5});
    Dictionary* dict = Dictionary::create();
    dict->setObject(String::create("v"), "k");
    Tracked* plain = new Tracked();
    plain->autorelease();
    Array* a = Array::create();
    a->addObject(String::create("s"));
    a->addObject(Integer::create(3));
    a->addObject(inner);
    a->addObject(dict);
    a->addObject(plain);

    Array* c = a->copy();
    ASSERT_EQ(c->count(), 5u);
    EXPECT_NE(c, a);
    EXPECT_EQ(c->retainCount(), 1u);
    // Slots 0 to 3 hold the String, Integer, Array and Dictionary, which are cloned. Slot 4 holds
    // a plain object, which both arrays share.
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_NE(c->objectAtIndex(i), a->objectAtIndex(i)) << i;
    EXPECT_EQ(c->objectAtIndex(4), plain);
    EXPECT_EQ(static_cast<String*>(c->objectAtIndex(0))->getString(), "s");
    EXPECT_EQ(static_cast<Integer*>(c->objectAtIndex(1))->getValue(), 3);

    auto* innerCopy = static_cast<Array*>(c->objectAtIndex(2));
    // Changing the nested copy must not reach the original, which still reads {5}.
    innerCopy->addObject(Integer::create(6));
    EXPECT_EQ(ints(inner), (std::vector<int>{5}));
    auto* dictCopy = static_cast<Dictionary*>(c->objectAtIndex(3));
    EXPECT_NE(dictCopy->objectForKey("k"), dict->objectForKey("k"));
    EXPECT_EQ(dictCopy->valueForKey("k")->getString(), "v");

    // createWithArray is the shallow form.
    Array* shallow = Array::createWithArray(a);
    EXPECT_EQ(shallow->objectAtIndex(2), inner);
}

TEST_F(ContainersTest, ArraySortOrdersAndKeepsEqualsInOrder) {
    Array* a = arrayOf({3, 1, 2, 1, 3});
    // The value 1 occurs at indexes 1 and 3. Remembering the first of them shows afterwards that
    // equal elements did not trade places.
    Object* firstOne = a->objectAtIndex(1);
    a->sort([](Object* x, Object* y) {
        return static_cast<Integer*>(x)->getValue() < static_cast<Integer*>(y)->getValue();
    });
    EXPECT_EQ(ints(a), (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(a->objectAtIndex(0), firstOne);
}

TEST_F(ContainersTest, ArraySortWithANonStrictComparatorStaysInBounds) {
    // ">=" is not a strict weak order; an introsort may run past the ends with it.
    Array* a = Array::create();
    for (int i = 0; i < 300; ++i)
        a->addObject(Integer::create(i % 3 == 0 ? 7 : 7 - i % 2));
    a->sort([](Object* x, Object* y) {
        return static_cast<Integer*>(x)->getValue() >= static_cast<Integer*>(y)->getValue();
    });
    // The count shows that no element was lost or gained; the loop then checks that the values run
    // from high to low.
    ASSERT_EQ(a->count(), 300u);
    std::vector<int> v = ints(a);
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_GE(v[i - 1], v[i]) << i;
}

// ---------------------------------------------------------------- Dictionary

TEST_F(ContainersTest, DictionaryStringKeysKeepInsertionOrder) {
    Dictionary* d = Dictionary::create();
    // The keys are in neither rising nor falling order, so a dictionary that sorted them would
    // fail the checks below.
    for (const char* k : {"zeta", "alpha", "mid", "beta"})
        d->setObject(String::create(k), k);
    EXPECT_EQ(d->count(), 4u);
    EXPECT_EQ(d->keyKind(), Dictionary::KeyKind::String);
    EXPECT_EQ(keysInOrder(d), (Keys{"zeta", "alpha", "mid", "beta"}));
    EXPECT_EQ(d->firstKey(), "zeta");
    Array* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 4u);
    EXPECT_EQ(static_cast<String*>(keys->objectAtIndex(1))->getString(), "alpha");
    EXPECT_EQ(static_cast<String*>(keys->objectAtIndex(3))->getString(), "beta");
    EXPECT_EQ(static_cast<String*>(d->objectForKey("mid"))->getString(), "mid");
    // An empty dictionary gives an empty text and an empty array rather than null.
    EXPECT_EQ(Dictionary::create()->firstKey(), "");
    EXPECT_EQ(Dictionary::create()->allKeys()->count(), 0u);
}

TEST_F(ContainersTest, DictionaryIntegerKeys) {
    Dictionary* d = Dictionary::create();
    // The casts select the integer-key overload. Iteration follows insertion here too, so 30 stays
    // ahead of -4.
    d->setObject(String::create("a"), intptr_t(30));
    d->setObject(String::create("b"), intptr_t(-4));
    d->setObject(String::create("c"), intptr_t(1000));
    EXPECT_EQ(d->keyKind(), Dictionary::KeyKind::Int);
    EXPECT_EQ(d->valueForKey(intptr_t(-4))->getString(), "b");
    EXPECT_EQ(d->objectForKey(intptr_t(5)), nullptr);
    // The first key is given as text even when the keys are integers.
    EXPECT_EQ(d->firstKey(), "30");
    Array* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 3u);
    // Keys of an integer dictionary come back boxed as Integer, whereas a string dictionary gives
    // String objects.
    EXPECT_EQ(ints(keys), (std::vector<int>{30, -4, 1000}));
    std::vector<intptr_t> order;
    for (DictElement* e : *d)
        order.push_back(e->getIntKey());
    EXPECT_EQ(order, (std::vector<intptr_t>{30, -4, 1000}));
    d->removeObjectForKey(intptr_t(30));
    EXPECT_EQ(d->firstKey(), "-4");
    // A string look-up in an integer dictionary finds nothing.
    EXPECT_EQ(d->objectForKey("-4"), nullptr);
}

TEST_F(ContainersTest, DictionaryRefusesMixedKeyKinds) {
    LogCapture capture;
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("a"), "k");
    // The first entry settled the kind of key, so this one is refused: it counts one assertion and
    // leaves the dictionary with its single entry.
    d->setObject(String::create("b"), intptr_t(1));
    EXPECT_EQ(d->count(), 1u);
    EXPECT_EQ(assertionCount(), 1);
    EXPECT_TRUE(capture.contains("cannot be mixed"));
    resetAssertionCount();
}

TEST_F(ContainersTest, DictionaryReplacingWithADifferentObjectMovesItLast) {
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(1), "a");
    d->setObject(Integer::create(2), "b");
    d->setObject(Integer::create(3), "c");
    // Replacing works like a removal followed by an append: a, b, c becomes b, c, a, with the
    // count still 3.
    d->setObject(Integer::create(10), "a");
    EXPECT_EQ(keysInOrder(d), (Keys{"b", "c", "a"}));
    EXPECT_EQ(d->count(), 3u);
    EXPECT_EQ(d->valueForKey("a")->intValue(), 10);
    EXPECT_EQ(d->firstKey(), "b");

    Dictionary* n = Dictionary::create();
    n->setObject(Integer::create(1), intptr_t(1));
    n->setObject(Integer::create(2), intptr_t(2));
    n->setObject(Integer::create(3), intptr_t(1));
    EXPECT_EQ(n->firstKey(), "2");
}

TEST_F(ContainersTest, DictionarySettingTheSameObjectChangesNothing) {
    Dictionary* d = Dictionary::create();
    Integer* one = Integer::create(1);
    d->setObject(one, "a");
    d->setObject(Integer::create(2), "b");
    // Taken before the repeated call, so the comparison shows that setting the same object neither
    // leaks nor drops a reference. The key also keeps its place, unlike after a real replacement.
    unsigned int count = one->retainCount();
    d->setObject(one, "a");
    EXPECT_EQ(keysInOrder(d), (Keys{"a", "b"}));
    EXPECT_EQ(one->retainCount(), count);
}

TEST_F(ContainersTest, DictionaryReplacingAValueThatOwnsTheNewOne) {
    int deaths = 0;
    RefPtr<Dictionary> d = RefPtr<Dictionary>::adopt(new Dictionary());
    auto* owner = new Array();
    auto* inner = new Tracked(&deaths);
    owner->addObject(inner);
    inner->release(); // owner holds the only reference to inner
    d->setObject(owner, "k");
    owner->release(); // the dictionary holds the only reference to owner
    // Releasing the old value destroys owner, which in turn releases inner. The new value must
    // therefore be retained before the old one is let go, or inner would be dead by the time it is
    // stored.
    d->setObject(inner, "k");
    EXPECT_EQ(d->objectForKey("k"), inner);
    // The dictionary's reference is the only one left, since the one from owner went with it.
    EXPECT_EQ(inner->retainCount(), 1u);
    EXPECT_EQ(deaths, 0);
    d = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST_F(ContainersTest, DictionaryMissingKeysAndValueForKey) {
    Dictionary* d = Dictionary::create();
    String* s = String::create("text");
    d->setObject(s, "s");
    d->setObject(Integer::create(12), "i");
    // 0.5 and 1.25 are exact in binary, so the expected texts do not depend on rounding.
    d->setObject(Double::create(0.5), "d");
    d->setObject(Float::create(1.25f), "f");
    d->setObject(Bool::create(true), "b");
    d->setObject(Array::create(), "arr");
    d->setObject(Dictionary::create(), "dict");
    EXPECT_EQ(d->objectForKey("none"), nullptr);
    // A value that is already a String is handed back itself, not as a new object.
    EXPECT_EQ(d->valueForKey("s"), s);
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"none", ""}, Case{"i", "12"}, Case{"d", "0.5"}, Case{"f", "1.25"},
                          Case{"b", "1"}, Case{"arr", ""}, Case{"dict", ""}}) {
        const String* v = d->valueForKey(c.key);
        // A missing key and a container value both give an empty String rather than null, so
        // callers can chain getString or intValue without a check.
        ASSERT_NE(v, nullptr) << c.key;
        EXPECT_EQ(v->getString(), c.text) << c.key;
    }
    EXPECT_EQ(d->valueForKey("i")->intValue(), 12);
    EXPECT_EQ(d->valueForKey("none")->intValue(), 0);
    EXPECT_EQ(Dictionary::create()->valueForKey(intptr_t(3))->getString(), "");
}

TEST_F(ContainersTest, DictionaryNullValueIsIgnored) {
    LogCapture capture;
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(1), "k");
    d->setObject(nullptr, "k");
    // Setting null does not act as a removal: the earlier value stays under the key.
    EXPECT_EQ(d->valueForKey("k")->getString(), "1");
    EXPECT_EQ(capture.count("null"), 1);
}

TEST_F(ContainersTest, DictionaryRemoveReleasesTheValue) {
    int deaths = 0;
    Dictionary* d = Dictionary::create();
    d->setObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get(), "a");
    d->setObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get(), "b");
    d->setObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get(), "c");
    d->removeObjectForKey("a");
    // A key that is not there is passed over, so the death count below comes from the first
    // removal alone.
    d->removeObjectForKey("missing");
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(d->count(), 2u);
    d->setObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get(), "b"); // replaced value goes too
    EXPECT_EQ(deaths, 2);
    d->removeAllObjects();
    // Two were dead before this call; the new value of b and the untouched c make four.
    EXPECT_EQ(deaths, 4);
    EXPECT_EQ(d->count(), 0u);
    EXPECT_EQ(d->begin(), d->end());
    // An emptied dictionary can be filled again and starts with a fresh order.
    d->setObject(Integer::create(1), "again");
    EXPECT_EQ(keysInOrder(d), (Keys{"again"}));
}

TEST_F(ContainersTest, DictionaryCopyIsDeep) {
    Dictionary* d = Dictionary::create();
    Dictionary* nested = Dictionary::create();
    nested->setObject(Integer::create(1), "x");
    Tracked* plain = new Tracked();
    plain->autorelease();
    d->setObject(String::create("s"), "s");
    d->setObject(nested, "nested");
    d->setObject(plain, "plain");
    d->setObject(Integer::create(2), "i");

    Dictionary* c = d->copy();
    // Containers and value objects are cloned, while the plain object is shared. The order of the
    // keys is carried over.
    EXPECT_EQ(c->retainCount(), 1u);
    EXPECT_EQ(keysInOrder(c), keysInOrder(d));
    EXPECT_NE(c->objectForKey("s"), d->objectForKey("s"));
    EXPECT_NE(c->objectForKey("nested"), nested);
    EXPECT_NE(c->objectForKey("i"), d->objectForKey("i"));
    EXPECT_EQ(c->objectForKey("plain"), plain);
    // Adding to the nested copy leaves the original nested dictionary with its one member.
    static_cast<Dictionary*>(c->objectForKey("nested"))->setObject(Integer::create(9), "y");
    EXPECT_EQ(nested->count(), 1u);
    c->removeObjectForKey("s");
    EXPECT_EQ(d->count(), 4u);

    Dictionary* ints = Dictionary::create();
    ints->setObject(String::create("v"), intptr_t(7));
    Dictionary* intsCopy = Dictionary::createWithDictionary(ints);
    // The kind of key is copied along with the entries, so integer look-ups work on the copy.
    EXPECT_EQ(intsCopy->keyKind(), Dictionary::KeyKind::Int);
    EXPECT_EQ(intsCopy->valueForKey(intptr_t(7))->getString(), "v");
}

TEST_F(ContainersTest, DictionaryCopyConstructionSharesValuesNotStructure) {
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(1), "a");
    d->setObject(Integer::create(2), "b");
    {
        // Copy construction shares the value objects, unlike copy(), but gives the new dictionary
        // its own entries and its own reference count of 1. Removing or adding a key in one does
        // not show in the other.
        Dictionary byValue(*d);
        EXPECT_EQ(byValue.retainCount(), 1u);
        EXPECT_EQ(byValue.objectForKey("a"), d->objectForKey("a"));
        byValue.removeObjectForKey("a");
        byValue.setObject(Integer::create(3), "c");
        EXPECT_EQ(keysInOrder(&byValue), (Keys{"b", "c"}));
        EXPECT_EQ(keysInOrder(d), (Keys{"a", "b"}));

        Dictionary assigned;
        assigned.setObject(Integer::create(5), "old");
        // Assignment replaces the whole content, so the key old is gone afterwards.
        assigned = byValue;
        EXPECT_EQ(keysInOrder(&assigned), (Keys{"b", "c"}));
        Dictionary& same = assigned;
        // Self-assignment must not clear the entries before they have been read; both are still
        // there afterwards.
        assigned = same;
        EXPECT_EQ(assigned.count(), 2u);
    }
    EXPECT_EQ(keysInOrder(d), (Keys{"a", "b"}));
}

TEST_F(ContainersTest, DictionaryIterationToleratesRemovingCurrentAndOthers) {
    Dictionary* d = Dictionary::create();
    for (const char* k : {"a", "b", "c", "d", "e"})
        d->setObject(String::create(k), k);
    Keys seen;
    for (DictElement* e : *d) {
        // The key is copied because the entry it belongs to is removed two lines further on, while
        // the text is still needed for the comparisons.
        std::string key = e->getStrKey();
        seen.push_back(key);
        d->removeObjectForKey(key); // the current element, last reference to its value
        if (key == "a") d->removeObjectForKey("b");
        if (key == "c") d->removeObjectForKey("e");
    }
    // At a, both a and b go, so the walk moves on to c; there c and e go, which leaves d as the
    // last one visited.
    EXPECT_EQ(seen, (Keys{"a", "c", "d"}));
    EXPECT_EQ(d->count(), 0u);
}

TEST_F(ContainersTest, DictionaryIterationEndsWhenEverythingIsRemoved) {
    Dictionary* d = Dictionary::create();
    for (const char* k : {"a", "b", "c"})
        d->setObject(Integer::create(1), k);
    Keys seen;
    for (DictElement* e : *d) {
        seen.push_back(e->getStrKey());
        d->removeAllObjects();
        // This entry is added after the loop began, so the walk ends after a instead of going on
        // to it, though it stays in the dictionary.
        d->setObject(Integer::create(2), "late");
    }
    EXPECT_EQ(seen, (Keys{"a"}));
    EXPECT_EQ(keysInOrder(d), (Keys{"late"}));
}

TEST_F(ContainersTest, DictionaryIterationSkipsEntriesAddedDuringIt) {
    Dictionary* d = Dictionary::create();
    for (const char* k : {"a", "b", "c"})
        d->setObject(Integer::create(1), k);
    Keys seen;
    int steps = 0;
    for (DictElement* e : *d) {
        // Each pass puts entries at the end, so a walk that followed them would not stop. The
        // bound turns that into a failure instead of a hang.
        ASSERT_LT(++steps, 10) << "replacing values while iterating must end";
        seen.push_back(e->getStrKey());
        d->setObject(Integer::create(2), e->getStrKey()); // moves the key last
        d->setObject(Integer::create(3), "new-" + e->getStrKey());
    }
    EXPECT_EQ(seen, (Keys{"a", "b", "c"}));
    // Visiting a turns a, b, c into b, c, a, new-a, and visiting b moves b behind those with new-b
    // after it. After c the original order is back, each key followed by its new entry.
    EXPECT_EQ(keysInOrder(d), (Keys{"a", "new-a", "b", "new-b", "c", "new-c"}));
    for (const char* k : {"a", "b", "c"})
        EXPECT_EQ(d->valueForKey(k)->intValue(), 2);
}

TEST_F(ContainersTest, DictionaryIteratorKeepsTheCurrentValueAliveAfterRemoval) {
    int deaths = 0;
    Dictionary* d = Dictionary::create();
    d->setObject(RefPtr<Tracked>::adopt(new Tracked(&deaths)).get(), "a");
    d->setObject(Integer::create(1), "b");
    Keys seen;
    for (DictElement* e : *d) {
        // The loop still stands on this entry. Removal clears its object pointer, but the element
        // and its key have to stay valid until the walk moves on.
        d->removeObjectForKey(e->getStrKey());
        seen.push_back(e->getStrKey()); // the element itself stays readable
        EXPECT_EQ(e->getObject(), nullptr);
    }
    // Checked after the loop, when the iterator has moved off the removed entry and can hold
    // nothing back.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(seen, (Keys{"a", "b"}));
}

// ---------------------------------------------------------------- Set

TEST_F(ContainersTest, SetHoldsEachObjectOnceInInsertionOrder) {
    int deaths = 0;
    Set* s = Set::create();
    auto* a = new Tracked(&deaths);
    auto* b = new Tracked(&deaths);
    s->addObject(a);
    s->addObject(b);
    s->addObject(a);
    s->addObject(nullptr);
    // The second a and the null are both ignored, so two of the four calls count.
    EXPECT_EQ(s->count(), 2u);
    // With several members, the one inserted first is returned.
    EXPECT_EQ(s->anyObject(), a);
    std::vector<Object*> order;
    for (Object* o : *s)
        order.push_back(o);
    EXPECT_EQ(order, (std::vector<Object*>{a, b}));
    Set* c = s->copy();
    EXPECT_TRUE(c->containsObject(a));
    a->release();
    b->release();
    // The test has given up its own references, but both sets hold one for each object.
    EXPECT_EQ(deaths, 0);
    s->removeObject(a);
    EXPECT_FALSE(s->containsObject(a));
    EXPECT_TRUE(c->containsObject(a));
    c->removeAllObjects();
    // a was left only in the copy, so clearing the copy destroys it; b lives on in the first set
    // until that is cleared as well.
    EXPECT_EQ(deaths, 1);
    s->removeAllObjects();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(s->anyObject(), nullptr);
}
