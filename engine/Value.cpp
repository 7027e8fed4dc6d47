#include "engine/Value.h"

#include "engine/String.h"

#include <cstdio>

namespace engine {

std::string boxedValueText(const Object* object) {
    char buf[64];
    if (auto* s = dynamic_cast<const String*>(object)) return s->getString();
    if (auto* i = dynamic_cast<const Integer*>(object)) return std::to_string(i->getValue());
    if (auto* f = dynamic_cast<const Float*>(object)) {
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f->getValue()));
        return buf;
    }
    if (auto* d = dynamic_cast<const Double*>(object)) {
        std::snprintf(buf, sizeof buf, "%.17g", d->getValue());
        return buf;
    }
    if (auto* b = dynamic_cast<const Bool*>(object)) return b->getValue() ? "1" : "0";
    return std::string();
}

} // namespace engine
