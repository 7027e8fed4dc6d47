// The blade trail: points from touches in pixels, the point dropped every second frame, the triangle
// list and its colours, the emitter on the finger.
#include "ui/DrawLines.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/ShaderCache.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Each test drives a trail in a running scene through the touch dispatcher, not by calling its
// handlers, so the conversion from view to scene coordinates is tested as well. The helpers all
// send touch id 1, which makes a begin, its moves and its end one finger.
class DrawLinesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The particle file and its search path must be in place before DrawLines::create(), which
        // loads the emitter; without the file getEmitter() returns null.
        writeTempFile("1024_768/skin1024_768/Particle.plist",
                      "<plist><dict><key>maxParticles</key><integer>10</integer></dict></plist>");
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
        scene = runEmptyScene();
        lines = DrawLines::create();
        ASSERT_NE(lines, nullptr);
        scene->addChild(lines);
        touches = TouchDispatcher::sharedDispatcher();
    }
    // Screen points (y up) to view points.
    Point view(float x, float y) const { return Point(x, touches->getWindowHeight() - y); }
    void begin(float x, float y) { touches->injectTouchesBegan({{1, view(x, y)}}); }
    void move(float x, float y) { touches->injectTouchesMoved({{1, view(x, y)}}); }
    void end(float x, float y) { touches->injectTouchesEnded({{1, view(x, y)}}); }

    Scene* scene = nullptr;
    DrawLines* lines = nullptr;
    TouchDispatcher* touches = nullptr;
};

TEST_F(DrawLinesTest, MadeWithItsProgramAndAHiddenEmitter) {
    EXPECT_EQ(lines->getShaderProgram(),
              ShaderCache::sharedShaderCache()->programForKey(kShaderPositionColor));
    ASSERT_NE(lines->getEmitter(), nullptr);
    EXPECT_FALSE(lines->getEmitter()->isVisible());
    EXPECT_EQ(lines->getEmitter()->getZOrder(), 10);
    EXPECT_EQ(lines->getPointCount(), 0);
    EXPECT_FALSE(lines->isTouching());
}

TEST_F(DrawLinesTest, TouchesLayDownPointsAtLeastFivePixelsApart) {
    begin(100, 100);
    EXPECT_TRUE(lines->isTouching());
    EXPECT_EQ(lines->getPointCount(), 1);
    EXPECT_EQ(lines->getTrailPoint(0), Point(100, 100));
    EXPECT_EQ(lines->getEmitter()->getPosition(), Point(100, 100));
    EXPECT_EQ(lines->getEmitter()->getResetCount(), 1u);
    move(103, 103); // 4.24 pixels: no point
    EXPECT_EQ(lines->getPointCount(), 1);
    EXPECT_EQ(lines->getCurrentPoint(), Point(103, 103));
    EXPECT_EQ(lines->getPreviousPoint(), Point(100, 100));
    EXPECT_TRUE(lines->getEmitter()->isVisible());
    // The distance is measured from the last stored point, not from the last touch: (105, 100) is
    // 5 from (100, 100) but only 3.6 from (103, 103), and would be dropped if measured from there.
    move(105, 100); // exactly 5 from the last stored point
    EXPECT_EQ(lines->getPointCount(), 2);
    EXPECT_EQ(lines->getTrailPoint(1), Point(105, 100));
    // These fifteen moves reach x = 120 to 260 and bring the stored points to 2 + 15 = 17. The
    // trail holds at most 16, so the oldest, (100, 100), goes.
    for (int k = 2; k <= 16; ++k)
        move(100 + 10.0f * k, 100);
    EXPECT_EQ(lines->getPointCount(), 16);
    EXPECT_EQ(lines->getTrailPoint(0), Point(105, 100)) << "the seventeenth point pushed the first out";
    EXPECT_EQ(lines->getTrailPoint(15), Point(260, 100));
    end(260, 100);
    EXPECT_FALSE(lines->isTouching());
    EXPECT_FALSE(lines->getEmitter()->isActive());
    begin(10, 10);
    EXPECT_EQ(lines->getPointCount(), 1) << "a new touch starts afresh";
}

TEST_F(DrawLinesTest, PointsAreInPixels) {
    Director::sharedDirector()->setContentScaleFactor(2);
    begin(10, 10);
    // At scale 2 the touches become (20, 20) and (26, 20) in pixels. The 3 points between them
    // would be under the limit of 5; the 6 pixels are over it.
    move(13, 10); // 6 pixels away
    EXPECT_EQ(lines->getPointCount(), 2);
    EXPECT_EQ(lines->getTrailPoint(1), Point(26, 20));
    EXPECT_EQ(lines->getCurrentPoint(), Point(13, 10)) << "the current point stays in points";
    Director::sharedDirector()->setContentScaleFactor(1);
}

TEST_F(DrawLinesTest, AStillFingerLosesAPointEverySecondFrameDownToTwo) {
    begin(0, 100);
    for (int k = 1; k < 6; ++k)
        move(10.0f * k, 100);
    ASSERT_EQ(lines->getPointCount(), 6);
    // One count per frame: a point goes on frames 2, 4, 6 and 8, taking 6 down to 2, and the last
    // two points stay however long the finger rests.
    const int expected[] = {6, 5, 5, 4, 4, 3, 3, 2, 2, 2, 2};
    for (int count : expected) {
        stepFrames(1, 1 / 60.0f);
        EXPECT_EQ(lines->getPointCount(), count);
    }
    EXPECT_EQ(lines->getTrailPoint(0), Point(40, 100)) << "the oldest points went";
    EXPECT_EQ(lines->getTrailPoint(1), Point(50, 100));
}

TEST_F(DrawLinesTest, AClockFarInTheFutureStillDropsEverySecondFrame) {
    // The value, 5,000,000,000, exceeds the largest 32-bit int, 2,147,483,647. Starting the
    // product with int64_t keeps the multiplication itself from overflowing.
    virtualClock().setWall(int64_t{5} * 1000 * 1000 * 1000); // beyond the int range
    begin(0, 100);
    for (int k = 1; k < 4; ++k)
        move(10.0f * k, 100);
    stepFrames(2, 1 / 60.0f);
    EXPECT_EQ(lines->getPointCount(), 3);
}

TEST_F(DrawLinesTest, TheTrailIsATriangleListFromTheHeadToTheTail) {
    struct Case {
        int points;
        std::size_t vertices;
    };
    // Fewer than three points give no triangles. From three on, the size is 12 * points - 18: 18
    // for 3, 30 for 4 and 174 for 16, so each further point adds four triangles.
    const Case cases[] = {{1, 0}, {2, 0}, {3, 18}, {4, 30}, {16, 174}};
    for (const Case& c : cases) {
        begin(0, 0);
        for (int k = 1; k < c.points; ++k)
            move(10.0f * k, 0);
        ASSERT_EQ(lines->getPointCount(), c.points);
        lines->line();
        EXPECT_EQ(lines->getVertices().size(), c.vertices) << c.points;
        end(0, 0);
    }
    begin(0, 0);
    move(10, 0);
    move(20, 0);
    lines->line();
    const auto& v = lines->getVertices();
    ASSERT_EQ(v.size(), 18u);
    const Color4B white(255, 255, 255, 255), left(255, 200, 0, 255), right(255, 255, 0, 255);
    struct Expected {
        Point at;
        Color4B color;
    };
    // The head 10 beyond the last point; half-widths clamp to at least 3; the last side points are the tail.
    const Expected head[] = {{{30, 0}, white}, {{10, 0}, white}, {{10, -3}, left}, {{30, 0}, white},
                             {{10, 3}, right}, {{10, 0}, white}, {{10, 0}, white}, {{0, 0}, white},
                             {{10, -3}, left}, {{10, -3}, left}, {{0, 0}, white},  {{0, 0}, left},
                             {{10, 3}, right}, {{0, 0}, right},  {{10, 0}, white}, {{10, 0}, white},
                             {{0, 0}, right},  {{0, 0}, white}};
    for (std::size_t i = 0; i < std::size(head); ++i) {
        EXPECT_NEAR(v[i].position.x, head[i].at.x, 1e-4) << i;
        EXPECT_NEAR(v[i].position.y, head[i].at.y, 1e-4) << i;
        EXPECT_EQ(v[i].color.r, head[i].color.r) << i;
        EXPECT_EQ(v[i].color.g, head[i].color.g) << i;
    }
}

TEST_F(DrawLinesTest, SidePointsStandOnTheNormal) {
    Point out;
    // A positive width lies to the right of the heading, a negative one to the left: going up, 4
    // gives (4, 0); going right from (0, 5) to (5, 5), -2 gives (5, 7).
    DrawLines::triangle(&out, Point(0, 0), Point(0, -10), 4); // heading up
    EXPECT_NEAR(out.x, 4, 1e-5);
    EXPECT_NEAR(out.y, 0, 1e-5);
    DrawLines::triangle(&out, Point(5, 5), Point(0, 5), -2); // heading right, the other side
    EXPECT_NEAR(out.x, 5, 1e-5);
    EXPECT_NEAR(out.y, 7, 1e-5);
    DrawLines::triangle(nullptr, Point(), Point(), 1);
}

TEST_F(DrawLinesTest, WithoutTheParticleFileTheTrailWorksAlone) {
    FileUtils::sharedFileUtils()->setSearchPaths({});
    // SetUp has already loaded the particle file, so a cached lookup could still find it after the
    // search paths are emptied.
    FileUtils::sharedFileUtils()->purgeCachedEntries();
    DrawLines* bare = DrawLines::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getEmitter(), nullptr);
    scene->addChild(bare);
    begin(0, 0);
    move(10, 0);
    end(10, 0);
    // Lifting the finger keeps the stored points; a new touch is what clears them.
    EXPECT_EQ(bare->getPointCount(), 2);
    // Touches with no touch in them change nothing.
    bare->ccTouchesBegan(nullptr, nullptr);
    bare->ccTouchesMoved(nullptr, nullptr);
    bare->ccTouchesEnded(nullptr, nullptr);
    EXPECT_EQ(bare->getPointCount(), 2);
}

} // namespace
