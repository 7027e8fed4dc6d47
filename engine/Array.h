// An engine array: retains its elements, never holds null (appending null logs and is ignored).
// copy() is deep for containers and value objects, shared for other objects.
#pragma once

#include "engine/Object.h"
#include "engine/ObjectListIterator.h"
#include "engine/SmallObjectPool.h"

#include <climits>
#include <functional>
#include <vector>

namespace engine {

class Array : public Object {
public:
    static constexpr unsigned int kNotFound = UINT_MAX;

    static Array* create();
    static Array* createWithCapacity(unsigned int capacity);
    // A null-terminated list of objects.
    static Array* createWithObjects(Object* first, ...);
    static Array* createWithArray(const Array* other);

    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    // Room for this many elements in all, so readers that know the size allocate once.
    void reserve(unsigned int capacity) { m_data.reserve(capacity); }
    bool empty() const { return m_data.empty(); }
    // Null (asserted) out of range. Inline: the node visit reads children through it every frame.
    Object* objectAtIndex(unsigned int index) const {
        return index < m_data.size() ? m_data[index].get() : outOfRange();
    }
    Object* lastObject() const;
    Object* randomObject() const;
    bool containsObject(const Object* object) const;
    unsigned int indexOfObject(const Object* object) const;

    void addObject(Object* object);
    void addObjectsFromArray(const Array* other);
    void insertObject(Object* object, unsigned int index);
    void setObject(Object* object, unsigned int index);
    void removeObject(const Object* object);
    void removeObjectAtIndex(unsigned int index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(unsigned int a, unsigned int b);
    void reverseObjects();
    // Sorts with an "a before b" comparator; stable, and safe with a comparator that is not a strict
    // weak order.
    void sort(const std::function<bool(Object*, Object*)>& before);

    Array* copy() const;
    Object* duplicate() const override;

    // From the small-object pool, as the array itself: every node with children has one, and a
    // panel's nodes are made and dropped together.
    using Storage = std::vector<RefPtr<Object>, PoolAllocator<RefPtr<Object>>>;
    using Iterator = ObjectListIterator;
    Iterator begin() const { return {m_data.data()}; }
    Iterator end() const { return {m_data.data() + m_data.size()}; }

private:
    static Object* outOfRange();

    Storage m_data;
};

// Copies an element for a deep container copy: a duplicate for values and containers, else shared.
RefPtr<Object> copyElement(Object* object);

} // namespace engine
