// The game's scroll view (registration, swallowing, the long-press check) and the scrolling label.
#include "widgets/XScrollView.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "support/CoreTest.h"
#include "support/ScissorProbe.h"
#include "support/TouchCounter.h"
#include "support/Touches.h"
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
    std::vector<Point> moves;
    int ended = 0, cancelled = 0, cancelledWithoutTouch = 0;
    std::vector<Point> taps;
    void began(Object* info) {
        ++calls;
        auto* dict = static_cast<Dictionary*>(info);
        position = static_cast<PointValue*>(dict->objectForKey("position"))->getValue();
        EXPECT_STREQ(dict->valueForKey("flag")->getCString(), "0");
        dict->setObject(String::create(answer), "flag");
    }
    void moved(Object* touch) {
        ASSERT_NE(dynamic_cast<Touch*>(touch), nullptr);
        moves.push_back(static_cast<Touch*>(touch)->getLocation());
    }
    void end(Object* touch) {
        EXPECT_NE(dynamic_cast<Touch*>(touch), nullptr);
        ++ended;
    }
    void cancel(Object* touch) {
        ++cancelled;
        if (!touch) ++cancelledWithoutTouch;
    }
    void tapped(Object* info) {
        auto* dict = static_cast<Dictionary*>(info);
        taps.push_back(static_cast<PointValue*>(dict->objectForKey("position"))->getValue());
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
                      callfuncO_selector(Owner::end));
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
    EXPECT_EQ(owner->ended, 1); // the release of a taken press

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
// A view of the tall fixture listening with every callback; a press at screen (150, 160) lies at (50, 60)
// in the view.
struct Listened {
    XScrollView* view;
    RefPtr<Owner> owner;
};
const Point kPress(150, 160);
const Point kPressInView(50, 60);
} // namespace

class XScrollViewPressTest : public XScrollViewTest {
protected:
    Listened listened(const std::string& answer = "1") {
        XScrollView* view = tallView();
        scene->addChild(view);
        RefPtr<Owner> owner = RefPtr<Owner>::adopt(new Owner());
        owner->answer = answer;
        view->setCallBack(owner.get(), callfuncO_selector(Owner::began), callfuncO_selector(Owner::moved),
                          callfuncO_selector(Owner::end));
        view->setCancelCallBack(owner.get(), callfuncO_selector(Owner::cancel));
        view->setTapCallBack(owner.get(), callfuncO_selector(Owner::tapped));
        return {view, owner};
    }
};

namespace {
struct HoldCase {
    int frames; // of 0.1 s, held before the release
    const char* answer;
    int longPresses, taps, ended;
};
} // namespace

// The check counts from the first frame after the press (the scheduler's rule), so it fires on the
// sixth frame of 0.1 s: five frames are still a tap.
TEST_F(XScrollViewPressTest, AHoldPastTheTimeFiresOnceAndAShorterPressIsATap) {
    const HoldCase cases[] = {{0, "1", 0, 1, 0},  {3, "1", 0, 1, 0}, {5, "1", 0, 1, 0}, {6, "1", 1, 0, 1},
                              {30, "1", 1, 0, 1}, {6, "0", 1, 0, 0}, {30, "0", 1, 0, 0}};
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames, answer " << c.answer);
        Listened l = listened(c.answer);
        testsupport::touchBegan(1, kPress);
        for (int i = 0; i < c.frames; ++i) {
            stepFrames(1, 0.1f);
            // It fires while the finger is still down.
            if (i == 4) {
                EXPECT_EQ(l.owner->calls, 0);
            }
            if (i == 5) {
                EXPECT_EQ(l.owner->calls, 1);
            }
        }
        testsupport::touchEnded(1, kPress);
        stepFrames(10, 0.1f);
        EXPECT_EQ(l.owner->calls, c.longPresses);
        if (c.longPresses > 0) {
            EXPECT_EQ(l.owner->position, kPressInView);
        }
        ASSERT_EQ(static_cast<int>(l.owner->taps.size()), c.taps);
        if (c.taps > 0) {
            EXPECT_EQ(l.owner->taps[0], kPressInView);
        }
        EXPECT_EQ(l.owner->ended, c.ended);
        EXPECT_EQ(l.owner->cancelled, 0);
        EXPECT_EQ(l.view->getContentOffset(), Point(0, -400));
        l.view->removeFromParentAndCleanup(true);
    }
}

TEST_F(XScrollViewPressTest, EachPressTimesFromItsOwnStart) {
    Listened l = listened();
    l.view->openSchedule(); // a check left open before the press
    stepFrames(4, 0.1f);
    testsupport::touchBegan(1, kPress);
    stepFrames(5, 0.1f);
    EXPECT_EQ(l.owner->calls, 0);
    stepFrames(1, 0.1f);
    EXPECT_EQ(l.owner->calls, 1);
    testsupport::touchEnded(1, kPress);
    // A second press is timed afresh and a tap after a taken press is a tap again.
    testsupport::touchBegan(2, kPress);
    stepFrames(3, 0.1f);
    testsupport::touchEnded(2, kPress);
    EXPECT_EQ(l.owner->calls, 1);
    EXPECT_EQ(l.owner->taps.size(), 1u);
    EXPECT_FALSE(l.view->isBeenDownHandled());
}

namespace {
struct MoveCase {
    Point by;
    bool cancels;
    Point offset; // where the content is while the finger stays
};
} // namespace

TEST_F(XScrollViewPressTest, AMoveOfTheDragThresholdCancelsAndScrollsASmallerOneDoesNot) {
    const MoveCase cases[] = {
        {Point(0, 3), false, Point(0, -400)}, {Point(0, 6.5f), false, Point(0, -400)},
        {Point(4, 4), false, Point(0, -400)}, {Point(0, 7), true, Point(0, -393)},
        {Point(0, 40), true, Point(0, -360)}, {Point(0, -40), true, Point(0, -440)},
        {Point(5, 5), true, Point(0, -395)},  // 7.07 points on the diagonal
        {Point(40, 0), true, Point(0, -400)}, // across a vertical list: no scroll, still no press
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.by.x << "," << c.by.y);
        Listened l = listened();
        testsupport::touchBegan(1, kPress);
        stepFrames(2, 0.1f);
        testsupport::touchMoved(1, kPress + c.by);
        stepFrames(10, 0.1f);
        EXPECT_EQ(l.owner->calls, c.cancels ? 0 : 1);
        EXPECT_TRUE(l.owner->moves.empty()); // moves before the long press are the view's own
        EXPECT_EQ(l.view->getContentOffset(), c.offset);
        testsupport::touchEnded(1, kPress + c.by);
        EXPECT_TRUE(l.owner->taps.empty()); // a moved press is no tap, a long one neither
        EXPECT_EQ(l.owner->ended, c.cancels ? 0 : 1);
        l.view->removeFromParentAndCleanup(true);
    }
}

namespace {
struct TurnCase {
    const char* name;
    Point offset;
    bool animated;
    bool cancels;
};
} // namespace

TEST_F(XScrollViewPressTest, APageTurnDuringThePressCancelsIt) {
    for (const TurnCase& c : {TurnCase{"to the next page", Point(0, -200), false, true},
                              TurnCase{"animated", Point(0, -200), true, true},
                              TurnCase{"to where it is", Point(0, -400), false, false}}) {
        SCOPED_TRACE(c.name);
        Listened l = listened();
        testsupport::touchBegan(1, kPress);
        stepFrames(2, 0.1f);
        l.view->setContentOffset(c.offset, c.animated);
        stepFrames(10, 0.1f);
        EXPECT_EQ(l.view->getContentOffset(), c.offset);
        EXPECT_EQ(l.owner->calls, c.cancels ? 0 : 1);
        testsupport::touchEnded(1, kPress);
        EXPECT_TRUE(l.owner->taps.empty());
        l.view->removeFromParentAndCleanup(true);
    }
    // A turn before the press does not count against it.
    Listened l = listened();
    l.view->setContentOffset(Point(0, -200));
    testsupport::touchBegan(1, kPress);
    stepFrames(6, 0.1f);
    EXPECT_EQ(l.owner->calls, 1);
}

TEST_F(XScrollViewPressTest, ATakenPressMovesTheOwnerNotTheContentAndEndsOnce) {
    Listened l = listened();
    testsupport::touchBegan(1, kPress);
    stepFrames(6, 0.1f);
    ASSERT_TRUE(l.view->isBeenDownHandled());
    testsupport::touchMoved(1, Point(160, 250));
    testsupport::touchMoved(1, Point(400, 500)); // outside the view: still the owner's
    EXPECT_EQ(l.owner->moves, (std::vector<Point>{Point(160, 250), Point(400, 500)}));
    EXPECT_EQ(l.view->getContentOffset(), Point(0, -400));
    testsupport::touchEnded(1, Point(400, 500));
    stepFrames(20, 1.0f / 60); // no glide follows
    EXPECT_EQ(l.view->getContentOffset(), Point(0, -400));
    EXPECT_EQ(l.owner->ended, 1);
    EXPECT_TRUE(l.owner->taps.empty());
    EXPECT_EQ(l.view->getTouchCount(), 0u);
    // The view scrolls again at the next press.
    drag(2, 150, 180);
    EXPECT_EQ(l.view->getContentOffset(), Point(0, -370));
    EXPECT_EQ(l.owner->calls, 1);
}

TEST_F(XScrollViewPressTest, ACancelledOrRemovedTakenPressIsCancelledNotEnded) {
    Listened l = listened();
    testsupport::touchBegan(1, kPress);
    stepFrames(6, 0.1f);
    TouchDispatcher::sharedDispatcher()->injectTouchCancelled(1, toView(kPress));
    EXPECT_EQ(l.owner->cancelled, 1);
    EXPECT_EQ(l.owner->ended, 0);
    EXPECT_TRUE(l.owner->taps.empty());

    // Leaving the scene with a taken press cancels it; back on the scene the view takes touches again.
    testsupport::touchBegan(2, kPress);
    stepFrames(6, 0.1f);
    ASSERT_EQ(l.owner->calls, 2);
    RefPtr<XScrollView> keep(l.view);
    l.view->removeFromParentAndCleanup(false);
    EXPECT_EQ(l.owner->cancelled, 2);
    EXPECT_EQ(l.owner->cancelledWithoutTouch, 1);
    testsupport::touchEnded(2, kPress);
    EXPECT_EQ(l.owner->ended, 0);
    scene->addChild(l.view);
    drag(3, 150, 180);
    EXPECT_EQ(l.view->getContentOffset(), Point(0, -370));

    // A press that was not taken calls nothing when the view leaves, and no check fires later.
    testsupport::touchBegan(4, kPress);
    stepFrames(2, 0.1f);
    l.view->removeFromParentAndCleanup(false);
    scene->addChild(l.view);
    stepFrames(10, 0.1f);
    EXPECT_EQ(l.owner->calls, 2);
    EXPECT_EQ(l.owner->cancelled, 2);
}

TEST_F(XScrollViewPressTest, AViewWithoutALongPressNeverTimesAPress) {
    XScrollView* view = tallView();
    scene->addChild(view);
    RefPtr<Owner> owner = RefPtr<Owner>::adopt(new Owner());
    view->setTapCallBack(owner.get(), callfuncO_selector(Owner::tapped));
    testsupport::touchBegan(1, kPress);
    stepFrames(30, 0.1f);
    EXPECT_FALSE(view->isBeenDownHandled());
    testsupport::touchEnded(1, kPress);
    EXPECT_EQ(owner->taps, (std::vector<Point>{kPressInView}));
    drag(2, 150, 180); // and scrolls as it always did
    EXPECT_EQ(view->getContentOffset(), Point(0, -370));
    EXPECT_EQ(owner->taps.size(), 1u);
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
