/*
 * Finds the text of a boxed value by trying each known type in turn. A null object fails every
 * cast and so gives the empty string, as do PointValue and SizeValue.
 */
#include "engine/Value.h"

#include "engine/String.h"

#include <charconv>

namespace engine {

namespace {
// The shortest text that reads back as the same value: 0.1 reads "0.1", not "0.10000000000000001".
template <typename T> std::string shortestText(T v) {
    // Enough for any float or double in shortest form, so the result's error code is not examined.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
} // namespace

std::string boxedValueText(const Object* object) {
    if (auto* s = dynamic_cast<const String*>(object)) return s->getString();
    if (auto* i = dynamic_cast<const Integer*>(object)) return std::to_string(i->getValue());
    if (auto* f = dynamic_cast<const Float*>(object)) return shortestText(f->getValue());
    if (auto* d = dynamic_cast<const Double*>(object)) return shortestText(d->getValue());
    if (auto* b = dynamic_cast<const Bool*>(object)) return b->getValue() ? "1" : "0";
    return std::string();
}

} // namespace engine
