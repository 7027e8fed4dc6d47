// The swipe layer: the four directions in the drawing convention, taps, ambiguous swipes and diagonals.
#include "ui/SimpleGesture.h"

#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// The tests send touch sets through the shared dispatcher to a gesture layer in a running scene
// and read the result once the touch has ended. A begin resets the state, moves settle the
// direction or make it ambiguous, and the result stays readable until the next begin.
class SimpleGestureTest : public EngineTest {};

TEST_F(SimpleGestureTest, SwipesAreSortedByTheirMainDirection) {
    Scene* scene = runEmptyScene();
    SimpleGesture* gesture = SimpleGesture::create();
    scene->addChild(gesture);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    struct Case {
        const char* name;
        std::vector<Point> path; // view points (origin top-left): begin, moves..., end at the last
        int result;
    };
    // View points grow downwards as the drawing convention does, so screen "down" is a larger view y.
    const Case cases[] = {
        {"right", {{100, 100}, {140, 110}}, SimpleGesture::kRight},
        {"left", {{100, 100}, {60, 90}}, SimpleGesture::kLeft},
        {"down the screen", {{100, 100}, {105, 160}}, SimpleGesture::kDown},
        {"up the screen", {{100, 100}, {95, 40}}, SimpleGesture::kUp},
        {"diagonal counts as vertical", {{100, 100}, {130, 130}}, SimpleGesture::kDown},
        {"tap", {{100, 100}}, SimpleGesture::kNone},
        {"right then back left", {{100, 100}, {140, 100}, {60, 100}}, SimpleGesture::kNone},
        {"right then further right", {{100, 100}, {120, 100}, {160, 105}}, SimpleGesture::kRight},
        {"a last move back to the start", {{100, 100}, {100, 100}}, SimpleGesture::kDown},
    };
    // One gesture layer serves all cases, so a result left over from the case before would show up
    // here.
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        touches->injectTouchesBegan({{id, c.path.front()}});
        // The first point was sent as the begin, so a path of one point sends no move. The end
        // repeats the last point.
        for (std::size_t i = 1; i < c.path.size(); ++i)
            touches->injectTouchesMoved({{id, c.path[i]}});
        touches->injectTouchesEnded({{id, c.path.back()}});
        EXPECT_EQ(gesture->getResult(), c.result);
    }
}

TEST_F(SimpleGestureTest, ABeginClearsTheLastResult) {
    Scene* scene = runEmptyScene();
    SimpleGesture* gesture = SimpleGesture::create();
    scene->addChild(gesture);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchesBegan({{1, {0, 0}}});
    touches->injectTouchesMoved({{1, {50, 0}}});
    touches->injectTouchesEnded({{1, {50, 0}}});
    ASSERT_EQ(gesture->getResult(), SimpleGesture::kRight);
    touches->injectTouchesBegan({{2, {0, 0}}});
    // The old kRight is cleared by the begin itself, before any move arrives.
    EXPECT_EQ(gesture->getResult(), SimpleGesture::kNone);
    EXPECT_TRUE(gesture->isTap());
    touches->injectTouchesMoved({{2, {0, 50}}});
    EXPECT_FALSE(gesture->isTap());
    // The first move went down and this one goes mainly left, 80 across, so the two directions
    // disagree and the swipe ends as kNone.
    touches->injectTouchesMoved({{2, {-80, 50}}});
    EXPECT_TRUE(gesture->isAmbiguous());
    touches->injectTouchesEnded({{2, {-80, 50}}});
    EXPECT_EQ(gesture->getResult(), SimpleGesture::kNone);
    // Bad input: no touches at all.
    gesture->ccTouchesBegan(nullptr, nullptr);
    gesture->ccTouchesMoved(nullptr, nullptr);
    gesture->ccTouchesEnded(nullptr, nullptr);
    // The result is still kNone, as the ambiguous swipe left it.
    EXPECT_EQ(gesture->getResult(), SimpleGesture::kNone);
}

} // namespace
