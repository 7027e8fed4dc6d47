/*
 * Checks the geometry and colour value types against numbers worked out by hand: rectangles,
 * points, sizes, text parsing, affine transforms and colour conversion. Results that pass through
 * a sine, a cosine or an inversion are compared within a tolerance, because float rounding makes
 * an exact match unreliable there. Tables of cases drive the hit tests and the parsers, with the
 * input streamed into the message so that a failure names its row. The tests share no state, so
 * they can run alone or in any order.
 */
#include "engine/Color.h"
#include "engine/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
// The tolerance is absolute. Near 30, the largest coordinate compared here, neighbouring floats
// lie about 2e-6 apart, so 1e-4 leaves room for several rounding steps.
void expectNear(const Point& a, const Point& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}
// The translation fields get a looser bound than the other four, since they are sums of products
// with coordinates and their rounding error grows with those values.
void expectNear(const AffineTransform& a, const AffineTransform& b) {
    EXPECT_NEAR(a.a, b.a, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.c, b.c, 1e-5f);
    EXPECT_NEAR(a.d, b.d, 1e-5f);
    EXPECT_NEAR(a.tx, b.tx, 1e-4f);
    EXPECT_NEAR(a.ty, b.ty, 1e-4f);
}
constexpr float kPi = 3.14159265358979f;
} // namespace

TEST(GeometryTest, RectEdgesAndContainsPoint) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.getMinX(), 10);
    // Middle and far edges derive from origin plus size: 10 + 30 / 2 = 25 and 10 + 30 = 40.
    EXPECT_EQ(r.getMidX(), 25);
    EXPECT_EQ(r.getMaxX(), 40);
    EXPECT_EQ(r.getMinY(), 20);
    EXPECT_EQ(r.getMidY(), 40);
    EXPECT_EQ(r.getMaxY(), 60);
    struct Case {
        Point p;
        bool inside;
    };
    // All four edges belong to the rectangle, the far ones too: (40, 60) is inside, while 0.01
    // beyond an edge is outside.
    const Case cases[] = {
        {{25, 40}, true},      {{10, 20}, true},      {{40, 60}, true},     {{10, 60}, true},
        {{40, 20}, true},      {{10, 35}, true},      {{9.99f, 40}, false}, {{40.01f, 40}, false},
        {{25, 19.99f}, false}, {{25, 60.01f}, false}, {{0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    // Inclusive edges mean that a rectangle of zero size still contains its own origin.
    EXPECT_TRUE(Rect(5, 5, 0, 0).containsPoint(Point(5, 5)));
}

TEST(GeometryTest, RectIntersects) {
    Rect r(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool hit;
    };
    // Touching counts as a hit: {10,0,5,5} shares only the edge x = 10 and {10,10,1,1} only a
    // corner. {0,-2,5,1.5} ends at y = -0.5, so it misses.
    const Case cases[] = {
        {{5, 5, 10, 10}, true},    {{2, 2, 3, 3}, true},      {{-5, -5, 30, 30}, true},
        {{10, 0, 5, 5}, true},     {{10, 10, 1, 1}, true},    {{-3, 4, 3, 1}, true},
        {{10.5f, 0, 5, 5}, false}, {{0, -2, 5, 1.5f}, false}, {{0, 11, 10, 10}, false},
        {{-20, -20, 5, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.intersectsRect(c.other), c.hit) << c.other.origin.x << "," << c.other.origin.y;
        // The answer must not depend on which rectangle is asked, including when one lies wholly
        // inside the other.
        EXPECT_EQ(c.other.intersectsRect(r), c.hit);
    }
    // The union spans the gap between the two: x runs from 0 to 25 and y from -5 to 10, which
    // gives a size of 25 by 15.
    EXPECT_EQ(r.unionWith(Rect(20, -5, 5, 5)), Rect(0, -5, 25, 15));
}

TEST(GeometryTest, PointArithmetic) {
    Point p(3, 4);
    EXPECT_FLOAT_EQ(p.length(), 5);
    EXPECT_EQ(p + Point(1, 1), Point(4, 5));
    EXPECT_EQ(p - Point(1, 1), Point(2, 3));
    EXPECT_EQ(-p, Point(-3, -4));
    EXPECT_EQ(p * 2, Point(6, 8));
    EXPECT_EQ(p / 2, Point(1.5f, 2));
    EXPECT_FLOAT_EQ(p.distance(Point(0, 0)), 5);
    EXPECT_TRUE(p.fuzzyEquals(Point(3.05f, 3.95f), 0.1f));
    EXPECT_FALSE(p.fuzzyEquals(Point(3.2f, 4), 0.1f));
    EXPECT_EQ(Size(4, 6) / 2, Size(2, 3));
}

TEST(GeometryTest, ParsePointsSizesAndRects) {
    struct PointCase {
        const char* text;
        Point p;
    };
    // Malformed text yields the zero point, never a half-read one: "{1,2" loses both numbers. A
    // caller therefore cannot tell a failure from a genuine "{0,0}". NaN and a value too large for
    // a float count as malformed too. 16777217 is 2^24 + 1, which a float cannot hold, so it
    // rounds to 16777216.
    const PointCase points[] = {
        {"{1,2}", {1, 2}},
        {" { 1.5 , -2 } ", {1.5f, -2}},
        {"{0,0}", {0, 0}},
        {"{-3.25,1e2}", {-3.25f, 100}},
        {"{1,2", {0, 0}},
        {"{1,2}x", {0, 0}},
        {"1,2", {0, 0}},
        {"{1}", {0, 0}},
        {"", {0, 0}},
        {"{a,b}", {0, 0}},
        {"{nan,1}", {0, 0}},
        {"{1e99,1}", {0, 0}},
        // Read as sscanf's %f reads them: a plus sign, hexadecimal, bare points, tabs and line breaks,
        // a number too small for a normal float.
        {"{+1,2}", {1, 2}},
        {"{0x10,-0x1p-1}", {16, -0.5f}},
        {"{.5,1.}", {0.5f, 1}},
        {"{\t1\n,2\r}", {1, 2}},
        {"{1e-40,-0}", {1e-40f, -0.0f}},
        {"{0.1,16777217}", {0.1f, 16777216.0f}},
        {"{1,,2}", {0, 0}},
        {"{1 2}", {0, 0}},
    };
    // The same text goes through both parsers, which keeps points and sizes on one grammar.
    for (const PointCase& c : points) {
        EXPECT_EQ(pointFromString(c.text), c.p) << c.text;
        EXPECT_EQ(sizeFromString(c.text), Size(c.p.x, c.p.y)) << c.text;
    }

    struct RectCase {
        const char* text;
        Rect r;
    };
    // One bad inner pair, a missing brace or a surplus one zeroes all four fields.
    const RectCase rects[] = {
        {"{{1,2},{3,4}}", {1, 2, 3, 4}},     {" { { 1 , 2 } , { 3.5 , 4 } } ", {1, 2, 3.5f, 4}},
        {"{{-1,-2},{0,0}}", {-1, -2, 0, 0}}, {"{{1,2},{3,4}", {0, 0, 0, 0}},
        {"{{1,2},{3}}", {0, 0, 0, 0}},       {"{1,2,3,4}", {0, 0, 0, 0}},
        {"{{1,2},{3,4}}}", {0, 0, 0, 0}},    {"", {0, 0, 0, 0}},
    };
    for (const RectCase& c : rects)
        EXPECT_EQ(rectFromString(c.text), c.r) << c.text;
}

TEST(GeometryTest, TransformsApplyInTheExpectedOrder) {
    AffineTransform id = AffineTransform::identity();
    expectNear(id.apply(Point(3, 4)), Point(3, 4));
    expectNear(id.translate(10, 20).apply(Point(1, 1)), Point(11, 21));
    expectNear(id.scale(2, 3).apply(Point(1, 1)), Point(2, 3));
    expectNear(id.rotate(kPi / 2).apply(Point(1, 0)), Point(0, 1)); // counter-clockwise, y up
    // translate() on a scaled transform translates in the scaled space: point moved, then scaled.
    expectNear(id.scale(2, 2).translate(1, 0).apply(Point(0, 0)), Point(2, 0));

    // The two transforms do not commute, so a swapped concat() shows. (1, 2) is scaled to (2, 2),
    // then turned to (-2, 2) and moved to (3, 2); the other way round it would end at (6, 1).
    AffineTransform first = id.scale(2, 1);
    AffineTransform second = id.translate(5, 0).rotate(kPi / 2);
    AffineTransform both = first.concat(second);
    for (Point p : {Point(1, 2), Point(-3, 0.5f), Point(0, 0)})
        expectNear(both.apply(p), second.apply(first.apply(p)));
}

TEST(GeometryTest, TransformInvertUndoes) {
    AffineTransform t = AffineTransform::identity().translate(7, -3).rotate(0.6f).scale(2, 0.5f);
    AffineTransform inv = t.invert();
    expectNear(t.concat(inv), AffineTransform::identity());
    expectNear(inv.concat(t), AffineTransform::identity());
    for (Point p : {Point(1, 2), Point(-30, 12)})
        expectNear(inv.apply(t.apply(p)), p);
    // A singular transform has no inverse: identity, not infinities.
    AffineTransform flat = AffineTransform::identity().scale(0, 1);
    expectNear(flat.invert(), AffineTransform::identity());
}

TEST(GeometryTest, TransformOfRectIsTheBoundingBox) {
    Rect r(0, 0, 2, 1);
    // The corners turn to (0,0), (0,2), (-1,0) and (-1,2), so the box runs from -1 to 0 in x and
    // from 0 to 2 in y.
    Rect rotated = AffineTransform::identity().rotate(kPi / 2).apply(r);
    EXPECT_NEAR(rotated.getMinX(), -1, 1e-5f);
    EXPECT_NEAR(rotated.getMaxX(), 0, 1e-5f);
    EXPECT_NEAR(rotated.getMinY(), 0, 1e-5f);
    EXPECT_NEAR(rotated.getMaxY(), 2, 1e-5f);
    EXPECT_EQ(AffineTransform::identity().translate(3, 4).apply(r), Rect(3, 4, 2, 1));
}

TEST(GeometryTest, ColoursAndBlendDefaults) {
    // Each byte is divided by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    Color4F f = Color4F::from(Color4B(255, 0, 51, 102));
    EXPECT_FLOAT_EQ(f.r, 1);
    EXPECT_FLOAT_EQ(f.g, 0);
    EXPECT_FLOAT_EQ(f.b, 0.2f);
    EXPECT_FLOAT_EQ(f.a, 0.4f);
    EXPECT_EQ(Color3B(), colors::white);
    EXPECT_NE(colors::black, colors::white);
    BlendFunc blend;
    EXPECT_EQ(blend.src, 1);
    EXPECT_EQ(blend.dst, 771);
    EXPECT_EQ(kBlendSrcAlpha, 770);
}
