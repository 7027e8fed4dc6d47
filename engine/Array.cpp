/*
 * Keeps retained references in one vector that the other methods read and edit in place. Null
 * never gets in: the adding methods log and drop it, and replacing with null does nothing.
 * Removals take the element out first and release it afterwards. A deep copy runs through
 * duplicate() and copyElement(), which call each other for nested containers.
 */
#include "engine/Array.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

// duplicate() hands over a reference of its own, so adopt() takes it without a further retain. A
// null duplicate marks an object that is shared instead.
RefPtr<Object> copyElement(Object* object) {
    if (!object) return nullptr;
    if (Object* dup = object->duplicate()) return RefPtr<Object>::adopt(dup);
    return RefPtr<Object>(object);
}

Array* Array::create() {
    return engine::create<Array>();
}

Array* Array::createWithCapacity(unsigned int capacity) {
    Array* a = create();
    a->m_data.reserve(capacity);
    return a;
}

// Reading stops at the first null, so the list must end in a null pointer, and a null first
// argument gives an empty array.
Array* Array::createWithObjects(Object* first, ...) {
    Array* a = create();
    va_list args;
    va_start(args, first);
    for (Object* o = first; o; o = va_arg(args, Object*))
        a->addObject(o);
    va_end(args);
    return a;
}

// Shallow, unlike copy(): both arrays hold the same elements. A null source gives an empty array.
Array* Array::createWithArray(const Array* other) {
    Array* a = create();
    if (other) a->m_data = other->m_data;
    return a;
}

Object* Array::outOfRange() {
    ENGINE_ASSERT(false, "Array index out of range");
    return nullptr;
}

Object* Array::lastObject() const {
    return m_data.empty() ? nullptr : m_data.back().get();
}

// The drawn index is used unchecked, so it relies on nextInt(n) staying within 0 to n-1; an empty
// array has no such index.
Object* Array::randomObject() const {
    if (m_data.empty()) return nullptr;
    return m_data[Random::shared().nextInt(static_cast<int>(m_data.size()))].get();
}

bool Array::containsObject(const Object* object) const {
    return indexOfObject(object) != kNotFound;
}

// Compares pointers, not contents, from the front, so a duplicate answers with its first position.
unsigned int Array::indexOfObject(const Object* object) const {
    for (std::size_t i = 0; i < m_data.size(); ++i)
        if (m_data[i].get() == object) return static_cast<unsigned int>(i);
    return kNotFound;
}

void Array::addObject(Object* object) {
    if (!object) {
        log("Array: ignoring a null element");
        return;
    }
    m_data.emplace_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    Storage add = other->m_data; // a copy, so that adding an array to itself is safe
    m_data.insert(m_data.end(), add.begin(), add.end());
}

// An index past the end appends: with 3 elements, index 7 puts the object at 3.
void Array::insertObject(Object* object, unsigned int index) {
    if (!object) {
        log("Array: ignoring a null element");
        return;
    }
    if (index >= m_data.size()) {
        // Most insertions append (a node's children arrive in z order).
        m_data.emplace_back(object);
        return;
    }
    m_data.insert(m_data.begin() + index, RefPtr<Object>(object));
}

// Only replaces; an index equal to the count is ignored rather than appended.
void Array::setObject(Object* object, unsigned int index) {
    if (!object || index >= m_data.size()) return;
    m_data[index] = object;
}

// Takes out the first occurrence only: removing a from [a, b, a] leaves [b, a].
void Array::removeObject(const Object* object) {
    unsigned int i = indexOfObject(object);
    if (i != kNotFound) removeObjectAtIndex(i);
}

void Array::removeObjectAtIndex(unsigned int index) {
    if (index >= m_data.size()) return;
    RefPtr<Object> keep = m_data[index]; // released after the array is consistent again
    m_data.erase(m_data.begin() + index);
}

void Array::removeLastObject() {
    if (m_data.empty()) return;
    RefPtr<Object> keep = m_data.back();
    m_data.pop_back();
}

// The swap empties the array before any element is released, so a destructor that looks at it
// finds it empty. The storage goes too.
void Array::removeAllObjects() {
    Storage old;
    old.swap(m_data);
}

void Array::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    if (a >= m_data.size() || b >= m_data.size()) return;
    std::swap(m_data[a], m_data[b]);
}

void Array::reverseObjects() {
    std::reverse(m_data.begin(), m_data.end());
}

void Array::sort(const std::function<bool(Object*, Object*)>& before) {
    // A merge sort: a comparator that is not a strict weak order (">=", common in game code) gives some
    // order instead of reading past the ends, and equal elements keep their order.
    std::stable_sort(m_data.begin(), m_data.end(), [&](const RefPtr<Object>& x, const RefPtr<Object>& y) {
        return before(x.get(), y.get());
    });
}

// The caller doesn't own the result and must retain it to keep it; duplicate() gives an owned
// reference instead.
Array* Array::copy() const {
    auto* a = static_cast<Array*>(duplicate());
    a->autorelease();
    return a;
}

Object* Array::duplicate() const {
    auto* a = new Array();
    a->m_data.reserve(m_data.size());
    for (const auto& e : m_data)
        a->m_data.push_back(copyElement(e.get()));
    return a;
}

} // namespace engine
