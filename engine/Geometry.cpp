#include "engine/Geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace engine {

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

bool Point::fuzzyEquals(const Point& o, float variance) const {
    return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
}

bool Rect::containsPoint(const Point& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

Rect Rect::unionWith(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

namespace {
// The plain forms ("{1,2}", "{{0, 0}, {3.5, -4}}"), read without sscanf: white space, braces, commas and
// decimal numbers. Anything else (a sign '+', hexadecimal, a number out of range, other text) is left to
// sscanf, which reads the same numbers the same way, correctly rounded.
bool plainFloats(const std::string& s, float* out, int count) {
    const char* p = s.data();
    const char* const end = p + s.size();
    auto space = [&] {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
    };
    auto literal = [&](char c) {
        space();
        if (p == end || *p != c) return false;
        ++p;
        return true;
    };
    auto number = [&](float& v) {
        space();
        if (p == end || *p == '+') return false;
        const std::from_chars_result r = std::from_chars(p, end, v, std::chars_format::general);
        if (r.ec != std::errc() || !std::isfinite(v)) return false;
        p = r.ptr;
        return true;
    };
    auto pair = [&](float* v) {
        return literal('{') && number(v[0]) && literal(',') && number(v[1]) && literal('}');
    };
    bool ok =
        count == 2 ? pair(out) : literal('{') && pair(out) && literal(',') && pair(out + 2) && literal('}');
    if (!ok) return false;
    space();
    return p == end;
}

// sscanf stops matching at the first mismatch but still reports the numbers read, so the closing braces
// are checked through %n; only white space may follow. Non-finite numbers ("nan", "1e99") are malformed.
bool scanFloats(const std::string& s, const char* format, float* out, int count) {
    float plain[4];
    if (plainFloats(s, plain, count)) {
        std::copy(plain, plain + count, out);
        return true;
    }
    int end = -1;
    int n = 0;
    if (count == 2)
        n = std::sscanf(s.c_str(), format, &out[0], &out[1], &end);
    else
        n = std::sscanf(s.c_str(), format, &out[0], &out[1], &out[2], &out[3], &end);
    if (n != count || end < 0) return false;
    for (std::size_t i = static_cast<std::size_t>(end); i < s.size(); ++i)
        if (!std::isspace(static_cast<unsigned char>(s[i]))) return false;
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(out[i])) return false;
    return true;
}
} // namespace

Point pointFromString(const std::string& s) {
    float v[2];
    if (!scanFloats(s, " { %f , %f }%n", v, 2)) return Point();
    return Point(v[0], v[1]);
}

Size sizeFromString(const std::string& s) {
    Point p = pointFromString(s);
    return Size(p.x, p.y);
}

Rect rectFromString(const std::string& s) {
    float v[4];
    if (!scanFloats(s, " { { %f , %f } , { %f , %f } }%n", v, 4)) return Rect();
    return Rect(v[0], v[1], v[2], v[3]);
}

Rect AffineTransform::apply(const Rect& r) const {
    Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                  apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::translate(float x, float y) const {
    AffineTransform t = *this;
    t.tx += a * x + c * y;
    t.ty += b * x + d * y;
    return t;
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    AffineTransform t = *this;
    t.a *= sx;
    t.b *= sx;
    t.c *= sy;
    t.d *= sy;
    return t;
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians), co = std::cos(radians);
    AffineTransform t;
    t.a = a * co + c * s;
    t.b = b * co + d * s;
    t.c = c * co - a * s;
    t.d = d * co - b * s;
    t.tx = tx;
    t.ty = ty;
    return t;
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform t;
    t.a = a * o.a + b * o.c;
    t.b = a * o.b + b * o.d;
    t.c = c * o.a + d * o.c;
    t.d = c * o.b + d * o.d;
    t.tx = tx * o.a + ty * o.c + o.tx;
    t.ty = tx * o.b + ty * o.d + o.ty;
    return t;
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    if (det == 0) return identity();
    float inv = 1.0f / det;
    AffineTransform t;
    t.a = inv * d;
    t.b = -inv * b;
    t.c = -inv * c;
    t.d = inv * a;
    t.tx = inv * (c * ty - d * tx);
    t.ty = inv * (b * tx - a * ty);
    return t;
}

} // namespace engine
