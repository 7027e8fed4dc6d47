// A set of object pointers (touch sets): retains members, keeps insertion order, no duplicates.
#pragma once

#include "engine/Object.h"
#include "engine/ObjectListIterator.h"

#include <vector>

namespace engine {

class Set : public Object {
public:
    static Set* create();
    void addObject(Object* object);
    void removeObject(Object* object);
    void removeAllObjects();
    bool containsObject(const Object* object) const;
    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    Object* anyObject() const { return m_data.empty() ? nullptr : m_data.front().get(); }
    Set* copy() const;

    using Storage = std::vector<RefPtr<Object>>;
    using Iterator = ObjectListIterator;
    Iterator begin() const { return {m_data.data()}; }
    Iterator end() const { return {m_data.data() + m_data.size()}; }

private:
    Storage m_data;
};

} // namespace engine
