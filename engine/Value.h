// Boxed values: Integer, Float, Double, Bool, PointValue, SizeValue (event and slider payloads, JSON
// integers). The number boxes read back as decimal text through Dictionary::valueForKey.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

namespace engine {

template <typename T, typename Self> class Box : public Object {
public:
    explicit Box(T v = T()) : m_value(v) {}
    static Self* create(T v) {
        auto* p = new Self(v);
        p->autorelease();
        return p;
    }
    T getValue() const { return m_value; }
    void setValue(T v) { m_value = v; }
    Object* duplicate() const override { return new Self(m_value); }

protected:
    T m_value;
};

class Integer : public Box<int, Integer> {
public:
    using Box::Box;
};
class Float : public Box<float, Float> {
public:
    using Box::Box;
};
class Double : public Box<double, Double> {
public:
    using Box::Box;
};
class Bool : public Box<bool, Bool> {
public:
    using Box::Box;
};
// A point as an event payload.
class PointValue : public Box<Point, PointValue> {
public:
    using Box::Box;
};

// A size as an event payload.
class SizeValue : public Box<Size, SizeValue> {
public:
    using Box::Box;
};

// The decimal text of a box ("12", "0.5", "1"; the shortest that reads back exactly); a String's own
// text; empty for anything else.
std::string boxedValueText(const Object* object);

} // namespace engine
