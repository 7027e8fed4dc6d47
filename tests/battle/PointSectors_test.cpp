// The battlefield's sector and diamond tests: the eight diamond points in their order, the angular
// difference folded across -180/180, and the radius and sector edges.
#include "battle/rules/PointCalculate.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
class PointSectorsTest : public CoreTest {
protected:
    PointCalculate* calc() { return Singleton<PointCalculate>::instance(); }
};
} // namespace

TEST_F(PointSectorsTest, TheDiamondRunsFromTheLeftCornerCounterClockwise) {
    const std::vector<engine::Point>& p = calc()->getDia8Point(engine::Point(100, 50), 41, 21);
    // Half of 41 is 20 and half of 21 is 10, towards zero.
    const float expected[8][2] = {{59, 50},  {80, 60},  {100, 71}, {120, 60},
                                  {141, 50}, {120, 40}, {100, 29}, {80, 40}};
    ASSERT_EQ(p.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(p[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(p[i].y, expected[i][1]) << i;
    }
    // The one buffer: a second call overwrites what the first handed out.
    const std::vector<engine::Point>& q = calc()->getDia8Point(engine::Point(0, 0), -5, 3);
    EXPECT_EQ(&p, &q);
    EXPECT_FLOAT_EQ(q[0].x, 5); // left corner at -w
    EXPECT_FLOAT_EQ(q[1].x, 2); // -5 / 2 is -2 towards zero
    EXPECT_FLOAT_EQ(q[1].y, 1); // 3 / 2 is 1
    EXPECT_FLOAT_EQ(q[6].y, -3);
}

TEST_F(PointSectorsTest, TheAngularDifferenceIsFoldedIntoHalfACircle) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float angle, dir, half;
        bool in;
    } cases[] = {
        {170, -170, 20, true},   {170, -170, 19.9f, false}, {0, 90, 90, true},    {0, 90, 89.9f, false},
        {0, 270, 90, true},      {-90, 270, 0, true},       {180, -180, 0, true}, {45, 0, 44.9f, false},
        {-135, 225, 0.1f, true}, {nan, 0, 180, false},      {0, nan, 180, false}, {10, 0, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointCalculate::angelInHitSector(c.angle, c.dir, c.half), c.in)
            << c.angle << " vs " << c.dir << " within " << c.half;
}

TEST_F(PointSectorsTest, APointIsInTheSectorWithinItsRadiusAndAngle) {
    const engine::Point centre(0, 0);
    const struct {
        float x, y;
        bool in;
    } cases[] = {
        {0, 100, true},     // on the radius, straight up
        {0, 100.5f, false}, // beyond it
        {50, 50, false},    // 45 degrees: 45 away from up
        {10, 90, true},     // about 83.7 degrees
        {-50, 86, true},    // 99.5 away at about 120.2 degrees: 30.2 from up
        {0, 0, true},       // the centre
        {0, -50, false},    // behind
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc()->pointInHitSector(engine::Point(c.x, c.y), centre, 100, 90, 30.5f), c.in)
            << c.x << "," << c.y;
    EXPECT_FALSE(calc()->pointInHitSector(engine::Point(0, 0), centre, -1, 90, 30));
}

TEST_F(PointSectorsTest, AFacingGivesTheSectorsDirection) {
    const engine::Point centre(200, 100);
    // 5 faces left (180 degrees): a point just below the left still lies in a narrow sector there.
    EXPECT_TRUE(calc()->pointInDir(engine::Point(150, 100), centre, 60, 5, 1));
    EXPECT_TRUE(calc()->pointInDir(engine::Point(150, 99), centre, 60, 5, 2));
    EXPECT_FALSE(calc()->pointInDir(engine::Point(250, 100), centre, 60, 5, 90));
    // 3 faces up, 8 down-right (315 degrees, the same as -45).
    EXPECT_TRUE(calc()->pointInDir(engine::Point(200, 150), centre, 60, 3, 0.01f));
    EXPECT_FALSE(calc()->pointInDir(engine::Point(201, 150), centre, 60, 3, 0.01f));
    EXPECT_TRUE(calc()->pointInDir(engine::Point(230, 70), centre, 60, 8, 0.01f));
    EXPECT_FALSE(calc()->pointInDir(engine::Point(230, 70), centre, 40, 8, 0.01f)); // out of reach
    for (int outside : {0, 9, -1})
        EXPECT_FALSE(calc()->pointInDir(engine::Point(150, 100), centre, 60, outside, 180)) << outside;
}
