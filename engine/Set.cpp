/*
 * Keeps retained objects in a vector and finds them by address with a linear search, so adding,
 * removing and testing cost time in proportion to the count. Null and duplicates are ignored on
 * adding.
 */
#include "engine/Set.h"

#include "engine/Create.h"

#include <algorithm>

namespace engine {

Set* Set::create() {
    return engine::create<Set>();
}

void Set::addObject(Object* object) {
    if (object && !containsObject(object)) m_data.emplace_back(object);
}

void Set::removeObject(Object* object) {
    auto it = std::find_if(m_data.begin(), m_data.end(),
                           [&](const RefPtr<Object>& p) { return p.get() == object; });
    if (it == m_data.end()) return;
    // Holds the object until after the erase, so a destructor it triggers finds the vector whole.
    RefPtr<Object> keep = *it;
    m_data.erase(it);
}

void Set::removeAllObjects() {
    // Members are released from the local vector, when the set is already empty.
    Storage old;
    old.swap(m_data);
}

bool Set::containsObject(const Object* object) const {
    return std::any_of(m_data.begin(), m_data.end(),
                       [&](const RefPtr<Object>& p) { return p.get() == object; });
}

Set* Set::copy() const {
    // The copy shares the same objects and retains them; only the list is separate.
    Set* s = create();
    s->m_data = m_data;
    return s;
}

} // namespace engine
