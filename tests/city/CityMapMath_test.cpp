// The city map's arithmetic alone: the drag threshold, the clamps, the throw and the pinch.
#include "city/base/CityMapMath.h"

#include <gtest/gtest.h>

using engine::Point;
using engine::Size;
using namespace CityMapMath;

namespace {
const Size kWindow(960, 640);
const Size kBackground(2000, 1500);
} // namespace

TEST(CityMapMath, ADragStartsOnlyPastFivePointsOnEitherAxis) {
    struct Case {
        Point start, location;
        bool drags;
    };
    const Case cases[] = {
        {{100, 100}, {100, 100}, false},   {{100, 100}, {105, 105}, false}, {{100, 100}, {95, 95}, false},
        {{100, 100}, {105.5f, 100}, true}, {{100, 100}, {100, 94}, true},   {{100, 100}, {106, 101}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location.x << "," << c.location.y);
        EXPECT_EQ(passedDragThreshold(c.start, c.location), c.drags);
    }
}

TEST(CityMapMath, ADragClampsToTheEdgesInWholePoints) {
    struct Case {
        Point position;
        float scale;
        Point expected;
    };
    const Case cases[] = {
        {{150, 40}, 1, {0, 0}},                   // past the left and bottom edges
        {{-5000, -5000}, 1, {-1040, -860}},       // past the right and top edges: window - extent
        {{-10.7f, -3.2f}, 1, {-10, -3}},          // truncated toward zero
        {{-5000, -5000}, 0.75f, {-540, -485}},    // window - integer(2000 x 0.75), - integer(1500 x 0.75)
        {{-5000, -5000}, 0.53125f, {-102, -156}}, // the extents truncated: 1062.5 and 796.875
        {{-5000, -5000}, 0.333f, {294, 141}},     // a map smaller than the window: the far bound wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << " scale " << c.scale);
        const Point p = clampDrag(c.position, kWindow, kBackground, c.scale);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

TEST(CityMapMath, AScrollClampKeepsFractions) {
    Point p = clampScroll(Point(-220.5f, -568.25f), kWindow, kBackground, 0.65f);
    EXPECT_FLOAT_EQ(p.x, -220.5f);
    EXPECT_FLOAT_EQ(p.y, 640 - 1500 * 0.65f);
    p = clampScroll(Point(30, 12), kWindow, kBackground, 1);
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 0);
}

TEST(CityMapMath, AQuickFlickIsCappedAt1500AndCoastsAbout288Points) {
    Inertia inertia;
    // 50 points in 0.02 s would be 2500 points a second.
    ASSERT_TRUE(startInertia(1020, 1000, Point(150, 100), Point(100, 100), &inertia));
    EXPECT_FLOAT_EQ(inertia.speed, kInertiaMaxSpeed);
    EXPECT_FLOAT_EQ(inertia.deceleration, -3900);
    EXPECT_NEAR(inertia.cosine, 1, 1e-6);
    EXPECT_NEAR(inertia.sine, 0, 1e-6);
    float s = 0;
    EXPECT_TRUE(inertiaDistance(inertia, 0.38, &s));
    EXPECT_FALSE(inertiaDistance(inertia, 0.39, &s));
    ASSERT_TRUE(inertiaDistance(inertia, 1500.0 / 3900.0 - 1e-6, &s));
    EXPECT_NEAR(s, 1500 / 5.2f, 0.5f);
}

TEST(CityMapMath, AThrowNeedsTimeAndMoreThanFivePoints) {
    struct Case {
        double lastMs, previousMs;
        Point last, previous;
        bool starts;
        float speed;
    };
    const Case cases[] = {
        {1000, 1000, {200, 100}, {100, 100}, false, 0},  // no time between the steps
        {1100, 1000, {105, 100}, {100, 100}, false, 0},  // exactly 5 points
        {1100, 1000, {100, 130}, {100, 100}, true, 300}, // slow: not capped
        {1100, 1000, {103, 104}, {100, 100}, false, 0},  // 5 points on a slant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last.x << "," << c.last.y);
        Inertia inertia;
        EXPECT_EQ(startInertia(c.lastMs, c.previousMs, c.last, c.previous, &inertia), c.starts);
        if (c.starts) {
            EXPECT_NEAR(inertia.speed, c.speed, 1e-3);
            EXPECT_NEAR(inertia.sine, 1, 1e-6);
        }
    }
}

TEST(CityMapMath, APinchStopsAtTheCap) {
    struct Case {
        float scale, current, previous;
        bool changes;
        float expected;
    };
    const Case cases[] = {
        {1.15f, 300, 250, false, 0},   // would reach 1.25 from below the cap: nothing
        {1.2f, 300, 250, true, 1.2f},  // at the cap it stays there
        {1.0f, 300, 250, true, 1.1f},  // within range
        {1.0f, 250, 300, true, 0.9f},  // pinching in
        {1.15f, 275, 250, true, 1.2f}, // exactly reaching the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.current - c.previous);
        float s = -1;
        EXPECT_EQ(pinchScale(c.scale, c.current, c.previous, &s), c.changes);
        if (c.changes) {
            EXPECT_NEAR(s, c.expected, 1e-5);
        }
    }
    EXPECT_FLOAT_EQ(clampScale(0.3f, minimumScale(kWindow, kBackground)), 0.48f);
    EXPECT_FLOAT_EQ(clampScale(0.9f, 0.48f), 0.9f);
}

TEST(CityMapMath, AHitFallsThroughTransparentPartsExceptDuringTheGuide) {
    int asked = 0;
    auto pixel = [&asked](bool hit) {
        return [&asked, hit] {
            ++asked;
            return hit;
        };
    };
    std::vector<HitCandidate> candidates = {
        {false, pixel(true)}, // outside: never asked
        {true, pixel(false)}, // inside, transparent there
        {true, pixel(true)},
    };
    EXPECT_EQ(firstHit(candidates, false), 2);
    EXPECT_EQ(asked, 2);
    asked = 0;
    EXPECT_EQ(firstHit(candidates, true), 1);
    EXPECT_EQ(asked, 0);
    candidates[2].insideRect = false;
    EXPECT_EQ(firstHit(candidates, false), -1);
}
