// dynamic_cast<T*>(o) with the exact type compared first: quicker where o is mostly a T itself (a
// loader's own node, a read document's entries). Null for null.
#pragma once

#include <typeinfo>

namespace engine {

template <typename T, typename U> T* exactOrDynamicCast(U* o) {
    if (!o) return nullptr;
    if (typeid(*o) == typeid(T)) return static_cast<T*>(o);
    return dynamic_cast<T*>(o);
}

} // namespace engine
