// A structural comparison of two engine values: dictionaries (keys in order), arrays, texts and integer
// boxes. Shared by the tests and differential fuzz targets that hold two readers to each other.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "engine/Value.h"

#include <string>

namespace container_difference {

// Compares two values of a kind the comparison does not know: "" when they are the same, else where
// they differ.
using OtherKinds = std::string (*)(const engine::Object* a, const engine::Object* b, const std::string& at);

// Empty when a and b hold the same values in the same order, else where they first differ.
inline std::string difference(const engine::Object* a, const engine::Object* b, const std::string& at = "$",
                              OtherKinds other = nullptr) {
    if (!a || !b) return (a == b) ? std::string() : at + ": one side is null";
    if (auto* x = dynamic_cast<const engine::Dictionary*>(a)) {
        auto* y = dynamic_cast<const engine::Dictionary*>(b);
        if (!y) return at + ": Dictionary against another type";
        if (x->count() != y->count())
            return at + ": " + std::to_string(x->count()) + " members against " + std::to_string(y->count());
        auto i = x->begin(), j = y->begin();
        for (; i != x->end() && j != y->end(); ++i, ++j) {
            if (i->getStrKey() != j->getStrKey())
                return at + ": member name \"" + i->getStrKey() + "\" against \"" + j->getStrKey() + "\"";
            std::string d = difference(i->getObject(), j->getObject(), at + "." + i->getStrKey(), other);
            if (!d.empty()) return d;
        }
        return std::string();
    }
    if (auto* x = dynamic_cast<const engine::Array*>(a)) {
        auto* y = dynamic_cast<const engine::Array*>(b);
        if (!y) return at + ": Array against another type";
        if (x->count() != y->count())
            return at + ": " + std::to_string(x->count()) + " elements against " + std::to_string(y->count());
        for (unsigned int i = 0; i < x->count(); ++i) {
            std::string d = difference(x->objectAtIndex(i), y->objectAtIndex(i),
                                       at + "[" + std::to_string(i) + "]", other);
            if (!d.empty()) return d;
        }
        return std::string();
    }
    if (auto* x = dynamic_cast<const engine::String*>(a)) {
        auto* y = dynamic_cast<const engine::String*>(b);
        if (!y) return at + ": String against another type";
        return x->getString() == y->getString()
                   ? std::string()
                   : at + ": \"" + x->getString() + "\" against \"" + y->getString() + "\"";
    }
    if (auto* x = dynamic_cast<const engine::Integer*>(a)) {
        auto* y = dynamic_cast<const engine::Integer*>(b);
        if (!y) return at + ": Integer against another type";
        return x->getValue() == y->getValue()
                   ? std::string()
                   : at + ": " + std::to_string(x->getValue()) + " against " + std::to_string(y->getValue());
    }
    return other ? other(a, b, at) : at + ": a value of unknown type";
}

} // namespace container_difference
