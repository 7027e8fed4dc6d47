// Scroll views: container, offsets, touch claims and drags.
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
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
    stepFrames(1, 0);
    stepFrames(1, 0.075f);
    EXPECT_NEAR(view->getContentOffset().y, -600, 0.5);
    stepFrames(1, 0.075f);
    EXPECT_EQ(view->getContentOffset(), Point(0, -400));

    view->setBounceable(false);
    view->setContentOffset(Point(50, -900));
    EXPECT_EQ(view->getContentOffset(), Point(0, -800));
    view->setContentOffset(Point(0, 10));
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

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
    touches->injectTouchMoved(2, toView(Point(230, 250)));
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Point(0, -700)); // x ignored: vertical only
    touches->injectTouchEnded(2, toView(Point(230, 250)));
    EXPECT_FALSE(view->isDragging());

    view->setVisible(false);
    touches->injectTouchBegan(3, toView(Point(200, 150)));
    touches->injectTouchMoved(3, toView(Point(200, 250)));
    EXPECT_EQ(view->getContentOffset(), Point(0, -700));
    touches->injectTouchEnded(3, toView(Point(200, 250)));
}
