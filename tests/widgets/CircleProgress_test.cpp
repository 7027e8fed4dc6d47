// The round progress indicator (fill animation and its finish call, clicks, enabling, weak targets,
// a missing sheet) and the game's dressed control slider.
#include "widgets/CircleProgress.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "support/TouchCounter.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ControlSlider.h"
#include "widgets/WidgetTest.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::touchBegan;
using testsupport::touchEnded;

namespace {

class CircleProgressTest : public WidgetTest {
protected:
    CircleProgress* make() {
        CircleProgress* c =
            CircleProgress::create("goodsTip.png", "iconCopper.png", 0.5f, 100, "component.plist");
        // Creation fails without its pictures, and the null is handed on before anything is called
        // on it. The tests that expect a circle assert on it.
        if (!c) return nullptr;
        c->setPosition(Point(50, 50)); // the circle's centre on screen at (150, 100)
        holder->addChild(c);
        return c;
    }
};

TEST_F(CircleProgressTest, TheFillRunsToItsPercentageThenCallsTheFinishOnce) {
    CircleProgress* c = make();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getTimer()->getType(), kProgressTimerTypeRadial);
    EXPECT_EQ(c->getTimer()->getPercentage(), 0);
    EXPECT_EQ(c->getLabel()->getFontFillColor(), style()->getColorValue(26));
    c->setString("3/5");
    EXPECT_STREQ(c->getLabel()->getString(), "3/5");
    c->addFinshTgrGet(callfunc_selector(Receiver::onClick), receiver.get(), 0);
    c->runAction();
    // A frame of no length starts the action, so the time that follows is counted from zero. After
    // 0.2 s of the 0.5 s the fill stands at 0.2 / 0.5 = 40 percent.
    stepFrames(1, 0);
    stepFrames(2, 0.1f);
    EXPECT_NEAR(c->getTimer()->getPercentage(), 40, 1e-3);
    EXPECT_EQ(receiver->clicks, 0);
    // Brings the run to its full 0.5 s. The finish call comes with the end of the fill, and the
    // five further frames below must not bring another.
    stepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(c->getTimer()->getPercentage(), 100);
    EXPECT_EQ(receiver->clicks, 1);
    stepFrames(5, 0.1f);
    EXPECT_EQ(receiver->clicks, 1);

    // A new run starts over from where the pie stands, to the new target.
    c->updateFPercent(50);
    c->updateDuration(0.2f);
    c->runAction();
    stepFrames(1, 0);
    stepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(c->getTimer()->getPercentage(), 50);
    EXPECT_EQ(receiver->clicks, 2);
    c->setAfterClicking("iconCopper.png");
    EXPECT_EQ(c->getFill()->getContentSize(), Size(20, 20));
}

TEST_F(CircleProgressTest, RestylingTheLabelTakesTheGameFaceSizeAndColour) {
    CircleProgress* c = make();
    ASSERT_NE(c, nullptr);
    c->setLabDef(17, 41);
    EXPECT_EQ(c->getLabel()->getFontName(), "FZZhunYuan-M02S");
    EXPECT_FLOAT_EQ(c->getLabel()->getFontSize(), 17);
    EXPECT_EQ(c->getLabel()->getFontFillColor(), style()->getColorValue(41));
}

TEST_F(CircleProgressTest, AClickMustBeginAndEndInsideTheArea) {
    CircleProgress* c = make();
    // Before addClickCallBack there is nothing to hit, even at the very centre.
    touchBegan(1, Point(150, 100));
    touchEnded(1, Point(150, 100));
    EXPECT_TRUE(receiver->senders.empty()) << "no touch area yet";

    testsupport::TouchCounter* below = testsupport::TouchCounter::make(-250);
    // A counter at priority -250 stands behind the circle's -300, as lower numbers are asked
    // first. It would count the touch if the circle let it through.
    scene->addChild(below);
    c->addClickCallBack(callfuncO_selector(Receiver::onSender), receiver.get(), -300);
    ASSERT_NE(c->getTouchArea(), nullptr);
    EXPECT_EQ(c->getTouchArea()->getContentSize(), Size(60, 60));
    EXPECT_EQ(c->getTouchArea()->getOpacity(), 0);
    // The area is 60 by 60 round (150, 100), so it reaches 30 each way: an offset of 25 is inside
    // and the 40 used below is outside.
    testsupport::tap(2, Point(150 + 25, 100 - 25));
    EXPECT_EQ(receiver->senders, (std::vector<Object*>{c}));
    EXPECT_EQ(below->began, 0) << "registered ahead at its new priority, swallowing";
    // One touch starts inside and ends outside, the other the reverse. Neither counts, so the
    // total stays at one.
    touchBegan(3, Point(150, 100));
    touchEnded(3, Point(150 + 40, 100));
    touchBegan(4, Point(150 + 40, 100));
    touchEnded(4, Point(150, 100));
    EXPECT_EQ(receiver->senders.size(), 1u);

    // Disabling refuses new touches; one already taken still ends normally.
    touchBegan(5, Point(150, 100));
    // Comes between the beginning and the end of touch 5. Enabling is asked only when a touch
    // begins, so this one still reports its click.
    c->setEnable(false);
    touchEnded(5, Point(150, 100));
    EXPECT_EQ(receiver->senders.size(), 2u);
    testsupport::tap(6, Point(150, 100));
    EXPECT_EQ(receiver->senders.size(), 2u);

    c->setEnable(true);
    // Drops the last strong reference. The tap and the two direct calls below then have to find
    // the target gone and do nothing.
    receiver = nullptr; // held weakly: a gone target is not called
    testsupport::tap(7, Point(150, 100));
    c->callFuncBtn();
    c->callFuncByFinsh();
}

TEST_F(CircleProgressTest, NoCircleWithoutItsSheet) {
    EXPECT_EQ(CircleProgress::create("goodsTip.png", "", 1, 100, "missing.plist"), nullptr);
    EXPECT_EQ(CircleProgress::create("nope.png", "", 1, 100, "component.plist"), nullptr);
}

TEST_F(CircleProgressTest, TheGameSliderIsTheEngineSliderInTheSliderPictures) {
    // Two classes share the name ControlSlider, one in the engine namespace and one global. With
    // the using directive in force the plain name would be ambiguous, so each use is qualified.
    engine::ControlSlider* slider = ::ControlSlider::create();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getAnchorPoint(), Point(0.5f, 1));
    EXPECT_EQ(slider->getBackgroundSprite()->getContentSize(), Size(200, 20));
    EXPECT_EQ(slider->getThumbSprite()->getContentSize(), Size(30, 30));
    ::ControlSlider* owner = engine::create<::ControlSlider>(&::ControlSlider::init);
    owner->setContentSize(Size(300, 100));
    engine::ControlSlider* placed = owner->initslider();
    ASSERT_NE(placed, nullptr);
    // The middle of the owner's 300 by 100. The slider is placed for that owner but not added to
    // it, so adding it is left to the caller.
    EXPECT_EQ(placed->getPosition(), Point(150, 50));
    EXPECT_EQ(placed->getParent(), nullptr);
    EXPECT_EQ(owner->getChildrenCount(), 0u);
}

} // namespace
