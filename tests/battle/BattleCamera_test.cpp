// The battle camera: its limits and clamps, one- and two-finger touches through the real dispatcher, the
// fling, the double tap and the zoom on a point on the virtual clock.
#include "battle/view/BattleZoomController.h"
#include "battle/view/BattleZoomControllerScale.h"
#include "core/Global.h"
#include "core/base/Singleton.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/CoreTest.h"

#include <cmath>

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// The window is half the content's width and height. Scale 0.5 therefore fits the content exactly,
// and at scale 1 a node anchored at (0, 0) may stand anywhere in [-1024, 0] x [-768, 0]. Many
// expected numbers below follow from these two facts.
constexpr float kWinW = 1024;
constexpr float kWinH = 768;

// A window point as the dispatcher takes it (view coordinates, origin top-left).
Point view(float x, float y) {
    // With the flip a test can write its touches with y going up, as node positions have it:
    // view(500, 400) hands the dispatcher (500, 368), and the camera works with (500, 400) again.
    return Point(x, kWinH - y);
}

} // namespace

// Tests other than the anchored-layer one get their subject from camera() and then drive it on one
// of two paths: touches injected into the shared dispatcher after enableWithTouchPriority(), or
// direct calls such as beginScroll() and moveZoom(). Results are read back from the node's
// position and scale, and stepFrames() advances the clock for whatever takes time.
class BattleCameraTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The size has to be set before camera() runs: a new controller takes the window as it is
        // at that moment, and the clamps are measured against it.
        engine::Director::sharedDirector()->setDesignResolutionSize(kWinW, kWinH);
        scene = runEmptyScene();
    }
    // A plain node (anchor (0, 0)) of content 2048 x 1536 at (-500, -400) with its camera.
    BattleZoomController* camera(float minScale = 0.5f, float maxScale = 2.0f) {
        // The scene keeps the node as its child and the fixture holds a bare pointer, so the
        // pointer is good only while the scene lives.
        node = engine::Node::create();
        node->setContentSize(Size(2048, 1536));
        node->setPosition(Point(-500, -400));
        scene->addChild(node);
        // The fixture's own reference keeps the camera alive between steps. A test can drop it
        // early by assigning nullptr, as the zoom on a point does.
        controller = BattleZoomController::controllerWithNode(node);
        controller->setBoundingRect(Rect(0, 0, 2048, 1536));
        controller->setMinScale(minScale);
        controller->setMaxScale(maxScale);
        return controller.get();
    }
    engine::TouchDispatcher* touches() { return engine::TouchDispatcher::sharedDispatcher(); }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
    engine::RefPtr<BattleZoomController> controller;
};

TEST_F(BattleCameraTest, StartsWithItsTableOfValuesAndTheWindowOfTheMoment) {
    BattleZoomController* c = camera();
    EXPECT_EQ(c->getWindowRect(), Rect(0, 0, kWinW, kWinH));
    EXPECT_TRUE(c->getCenterOnPinch());
    EXPECT_TRUE(c->getPinchZoom());
    EXPECT_FLOAT_EQ(c->getZoomRate(), 0.002f);
    EXPECT_FLOAT_EQ(c->getSwipeSpeedFactor(), 400.0f);
    EXPECT_FLOAT_EQ(c->getScrollDuration(), 0.4f);
    EXPECT_FLOAT_EQ(c->getScrollDamping(), 0.4f);
    EXPECT_FLOAT_EQ(c->getPinchDamping(), 0.9f);
    EXPECT_FLOAT_EQ(c->getPinchDistanceThreshold(), 3.0f);
    EXPECT_FLOAT_EQ(c->getDoubleTapZoomDuration(), 0.2f);
    EXPECT_TRUE(c->getAnchorPending());
    EXPECT_EQ(c->getHistoryCount(), 0);
    // camera() writes its own limits, so a second controller on the same node is needed to see
    // what the factory leaves: a maximum of 1.0 where c has 2.0.
    engine::RefPtr<BattleZoomController> fresh(BattleZoomController::controllerWithNode(node));
    EXPECT_FLOAT_EQ(fresh->getMaxScale(), 1.0f);
    EXPECT_FLOAT_EQ(fresh->getMinScale(), 0.5f);
    EXPECT_EQ(fresh->getBoundingRect(), Rect(0, 0, 2048, 1536));
    // Without a node there is no camera: the factory answers null, which a caller has to check
    // for.
    EXPECT_EQ(BattleZoomController::controllerWithNode(nullptr), nullptr);
}

// The limit is the larger of the two ratios window / content. For 960 x 480 under a 960 x 640
// window the width gives 1 and the height 640 / 480 = 4/3. Taking the smaller one would leave a
// strip of the window uncovered.
TEST_F(BattleCameraTest, OptimalZoomOutLimitCoversTheWindowBothWays) {
    struct Case {
        Rect bound;
        Rect window;
        float limit;
    } cases[] = {
        {Rect(0, 0, 2048, 1536), Rect(0, 0, 1024, 768), 0.5f},
        {Rect(0, 0, 960, 480), Rect(0, 0, 960, 640), 4.0f / 3.0f},
        {Rect(0, 0, 1536, 1152), Rect(0, 0, 1024, 768), 2.0f / 3.0f},
        {Rect(0, 0, 0, 384), Rect(0, 0, 1024, 768), 2.0f}, // no width: that ratio counts as 1
        {Rect(0, 0, 0, 0), Rect(0, 0, 1024, 768), 1.0f},
    };
    BattleZoomController* c = camera();
    for (const Case& k : cases) {
        // One controller serves all rows, so both rects are replaced before the limit is read; a
        // leftover from the row before would change the ratio.
        c->setBoundingRect(k.bound);
        c->setWindowRect(k.window);
        EXPECT_FLOAT_EQ(c->getOptimalZoomOutLimit(), k.limit)
            << k.bound.size.width << "x" << k.bound.size.height;
    }
}

// The lower bound on an axis is window minus content, 1024 - 2048 = -1024 and 768 - 1536 = -768,
// and the upper bound is 0. The axes are clamped apart from each other: (20, -5000) stops at 0 in
// x and at -768 in y.
TEST_F(BattleCameraTest, MovePositionKeepsTheContentOverTheWindow) {
    struct Case {
        Point asked;
        Point placed;
    } cases[] = {
        {Point(50, 50), Point(0, 0)},
        {Point(-100, -200), Point(-100, -200)},
        {Point(-5000, -5000), Point(-1024, -768)}, // the top-right corner meets the window's
        {Point(20, -5000), Point(0, -768)},
        {Point(-1024, -768), Point(-1024, -768)},
    };
    camera();
    for (const Case& k : cases) {
        controller->mapMovePosition(k.asked);
        EXPECT_EQ(node->getPosition(), k.placed) << k.asked.x << "," << k.asked.y;
    }
}

// The rows with equal limits of 1.2 pin the scale from both sides: 0.1 is raised and 5.0 is
// lowered to the same value.
TEST_F(BattleCameraTest, ScaleToClampsTheScaleAndKeepsTheAnchorInPlace) {
    struct Case {
        float minScale, maxScale, asked, scale;
    } cases[] = {
        {0.5f, 1.0f, 2.0f, 1.0f}, {1.2f, 1.2f, 0.1f, 1.2f}, {1.2f, 1.2f, 5.0f, 1.2f},
        {0.5f, 2.0f, 0.2f, 0.5f}, {0.5f, 2.0f, 1.5f, 1.5f},
    };
    camera();
    for (const Case& k : cases) {
        // Scaling moves the node as well as resizing it, so each row starts again from the same
        // scale and place.
        node->setScale(1.0f);
        node->setPosition(Point(-500, -400));
        // The minimum is set first and may for a moment exceed the old maximum: the second row
        // sets 1.2 while the maximum is still 1.0. The pair only has to be in order once
        // mapScaleTo() runs.
        controller->setMinScale(k.minScale);
        controller->setMaxScale(k.maxScale);
        controller->mapScaleTo(k.asked, Point(0, 0));
        EXPECT_FLOAT_EQ(node->getScale(), k.scale) << k.asked;
    }
    // Around the middle: 1.0 -> 1.5 grows the content by 1024 x 768, half of it to each side.
    node->setScale(1.0f);
    // The last row left the limits at 0.5 and 2.0, so the 1.5 asked for next passes unclamped and
    // the place alone is under test.
    node->setPosition(Point(-500, -400));
    // The place is -500 - 512 = -1012 and -400 - 384 = -784. At scale 1.5 the allowed range is
    // [-2048, 0] x [-1536, 0], so no position clamp disguises the result.
    controller->mapScaleTo(1.5f, Point(0.5f, 0.5f));
    EXPECT_EQ(node->getPosition(), Point(-1012, -784));
    // The content's middle (1024, 768) was at the window's (524, 368) and stays there.
    EXPECT_EQ(node->convertToWorldSpace(Point(1024, 768)), Point(524, 368));
}

// Unlike the plain node of the fixture, this layer scales around its middle, which shifts the
// range of positions that cover the window as soon as the scale is not 1.
TEST_F(BattleCameraTest, BoundPosOfAnAnchoredLayerLeavesOnlyTheCoveringPlace) {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(Size(2048, 1536));
    scene->addChild(layer);
    engine::RefPtr<BattleZoomController> c(BattleZoomController::controllerWithNode(layer));
    // Scale 0.5: the content is as large as the window, so only one place covers it.
    layer->setScale(0.5f);
    // At scale 0.5 the layer's left edge lies 2048 x 0.5 x 0.5 = 512 to the right of its position,
    // and its bottom edge 384 above it. Only (-512, -384) puts the corner at the window's origin,
    // whatever was asked.
    EXPECT_EQ(c->boundPos(Point(300, -900)), Point(-512, -384));
    // Scale 1: the anchor (0.5, 0.5) adds nothing; the range is [-1024, 0] x [-768, 0].
    layer->setScale(1.0f);
    struct Case {
        Point asked, bound;
    } cases[] = {{Point(10, 10), Point(0, 0)},
                 {Point(-2000, -2000), Point(-1024, -768)},
                 {Point(-300, -200), Point(-300, -200)}};
    for (const Case& k : cases)
        EXPECT_EQ(c->boundPos(k.asked), k.bound);
    // boundPos() returns the clamped point; updatePosition() also places the layer there. Here x
    // runs into its lower bound and y into its upper one.
    c->updatePosition(Point(-2000, 50));
    EXPECT_EQ(layer->getPosition(), Point(-1024, 0));
}

// A single finger opens a scroll and its clock, yet leaves the map where it is. A lift stops that
// clock, and as these moves left no samples in the history, nothing is flung.
TEST_F(BattleCameraTest, OneFingerMovesNothingButKeepsTheScrollClock) {
    camera();
    controller->enableWithTouchPriority(-110, false);
    controller->enableWithTouchPriority(-50, true); // already registered: unchanged
    EXPECT_TRUE(touches()->isTargetedRegistered(controller.get()));
    touches()->injectTouchBegan(1, view(500, 400));
    EXPECT_TRUE(controller->isScrolling());
    // The gesture point is kept in the node's own space: (500, 400) minus the position (-500,
    // -400) at scale 1 is (1000, 800).
    EXPECT_EQ(controller->getGesturePoint(), Point(1000, 800));
    touches()->injectTouchMoved(1, view(510, 410)); // inside the still square
    // This move goes 200 points each way from the start, far outside the still square, and the
    // node still has to stay put.
    touches()->injectTouchMoved(1, view(700, 600));
    EXPECT_EQ(node->getPosition(), Point(-500, -400));
    stepFrames(3, 1.0f / 60);
    // The first pass only starts the timer's clock.
    EXPECT_NEAR(controller->getScrollTime(), 2.0f / 60, 1e-6);
    touches()->injectTouchEnded(1, view(700, 600));
    EXPECT_FALSE(controller->isScrolling());
    EXPECT_EQ(controller->getLiftCount(), 1);
    EXPECT_EQ(controller->getTouchCount(), 0u);
    // Two more frames after the lift must add nothing: the time stays at 2/60, which shows the
    // tick was stopped and not just hidden.
    stepFrames(2, 1.0f / 60);
    EXPECT_NEAR(controller->getScrollTime(), 2.0f / 60, 1e-6);
    EXPECT_EQ(controller->getScrollAction(), nullptr) << "no history, no fling";
    controller->disable();
    // Registration is read after a frame of zero length, which lets the dispatcher run once
    // without advancing the clocks.
    stepFrames(1, 0);
    EXPECT_FALSE(touches()->isTargetedRegistered(controller.get()));
}

// One move can pan and zoom together: the content point that lay under the old midpoint has to end
// under the new one, at the new scale.
TEST_F(BattleCameraTest, TwoFingersPanByTheirMidpointAndPinchAroundIt) {
    camera();
    controller->enableWithTouchPriority(-110, false);
    touches()->injectTouchBegan(1, view(400, 400));
    // The second finger ends the scroll begun by the first and starts a pinch: the distance is 600
    // - 400 = 200 and the midpoint (500, 400) is (1000, 800) in the node.
    touches()->injectTouchBegan(2, view(600, 400));
    EXPECT_FALSE(controller->isScrolling());
    EXPECT_FLOAT_EQ(controller->getPinchStartDistance(), 200);
    EXPECT_EQ(controller->getGesturePoint(), Point(1000, 800));
    // Both fingers move by 2 points apart: under the 3-point threshold, nothing.
    touches()->injectTouchMoved(2, view(602, 400));
    EXPECT_EQ(node->getPosition(), Point(-500, -400));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_TRUE(controller->getAnchorPending());
    // Finger 2 moves 58 further: the distance grows by 58, the midpoint by 29.
    touches()->injectTouchMoved(2, view(660, 400));
    EXPECT_FALSE(controller->getAnchorPending());
    // The gain is counted from the previous move, at distance 202, and not from the start at 200.
    // The small move was too short to zoom, but it still became the base for this one.
    EXPECT_NEAR(node->getScale(), 1.0 + 58.0 / 600, 1e-6);
    // The content point under the old midpoint (501, 400), (1001, 800), ends under the new one.
    const Point under = node->convertToWorldSpace(Point(1001, 800));
    // The new midpoint is (400 + 660) / 2 = 530. The tolerance of 0.01 allows for float rounding
    // in the scaled transform.
    EXPECT_NEAR(under.x, 530, 1e-2);
    EXPECT_NEAR(under.y, 400, 1e-2);
}

TEST_F(BattleCameraTest, WithPinchZoomOffTwoFingersOnlyPan) {
    camera();
    controller->setPinchZoom(false);
    controller->enableWithTouchPriority(-110, false);
    touches()->injectTouchBegan(1, view(400, 400));
    touches()->injectTouchBegan(2, view(600, 400));
    touches()->injectTouchMoved(2, view(660, 400));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    // The midpoint goes from 500 to 530, so the node follows by 30: -500 + 30 = -470. The distance
    // grew by 60 as well, which changes no scale here.
    EXPECT_EQ(node->getPosition(), Point(-470, -400));
    // A move past the clamp stops at x = 0.
    touches()->injectTouchMoved(1, view(2000, 400));
    // The midpoint jumps from 530 to (2000 + 660) / 2 = 1330. Unclamped that would put the node at
    // -470 + 800 = 330, which uncovers the window's left side.
    EXPECT_EQ(node->getPosition(), Point(0, -400));
}

// The pinch belongs to the first two fingers in order of touch. What a lift does depends on which
// finger goes: a later one leaves the pair alone, one of the pair hands over to the next finger,
// and a sole survivor turns the pinch into a scroll.
TEST_F(BattleCameraTest, LiftingFingersTurnsThePinchIntoAScrollOrKeepsTheFirstTwo) {
    camera();
    controller->enableWithTouchPriority(-110, false);
    touches()->injectTouchBegan(1, view(100, 100));
    touches()->injectTouchBegan(2, view(300, 100));
    touches()->injectTouchBegan(3, view(500, 100));
    EXPECT_EQ(controller->getTouchCount(), 3u);
    // The third finger is counted but does not take part: 200 is the distance between fingers 1
    // and 2.
    EXPECT_FLOAT_EQ(controller->getPinchStartDistance(), 200);
    // The third finger lifts: the first two keep their pinch, its anchor is taken again.
    touches()->injectTouchMoved(2, view(320, 100));
    EXPECT_FALSE(controller->getAnchorPending());
    touches()->injectTouchEnded(3, view(500, 100));
    EXPECT_EQ(controller->getTouchCount(), 2u);
    EXPECT_TRUE(controller->getAnchorPending());
    // Fingers 1 and 2 are 220 apart by now. The value stays at 200 because the third finger's lift
    // resets the anchor and not the start of the pinch.
    EXPECT_FLOAT_EQ(controller->getPinchStartDistance(), 200);
    // One of the two lifts: the other scrolls from where it is.
    const Point second = node->convertToNodeSpace(Point(320, 100));
    // The expected point was taken before this lift, with the scale and place the pinch left
    // behind, so it does not depend on what the lift itself does.
    touches()->injectTouchEnded(1, view(100, 100));
    EXPECT_EQ(controller->getTouchCount(), 1u);
    EXPECT_TRUE(controller->isScrolling());
    EXPECT_EQ(controller->getGesturePoint(), second);

    // Three fingers, the first lifts: the pinch starts again on the new first two.
    touches()->injectTouchEnded(2, view(320, 100));
    touches()->injectTouchBegan(4, view(100, 100));
    touches()->injectTouchBegan(5, view(200, 100));
    touches()->injectTouchBegan(6, view(600, 100));
    touches()->injectTouchEnded(4, view(100, 100));
    EXPECT_EQ(controller->getTouchCount(), 2u);
    // Fingers 5 and 6 are the pair now, 600 - 200 = 400 apart; the old pair, 4 and 5, was 100
    // apart.
    EXPECT_FLOAT_EQ(controller->getPinchStartDistance(), 400);
    EXPECT_FALSE(controller->isScrolling());
}

// The speed is distance over time from the newest sample back to where the walk stops, in a unit
// where 10 points in 0.1 s count as 1. In the "turn" row the walk must stop at (10, 0): going on
// to (0, 100) would bring in a y part.
TEST_F(BattleCameraTest, TheHistoricSpeedWalksBackWhileSamplesAreCloseAndStraight) {
    struct Sample {
        float t;
        Point p;
    };
    struct Case {
        const char* name;
        std::vector<Sample> samples;
        Point speed;
    } cases[] = {
        {"steady", {{0.0f, {0, 0}}, {0.1f, {10, 0}}, {0.2f, {20, 0}}, {0.3f, {30, 0}}}, Point(1, 0)},
        // A gap over 0.25 s ends the walk: only the newest step counts.
        {"gap", {{0.0f, {0, 0}}, {0.1f, {10, 0}}, {0.5f, {20, 0}}, {0.6f, {40, 0}}}, Point(2, 0)},
        {"one", {{0.0f, {5, 5}}}, Point(0, 0)},
        // From the fifth sample on, a turn of direction ends the walk.
        {"turn",
         {{0.0f, {0, 100}},
          {0.1f, {10, 0}},
          {0.2f, {20, 0}},
          {0.3f, {30, 0}},
          {0.4f, {40, 0}},
          {0.5f, {50, 0}}},
         Point(1, 0)},
    };
    camera();
    for (const Case& k : cases) {
        // beginScroll() empties the history. Otherwise the "one" row would still see the samples
        // of "gap" and find a speed.
        controller->beginScroll(Point());
        for (const Sample& s : k.samples)
            controller->addHistorySample(s.t, s.p);
        const Point v = controller->getHistoricSpeed();
        EXPECT_NEAR(v.x, k.speed.x, 1e-4) << k.name;
        EXPECT_NEAR(v.y, k.speed.y, 1e-4) << k.name;
    }
    // The deviation is half the distance between the two directions taken at length 1, so it runs
    // from 0 for the same way to 1 for opposite ways and the lengths 7 and 3 play no part. A right
    // angle gives sqrt(2) / 2. A zero vector stays zero, which leaves 1 / 2.
    EXPECT_NEAR(BattleZoomController::vectorsDeviation(Point(1, 0), Point(0, 1)), std::sqrt(2.0f) / 2, 1e-6);
    EXPECT_FLOAT_EQ(BattleZoomController::vectorsDeviation(Point(1, 0), Point(7, 0)), 0);
    EXPECT_FLOAT_EQ(BattleZoomController::vectorsDeviation(Point(1, 0), Point(-3, 0)), 1);
    EXPECT_FLOAT_EQ(BattleZoomController::vectorsDeviation(Point(0, 0), Point(0, 2)), 0.5f);
}

// endScroll() turns the history's speed into a target, clamps it and runs an action towards it. A
// fling needs at least four samples and enough speed.
TEST_F(BattleCameraTest, AFlingEasesOutToItsBoundedTargetInFourTenths) {
    camera();
    controller->beginScroll(Point());
    for (int i = 0; i < 4; ++i)
        controller->addHistorySample(0.1f * static_cast<float>(i), Point(10.0f * static_cast<float>(i), 0));
    controller->endScroll(Point());
    ASSERT_NE(controller->getScrollAction(), nullptr);
    // Speed (1, 0) x 400 x scale 1: target x = -100.
    stepFrames(1, 0.05f); // the first step starts the clock
    stepFrames(4, 0.05f);
    // Four steps after the clock's start make 0.2 s, half of the 0.4 s. The ease-out turns that
    // half into 0.5 to the power 1/3 = 0.794, so about 317 of the 400 points are already covered.
    EXPECT_NEAR(node->getPosition().x, -500 + 400 * std::pow(0.5, 1.0 / 3), 1e-2);
    stepFrames(5, 0.05f);
    EXPECT_EQ(node->getPosition(), Point(-100, -400));

    // Too slow (speed length 5 or less after the factor) or too few samples: no new fling.
    engine::Action* last = controller->getScrollAction();
    // Steps of 0.1 points in 0.1 s are a speed of 0.01, and 0.01 x 400 = 4 is not above 5.
    controller->beginScroll(Point());
    for (int i = 0; i < 4; ++i)
        controller->addHistorySample(0.1f * static_cast<float>(i), Point(0.1f * static_cast<float>(i), 0));
    controller->endScroll(Point());
    // Declining a fling leaves the old action recorded, so an unchanged pointer is the sign that
    // nothing new was started.
    EXPECT_EQ(controller->getScrollAction(), last);
    // The speed here is 10, plenty for a fling; it is the count of three samples that forbids it.
    controller->beginScroll(Point());
    for (int i = 0; i < 3; ++i)
        controller->addHistorySample(0.1f * static_cast<float>(i), Point(100.0f * static_cast<float>(i), 0));
    controller->endScroll(Point());
    EXPECT_EQ(controller->getScrollAction(), last);
    // Far past the edge: the target is clamped to the content.
    controller->beginScroll(Point());
    for (int i = 0; i < 4; ++i)
        controller->addHistorySample(0.1f * static_cast<float>(i), Point(0, -100.0f * static_cast<float>(i)));
    // The speed is -10 in y, so the raw target is -400 - 4000 = -4400, which the clamp raises to
    // -768. x has no speed and keeps the -100 of the first fling.
    controller->endScroll(Point());
    stepFrames(12, 0.05f);
    EXPECT_EQ(node->getPosition(), Point(-100, -768));
}

// These steps are called directly, without the dispatcher. Here a zoom is reckoned from the
// distance and scale that beginZoom() stored, at 0.002 x 0.9 = 0.0018 per point.
TEST_F(BattleCameraTest, ScrollAndPinchStepsThatNothingInTheBattleCalls) {
    camera();
    controller->beginScroll(Point(100, 100));
    controller->moveScroll(Point(200, 150));
    EXPECT_EQ(node->getPosition(), Point(-460, -380)); // (100, 50) x damping 0.4
    controller->endScroll(Point());

    controller->beginZoom(Point(400, 400), Point(600, 400));
    controller->moveZoom(Point(400, 400), Point(602, 400)); // under the threshold
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    controller->moveZoom(Point(400, 400), Point(700, 400));
    // The growth is 300 - 200 = 100, measured from beginZoom(); the skipped move to 202 did not
    // shift the base. The result is 1.18.
    EXPECT_NEAR(node->getScale(), 1.0 + 100 * 0.002 * 0.9, 1e-6);
    EXPECT_FLOAT_EQ(controller->getPreviousScale(), 1.0f);
    // The new scale is also published in the shared global state, while the controller remembers
    // the 1.0 it came from.
    EXPECT_NEAR(global()->getScaling(), 1.18, 1e-6);
    // The distance is now 3000, which asks for far more than the maximum, so the scale stops at
    // 2.0.
    controller->moveZoom(Point(0, 0), Point(3000, 0));
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
    // A new beginZoom() takes the current scale, 2.0, as its base. Without it the next move would
    // still be reckoned from 1.0 and a distance of 200.
    controller->beginZoom(Point(0, 0), Point(1000, 0));
    EXPECT_FLOAT_EQ(controller->getPinchStartScale(), 2.0f);
    controller->moveZoom(Point(0, 0), Point(400, 0)); // 2 - 600 x 0.0018 = 0.92
    EXPECT_NEAR(node->getScale(), 0.92, 1e-6);
    // 2 - 990 x 0.0018 = 0.218 lies under the minimum and is raised to 0.5.
    controller->moveZoom(Point(0, 0), Point(10, 0));
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    // A point that boundPos() returns unchanged is within the range, so the zoom steps also left
    // the node covering the window.
    EXPECT_EQ(controller->boundPos(node->getPosition()), node->getPosition());
}

// The middle scale is (0.5 + 2.0) / 2 = 1.25. A tap goes to the far limit, and 1.25 itself counts
// as above: it zooms out while 1.24 zooms in.
TEST_F(BattleCameraTest, ADoubleTapZoomsInBelowTheMiddleScaleAndOutAbove) {
    struct Case {
        float start, end;
    } cases[] = {{0.6f, 2.0f}, {1.24f, 2.0f}, {1.25f, 0.5f}, {1.9f, 0.5f}};
    camera();
    for (const Case& k : cases) {
        node->setScale(k.start);
        controller->handleDoubleTapAt(Point(512, 384));
        stepFrames(1, 0.05f);
        // After the step that starts the clock these make 0.1 s, half of the 0.2 s duration. A
        // scale that jumped straight to its end would fail the next two checks.
        stepFrames(2, 0.05f);
        EXPECT_GT(std::fabs(node->getScale() - k.start), 0.0f) << "under way at " << k.start;
        EXPECT_NE(node->getScale(), k.end);
        stepFrames(3, 0.05f);
        EXPECT_FLOAT_EQ(node->getScale(), k.end) << k.start;
        EXPECT_EQ(controller->boundPos(node->getPosition()), node->getPosition()) << k.start;
    }
}

// The action stays on the node and has to finish there even when the controller is released
// halfway, so it must not depend on the camera still being alive.
TEST_F(BattleCameraTest, AZoomOnAPointOutlivesItsControllerAndOnlyScales) {
    camera();
    auto* action = BattleZoomControllerScale::actionWithDurationDurationScaleControllerPoint(
        0.2f, 1.5f, controller.get(), Point(3, 4));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getPoint(), Point(3, 4));
    node->runAction(action);
    stepFrames(1, 0.05f);
    // Half-way is a fair moment to let go: the action has started its clock and still has its
    // whole 0.2 s to run.
    controller = nullptr;
    stepFrames(5, 0.05f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
}

TEST_F(BattleCameraTest, CentreOnAPointMovesThatPointToTheWindowMiddle) {
    camera();
    // The content point 300 left of the one at the window's middle goes to the middle.
    const Point middle = node->convertToNodeSpace(Point(512, 384));
    // The window's middle is (1012, 784) in the node, so x = 712 is sent to 512 and the node ends
    // at 512 - 712 = -200. That is inside the range, so the clamp does not interfere. y is
    // unchanged.
    controller->centerOnPoint(Point(middle.x - 300, middle.y), 0.3f, 2.0f);
    stepFrames(1, 0.1f);
    stepFrames(3, 0.1f);
    EXPECT_EQ(node->getPosition(), Point(-200, -400));
}

TEST_F(BattleCameraTest, ThePreviousLocationStandsInForAnUnsetOne) {
    engine::RefPtr<engine::Touch> touch(new engine::Touch());
    // A new object starts with one reference and the RefPtr adds its own; this gives the first one
    // back, so the touch goes with the RefPtr.
    touch->release();
    camera();
    // The first two calls leave (0, 0) as the previous location, which getPreLocation() reads as
    // unset. A touch that really came from that corner looks the same to it.
    touch->setTouchInfo(1, Point(0, 0), kWinH);
    touch->setTouchInfo(1, Point(40, 60), kWinH);
    // Previous view location (0, 0): the current location stands in.
    EXPECT_EQ(controller->getPreLocation(touch.get()), Point(40, kWinH - 60));
    touch->setTouchInfo(1, Point(50, 70), kWinH);
    // The same point now comes from the other branch: (40, 60) has become the true previous
    // location, while the current one is (50, 70).
    EXPECT_EQ(controller->getPreLocation(touch.get()), Point(40, kWinH - 60));
}
