// The range-for iterator of the object containers kept as a vector of retained objects (Array, Set):
// it yields the raw object pointers.
#pragma once

#include "engine/Object.h"

#include <vector>

namespace engine {

struct ObjectListIterator {
    std::vector<RefPtr<Object>>::const_iterator it;
    Object* operator*() const { return it->get(); }
    ObjectListIterator& operator++() {
        ++it;
        return *this;
    }
    bool operator!=(const ObjectListIterator& o) const { return it != o.it; }
    bool operator==(const ObjectListIterator& o) const { return it == o.it; }
};

} // namespace engine
