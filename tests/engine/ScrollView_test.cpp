// Scroll views: container, offsets, touch claims and drags.
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Sets up a vertical view of 300 by 200 at (100, 100) over content 1000 high. The offset therefore
// runs from -800, where the content's top shows, to 0, where its bottom does, and touches between
// (100, 100) and (400, 300) fall inside the view.
class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        content = Layer::create();
        content->setContentSize(Size(300, 1000));
        view = ScrollView::create(Size(300, 200), content);
        view->setPosition(Point(100, 100));
        view->setDirection(kScrollViewDirectionVertical);
        scene->addChild(view);
    }
    // Touch injection takes view coordinates (y from the top).
    Point toView(const Point& screen) const {
        return Point(screen.x, Director::sharedDirector()->getWinSize().height - screen.y);
    }
    Scene* scene = nullptr;
    Layer* content = nullptr;
    ScrollView* view = nullptr;
};
} // namespace

// The smallest offset is the view size minus the content size: 300 - 300 = 0 across and 200 - 1000
// = -800 down. A view created without arguments gets a size of 200 by 200.
TEST_F(ScrollViewTest, TheContainerIsTheScrollableArea) {
    EXPECT_EQ(view->getViewSize(), Size(300, 200));
    EXPECT_EQ(view->getContainer(), content);
    EXPECT_EQ(view->getContentSize(), Size(300, 1000));
    EXPECT_EQ(view->minContainerOffset(), Point(0, -800));
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(ScrollView::create()->getViewSize(), Size(200, 200));
}

TEST_F(ScrollViewTest, OffsetsAtOnceOrAnimatedAndClampedWithoutBounce) {
    view->setContentOffset(Point(0, -800));
    EXPECT_EQ(view->getContentOffset(), Point(0, -800));
    view->setContentOffset(Point(0, -400), true);
    // The first step of an animated move only starts it, so a frame of zero length is spent on
    // that. The move then takes 0.15 seconds, and 0.075 is exactly half of it.
    stepFrames(1, 0);
    stepFrames(1, 0.075f);
    EXPECT_NEAR(view->getContentOffset().y, -600, 0.5);
    stepFrames(1, 0.075f);
    EXPECT_EQ(view->getContentOffset(), Point(0, -400));

    // Without bounce an offset out of range is clamped on each axis when it is set: x 50 becomes 0
    // because the content is no wider than the view.
    view->setBounceable(false);
    view->setContentOffset(Point(50, -900));
    EXPECT_EQ(view->getContentOffset(), Point(0, -800));
    view->setContentOffset(Point(0, 10));
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

// No frame is stepped in this test, so nothing can glide after a release and the offsets can be
// compared exactly.
TEST_F(ScrollViewTest, ClaimsTouchesInsideItsViewOnlyAndDragsAlongItsDirection) {
    view->setContentOffset(Point(0, -800));
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(50, 50))); // outside
    touches->injectTouchMoved(1, toView(Point(50, 150)));
    EXPECT_EQ(view->getContentOffset(), Point(0, -800));
    touches->injectTouchEnded(1, toView(Point(50, 150)));

    touches->injectTouchBegan(2, toView(Point(200, 150)));
    touches->injectTouchMoved(2, toView(Point(203, 153))); // under 7 points: no drag yet
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Point(0, -800));
    // Once the drag starts, the move counts from where the finger went down: 250 - 150 gives the
    // full 100, including the 3 points of the move that was held back.
    touches->injectTouchMoved(2, toView(Point(230, 250)));
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Point(0, -700)); // x ignored: vertical only
    touches->injectTouchEnded(2, toView(Point(230, 250)));
    EXPECT_FALSE(view->isDragging());

    // A hidden view claims no touch, even one that begins inside its area.
    view->setVisible(false);
    touches->injectTouchBegan(3, toView(Point(200, 150)));
    touches->injectTouchMoved(3, toView(Point(200, 250)));
    EXPECT_EQ(view->getContentOffset(), Point(0, -700));
    touches->injectTouchEnded(3, toView(Point(200, 250)));
}

namespace {
// Keeps the y offset seen at each notification as well as the count, so a test can check that the
// last call already reports the final position.
struct ScrollRecorder : ScrollViewDelegate {
    int scrolls = 0;
    std::vector<float> offsets;
    void scrollViewDidScroll(ScrollView* v) override {
        ++scrolls;
        offsets.push_back(v->getContentOffset().y);
    }
    void scrollViewDidZoom(ScrollView*) override {}
};
} // namespace

TEST_F(ScrollViewTest, TheDelegateHearsPlainSetsDragStepsAndEveryFrameOfAnAnimatedMove) {
    ScrollRecorder rec;
    view->setDelegate(&rec);
    view->setContentOffset(Point(0, -800));
    EXPECT_EQ(rec.scrolls, 1);
    view->setContentOffset(Point(0, -500), true);
    EXPECT_EQ(rec.scrolls, 1); // nothing moved yet
    // Twelve frames of 0.025 make 0.3 seconds, enough for the starting frame and the whole move.
    stepFrames(12, 0.025f);
    EXPECT_EQ(view->getContentOffset(), Point(0, -500));
    ASSERT_GE(rec.offsets.size(), 3u);
    EXPECT_FLOAT_EQ(rec.offsets.back(), -500);
    const int afterAnimation = rec.scrolls;
    stepFrames(5, 0.025f);
    EXPECT_EQ(rec.scrolls, afterAnimation); // the watch ends with the move

    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(200, 150)));
    touches->injectTouchMoved(1, toView(Point(200, 160)));
    EXPECT_EQ(rec.scrolls, afterAnimation + 1);
    touches->injectTouchCancelled(1, toView(Point(200, 160)));
    // The recorder lives on the stack, so it has to be detached before the test returns. The plain
    // set that follows would otherwise have been reported.
    view->setDelegate(nullptr);
    view->setContentOffset(Point(0, -800));
    EXPECT_EQ(rec.scrolls, afterAnimation + 1);
}

// Touch points are kept relative to the view. While one finger is held, a second neither joins nor
// replaces it, and its end must not remove the first.
TEST_F(ScrollViewTest, KeepsItsTouchesAndTheLastTouchPointUntilTheyEndOrAreCleared) {
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    EXPECT_EQ(view->getTouchCount(), 0u);
    touches->injectTouchBegan(1, toView(Point(200, 150)));
    EXPECT_EQ(view->getTouchCount(), 1u);
    EXPECT_EQ(view->getTouchPoint(), Point(100, 50));      // the view sits at (100, 100)
    touches->injectTouchBegan(2, toView(Point(210, 160))); // one finger at a time
    EXPECT_EQ(view->getTouchCount(), 1u);
    touches->injectTouchMoved(1, toView(Point(200, 180)));
    EXPECT_EQ(view->getTouchPoint(), Point(100, 80));
    touches->injectTouchEnded(2, toView(Point(210, 160)));
    EXPECT_EQ(view->getTouchCount(), 1u);
    touches->injectTouchEnded(1, toView(Point(200, 180)));
    EXPECT_EQ(view->getTouchCount(), 0u);

    // A cleared list takes the next finger even though the first never ended.
    touches->injectTouchBegan(3, toView(Point(200, 150)));
    view->clearTouches();
    EXPECT_EQ(view->getTouchCount(), 0u);
    touches->injectTouchBegan(4, toView(Point(220, 150)));
    EXPECT_EQ(view->getTouchCount(), 1u);
    EXPECT_EQ(view->getTouchPoint(), Point(120, 50));
    touches->injectTouchEnded(4, toView(Point(220, 150)));
    touches->injectTouchEnded(3, toView(Point(200, 150)));
}

namespace {
// One drag of two moves, and the glide after it. The glide's first step repeats lastMove in full
// and each later one is 0.95 times the step before. It stops after a step when the next would be
// shorter than 1 point: from 10, step 45 is about 1.05 and step 46 would be 0.99. In the row ten,
// the release is at -780 and the 45 steps add 180.1119, which gives -599.8881.
struct GlideCase {
    const char* label;
    float start;     // offset before the drag
    float firstMove; // starts the drag (at least 7 points)
    float lastMove;  // the move the glide goes on with
    int glideSteps;  // frames that move the container after the first (which only starts the timer)
    float rest;      // offset when the glide stops
    float relaxed;   // offset after the relaxation
};

class ScrollViewGlideTest : public ScrollViewTest, public ::testing::WithParamInterface<GlideCase> {};
} // namespace

TEST_P(ScrollViewGlideTest, GlidesByNinetyFivePercentPerFrameThenRelaxesIntoRange) {
    const GlideCase& c = GetParam();
    view->setContentOffset(Point(0, c.start));
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    const float y0 = 150;
    touches->injectTouchBegan(1, toView(Point(200, y0)));
    touches->injectTouchMoved(1, toView(Point(200, y0 + c.firstMove)));
    touches->injectTouchMoved(1, toView(Point(200, y0 + c.firstMove + c.lastMove)));
    const float released = c.start + c.firstMove + c.lastMove;
    EXPECT_FLOAT_EQ(view->getContentOffset().y, released);
    touches->injectTouchEnded(1, toView(Point(200, y0 + c.firstMove + c.lastMove)));

    // The frame after the release starts the timer and must not move the content.
    stepFrames(1, 1 / 60.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, released) << c.label;
    stepFrames(1, 1 / 60.0f);
    EXPECT_NEAR(view->getContentOffset().y, released + c.lastMove, 1e-3) << c.label;
    // One step has been made by now. This goes on to one step before the end and checks that the
    // glide has not stopped yet, which catches a glide that is too short as well as one too long.
    // With a single glide step there is nothing to run here, and the frame below checks that no
    // second step follows.
    if (c.glideSteps > 1) {
        stepFrames(c.glideSteps - 2, 1 / 60.0f);
        EXPECT_GT(std::fabs(view->getContentOffset().y - c.rest), 0.5f) << c.label;
    }
    stepFrames(1, 1 / 60.0f);
    EXPECT_NEAR(view->getContentOffset().y, c.rest, 1e-2) << c.label;
    // Half a second covers the relaxation. A glide that ends in range stays where it is; one that
    // ran past the range, which gliding may do, comes back to the nearest limit, so 170.1119 goes
    // to 0 and -960.1119 to -800.
    stepFrames(30, 1 / 60.0f);
    EXPECT_NEAR(view->getContentOffset().y, c.relaxed, 1e-2) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Glides, ScrollViewGlideTest,
                         ::testing::Values(GlideCase{"ten", -800, 10, 10, 45, -599.8881f, -599.8881f},
                                           GlideCase{"slow", -800, 7, 1.5f, 8, -781.4026f, -781.4026f},
                                           GlideCase{"crawl", -800, 7.5f, 0.5f, 1, -791.5f, -791.5f},
                                           GlideCase{"down", -100, -10, -10, 45, -300.1119f, -300.1119f},
                                           GlideCase{"past the top", -30, 10, 10, 45, 170.1119f, 0},
                                           GlideCase{"past the bottom", -760, -10, -10, 45, -960.1119f,
                                                     -800}),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces in test names, so they become
                             // underscores. The labels must stay different from each other, as
                             // they are the names.
                             std::string name = info.param.label;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST_F(ScrollViewTest, TheRelaxationTakesAFifteenthOfASecondAfterItsFirstFrame) {
    view->setContentOffset(Point(0, 60)); // above the top
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(200, 150)));
    touches->injectTouchEnded(1, toView(Point(200, 150))); // no drag: relaxes at once
    stepFrames(1, 0.05f);                                  // the move's first step only starts it
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 60);
    stepFrames(1, 0.05f);
    EXPECT_NEAR(view->getContentOffset().y, 40, 1e-3);
    stepFrames(1, 0.05f);
    EXPECT_NEAR(view->getContentOffset().y, 20, 1e-3);
    stepFrames(1, 0.05f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
}

TEST_F(ScrollViewTest, StoppingTheViewsTimersAndTheContainersActionsStopsAGlideWhereItIs) {
    view->setContentOffset(Point(0, -800));
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(200, 150)));
    touches->injectTouchMoved(1, toView(Point(200, 160)));
    touches->injectTouchMoved(1, toView(Point(200, 170)));
    touches->injectTouchEnded(1, toView(Point(200, 170)));
    // One frame to start and three steps of 10, 9.5 and 9.025 leave the content well past the
    // release offset of -780 with the glide still under way, so the stop below has something to
    // stop.
    stepFrames(4, 1 / 60.0f);
    const float now = view->getContentOffset().y;
    EXPECT_GT(now, -780);
    // The glide is driven by the view's timer, while moves that ease the content run as actions on
    // the container, so a complete stop takes both calls.
    view->unscheduleAllSelectors();
    view->getContainer()->stopAllActions();
    stepFrames(20, 1 / 60.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, now);
}

// The offset is read after the new finger goes down and must hold while the finger rests there.
// The view would otherwise keep gliding, as only two steps have been made and the next would still
// be about 9 points.
TEST_F(ScrollViewTest, ANewFingerCatchesAGlidingView) {
    view->setContentOffset(Point(0, -800));
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, toView(Point(200, 150)));
    touches->injectTouchMoved(1, toView(Point(200, 160)));
    touches->injectTouchMoved(1, toView(Point(200, 170)));
    touches->injectTouchEnded(1, toView(Point(200, 170)));
    stepFrames(3, 1 / 60.0f);
    touches->injectTouchBegan(2, toView(Point(200, 150)));
    const float caught = view->getContentOffset().y;
    stepFrames(10, 1 / 60.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, caught);
    touches->injectTouchEnded(2, toView(Point(200, 150)));
}
