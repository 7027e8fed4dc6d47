// The game's scroll view (registration, swallowing, the long-press check) and the scrolling label.
#include "widgets/XScrollView.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "support/CoreTest.h"
#include "support/ScissorProbe.h"
#include "support/TouchCounter.h"
#include "widgets/XScrollLabel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Owner : Object {
    int calls = 0;
    std::string answer = "0";
    Point position;
    void began(Object* info) {
        ++calls;
        auto* dict = static_cast<Dictionary*>(info);
        position = static_cast<PointValue*>(dict->objectForKey("position"))->getValue();
        EXPECT_STREQ(dict->valueForKey("flag")->getCString(), "0");
        dict->setObject(String::create(answer), "flag");
    }
    void other(Object*) { ADD_FAILURE() << "only the began callback is used"; }
};

class XScrollViewTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
    }
    XScrollView* tallView() {
        XScrollView* view = XScrollView::create();
        Layer* content = Layer::create();
        content->setContentSize(Size(200, 600));
        view->setContainer(content);
        view->setDirection(kScrollViewDirectionVertical);
        view->setPosition(Point(100, 100));
        view->setContentOffset(Point(0, -400));
        return view;
    }
    Point toView(const Point& screen) const {
        return Point(screen.x, Director::sharedDirector()->getWinSize().height - screen.y);
    }
    void drag(int id, float fromY, float toY) {
        TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
        touches->injectTouchBegan(id, toView(Point(200, fromY)));
        touches->injectTouchMoved(id, toView(Point(200, toY)));
        touches->injectTouchCancelled(id, toView(Point(200, toY)));
    }
    Scene* scene = nullptr;
};

} // namespace

TEST_F(XScrollViewTest, MadeWithTheDefaultsAndTwentyAheadOfThePanel) {
    XScrollView* view = XScrollView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(200, 200));
    EXPECT_FLOAT_EQ(view->getBeenDownTime(), 0.5f);
    EXPECT_EQ(view->getProiority(), -170);
    EXPECT_FALSE(view->isBeenDownHandled());
    scene->addChild(view);
    EXPECT_EQ(view->getTouchPriority(), -170);
}

TEST_F(XScrollViewTest, SwallowsTheTouchesItClaimsOnly) {
    XScrollView* view = tallView();
    scene->addChild(view);
    testsupport::TouchCounter* under = testsupport::TouchCounter::make(0);
    scene->addChild(under);
    drag(1, 150, 180);
    EXPECT_EQ(view->getContentOffset(), Point(0, -370));
    EXPECT_EQ(under->began, 0);
    drag(2, 50, 80); // below the view
    EXPECT_EQ(view->getContentOffset(), Point(0, -370));
    EXPECT_EQ(under->began, 1);
}

TEST_F(XScrollViewTest, ANewPriorityActsAtTheNextRegistrationOnly) {
    XScrollView* view = tallView();
    view->setProiority(-300); // before it is added: acts at once
    scene->addChild(view);
    testsupport::TouchCounter* ahead = testsupport::TouchCounter::make(-250);
    scene->addChild(ahead);
    drag(1, 150, 180);
    EXPECT_EQ(view->getContentOffset(), Point(0, -370));
    EXPECT_EQ(ahead->began, 0);

    view->setProiority(-200); // on screen: still served before the counter
    drag(2, 150, 180);
    EXPECT_EQ(view->getContentOffset(), Point(0, -340));
    EXPECT_EQ(ahead->began, 0);

    RefPtr<XScrollView> keep(view);
    view->removeFromParentAndCleanup(false);
    scene->addChild(view); // registers again, now behind the counter
    EXPECT_EQ(view->getTouchPriority(), -200);
    drag(3, 150, 180);
    EXPECT_EQ(view->getContentOffset(), Point(0, -340));
    EXPECT_EQ(ahead->began, 1);
}

TEST_F(XScrollViewTest, TheLongPressCheckCallsBeganOnceWithFlagAndLastPointEveryHalfSecond) {
    XScrollView* view = tallView();
    scene->addChild(view);
    RefPtr<Owner> owner = RefPtr<Owner>::adopt(new Owner());
    view->setCallBack(owner.get(), callfuncO_selector(Owner::began), callfuncO_selector(Owner::other),
                      callfuncO_selector(Owner::other));
    view->setViewOffset(Point(3, 4));
    EXPECT_EQ(view->getViewOffset(), Point(3, 4));
    TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, toView(Point(150, 160)));
    view->openSchedule();
    view->openSchedule(); // once
    stepFrames(1, 0.1f);  // the timer's first pass starts its clock
    stepFrames(4, 0.1f);
    EXPECT_EQ(owner->calls, 0);
    stepFrames(1, 0.1f);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(owner->position, Point(50, 60));
    EXPECT_FALSE(view->isBeenDownHandled());
    stepFrames(20, 0.1f);
    EXPECT_EQ(owner->calls, 1); // the check closed itself

    owner->answer = "1";
    view->setBeenDownTime(0.2f);
    view->openSchedule();
    stepFrames(4, 0.1f);
    EXPECT_EQ(owner->calls, 2);
    EXPECT_TRUE(view->isBeenDownHandled());
    TouchDispatcher::sharedDispatcher()->injectTouchEnded(1, toView(Point(150, 160)));

    view->openSchedule();
    view->closeSchedule();
    stepFrames(10, 0.1f);
    EXPECT_EQ(owner->calls, 2);
}

TEST_F(XScrollViewTest, TheLongPressCheckDropsACallToAGoneTargetAndWaitsWithoutOne) {
    XScrollView* view = tallView();
    scene->addChild(view);
    view->openSchedule();
    stepFrames(10, 0.1f); // no callback: nothing, and the check keeps running
    RefPtr<Owner> owner = RefPtr<Owner>::adopt(new Owner());
    view->setCallBack(owner.get(), callfuncO_selector(Owner::began), nullptr, nullptr);
    owner = nullptr;
    stepFrames(10, 0.1f);
    EXPECT_FALSE(view->isBeenDownHandled());
}

namespace {
struct BarsCase {
    const char* in;
    const char* out;
};
} // namespace

TEST_F(XScrollViewTest, EveryPairOfBarsBecomesOneCarriageReturn) {
    for (const BarsCase& c :
         {BarsCase{"a||b", "a\rb"}, BarsCase{"a|||b", "a\r|b"}, BarsCase{"||||", "\r\r"},
          BarsCase{"plain", "plain"}, BarsCase{"|", "|"}, BarsCase{"", ""}, BarsCase{"甲||乙", "甲\r乙"}}) {
        EXPECT_EQ(XScrollLabel::barsToReturns(c.in), c.out) << c.in;
        XScrollLabel* label = XScrollLabel::create(Size(300, 100), c.in);
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->getLabel()->getString(), c.out) << c.in;
    }
}

TEST_F(XScrollViewTest, TheScrollingLabelShowsShortTextAtTheTopOfItsWiderWindow) {
    XScrollLabel* label = XScrollLabel::create(Size(300, 200), "short");
    ASSERT_NE(label, nullptr);
    XScrollView* view = label->getScrollView();
    EXPECT_EQ(view->getViewSize(), Size(305, 200));
    EXPECT_EQ(view->getContainer(), label->getLabel());
    EXPECT_EQ(view->getDirection(), kScrollViewDirectionVertical);
    EXPECT_EQ(label->getLabel()->getDimensions(), Size(300, 0));
    auto topGap = [&] {
        LabelTTF* text = label->getLabel();
        return 200 - (view->getContentOffset().y + text->getContentSize().height);
    };
    EXPECT_FLOAT_EQ(topGap(), 0);

    label->updataText("x||y", 5, 20);
    EXPECT_STREQ(label->getLabel()->getString(), "x\ry");
    EXPECT_EQ(view->getContainer(), label->getLabel());
    EXPECT_FLOAT_EQ(topGap(), 0);

    label->setTextOffest(Point(0, -30));
    EXPECT_EQ(view->getContentOffset(), Point(0, -30));
    scene->addChild(label); // entering goes back to the top
    EXPECT_FLOAT_EQ(topGap(), 0);
}

TEST_F(XScrollViewTest, LongTextOpensAtItsStartAndTheLabelPassesItsPriorityOn) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line||";
    XScrollLabel* label = XScrollLabel::create(Size(300, 100), text);
    XScrollView* view = label->getScrollView();
    const float height = label->getLabel()->getContentSize().height;
    ASSERT_GT(height, 100);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 100 - height);
    label->setTouchsetProiority(-999);
    EXPECT_EQ(view->getProiority(), -999);
    label->setViewToWorldOffset(Point(1, 2));
    EXPECT_EQ(view->getViewOffset(), Point(1, 2));
}

TEST_F(XScrollViewTest, TheScrollingLabelsTextShowsOnlyThroughItsWindow) {
    std::vector<std::string> drawn;
    XScrollLabel* label = XScrollLabel::create(Size(300, 100), "a||b||c||d||e||f||g||h");
    label->setPosition(Point(40, 30));
    scene->addChild(label);
    label->getLabel()->addChild(ScissorProbe::create("text", drawn));
    XScrollView* view = label->getScrollView();
    const Point corner = view->convertToWorldSpace(Point(0, 0));
    stepFrames(1, 1.0f / 60);
    ASSERT_EQ(drawn.size(), 1u);
    char expected[64];
    std::snprintf(expected, sizeof expected, "text {%g,%g,305,100}", static_cast<double>(corner.x),
                  static_cast<double>(corner.y));
    EXPECT_EQ(drawn[0], expected);
    EXPECT_EQ(Scissor::depth(), 0u);
}
