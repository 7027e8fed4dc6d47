// The range-for iterator of the object containers kept as a vector of retained objects (Array, Set):
// it yields the raw object pointers.
#pragma once

#include "engine/Object.h"

namespace engine {

// A plain pointer into the container's storage, whatever its allocator.
struct ObjectListIterator {
    const RefPtr<Object>* it;
    Object* operator*() const { return it->get(); }
    ObjectListIterator& operator++() {
        ++it;
        return *this;
    }
    bool operator!=(const ObjectListIterator& o) const { return it != o.it; }
    bool operator==(const ObjectListIterator& o) const { return it == o.it; }
};

} // namespace engine
