// The link label: its text, size and underline, and taps that call its target only when they end on it.
#include "widgets/xLineLabel.h"

#include "core/Global.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/TouchCounter.h"
#include "ui/base/SystemStyle.h"
#include "widgets/WidgetTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Builds links whose clicks are counted by the base fixture's receiver. A link is anchored at the
// left middle of its text, so the tests aim at y = 0 and measure x from the text's left end.
class xLineLabelTest : public WidgetTest {
protected:
    // Text and callback are set by separate calls, which lets other tests leave out the callback
    // or pass a target of their own.
    xLineLabel* link(const std::string& text, bool underline) {
        xLineLabel* l = xLineLabel::create();
        l->setStr(text, underline);
        l->setClickFun(receiver.get(), callfunc_selector(Receiver::onClick));
        holder->addChild(l);
        return l;
    }
};

} // namespace

TEST_F(xLineLabelTest, TheLinkTakesItsTextsSizeAndStyle) {
    xLineLabel* l = link("server list", false);
    LabelTTF* label = l->getLabel();
    // The variable already hides the function of the same name within its own initialiser, so the
    // leading :: is needed to reach the function.
    SystemStyle* style = ::style();
    EXPECT_EQ(label->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(label->getPosition(), Point(0, 0));
    EXPECT_FLOAT_EQ(label->getFontSize(), static_cast<float>(style->getFontSize15()));
    EXPECT_EQ(l->getContentSize(), label->getContentSize());
    EXPECT_GT(l->getContentSize().width, 0);
    EXPECT_EQ(l->getUnderLine(), nullptr);
    // The link is served 24 steps ahead of -150, at -174.
    EXPECT_EQ(l->getTouchPriority(), -150 - 24);
}

TEST_F(xLineLabelTest, TheUnderlineIsALineOfColour28UnderTheText) {
    xLineLabel* l = link("privacy terms", true);
    Sprite* line = l->getUnderLine();
    ASSERT_NE(line, nullptr);
    const Rect box = l->getLabel()->boundingBox();
    EXPECT_EQ(line->getAnchorPoint(), Point(0, 0));
    EXPECT_FLOAT_EQ(line->getPosition().x, box.origin.x + 2.5f);
    EXPECT_FLOAT_EQ(line->getPosition().y, box.origin.y + 1);
    // The line takes the width of the text cut down to whole points and is 2 high.
    EXPECT_EQ(line->getContentSize(), Size(std::floor(box.size.width), 2));
    unsigned char rgba[4] = {};
    // Reads the texture itself, so the colour must be in the line's pixels and not come from a
    // tint on the sprite.
    ASSERT_TRUE(line->getTexture()->getPixel(0, 0, rgba));
    const Color3B colour = style()->getColorValue(28);
    EXPECT_EQ(rgba[0], colour.r);
    EXPECT_EQ(rgba[1], colour.g);
    EXPECT_EQ(rgba[2], colour.b);
    EXPECT_EQ(rgba[3], 255);
}

TEST_F(xLineLabelTest, ATapCallsOnlyWhenItEndsOnTheText) {
    xLineLabel* l = link("server list", false);
    const Size size = l->getContentSize();
    const Point on = at(size.width / 2, 0);
    testsupport::tap(1, on);
    EXPECT_EQ(receiver->clicks, 1);
    EXPECT_FALSE(l->isPressed());

    testsupport::touchBegan(2, on);
    EXPECT_TRUE(l->isPressed());
    // The finger lifts 40 to the right of the text. The press ends there, but the click count
    // stays at 1.
    testsupport::touchEnded(2, at(size.width + 40, 0));
    EXPECT_EQ(receiver->clicks, 1) << "ended off the text";
    EXPECT_FALSE(l->isPressed());

    testsupport::tap(3, at(size.width + 40, 0));
    EXPECT_EQ(receiver->clicks, 1) << "began off the text";

    // The touch is sent by hand because it must end in a cancel, which clears the pressed state
    // without a click.
    TouchDispatcher::sharedDispatcher()->injectTouchBegan(4, testsupport::toView(on));
    TouchDispatcher::sharedDispatcher()->injectTouchCancelled(4, testsupport::toView(on));
    EXPECT_EQ(receiver->clicks, 1) << "a cancelled touch calls nothing";
    EXPECT_FALSE(l->isPressed());
}

TEST_F(xLineLabelTest, WithoutACallbackOrTextNothingIsCalled) {
    xLineLabel* silent = xLineLabel::create();
    silent->setStr("no callback", false);
    holder->addChild(silent);
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    testsupport::tap(1, at(10, 0));
    // The counter sits behind the link, so its zero shows that a link without a callback still
    // swallows a touch on its text.
    EXPECT_EQ(below->began, 0) << "the link takes the touch";
    // Left in place, this link could take the next tap too, and the counter would no longer show
    // that the empty link let it pass.
    silent->removeFromParentAndCleanup(true);

    xLineLabel* empty = link("", true);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    // The underline sprite is made even for an empty text, with a width of 0.
    ASSERT_NE(empty->getUnderLine(), nullptr);
    EXPECT_EQ(empty->getUnderLine()->getContentSize().width, 0);
    testsupport::tap(2, at(0, 0));
    EXPECT_EQ(receiver->clicks, 0);
    EXPECT_EQ(below->began, 1) << "an empty link is hit nowhere";
}

TEST_F(xLineLabelTest, ATapOnALinkWhoseTargetIsGoneIsDropped) {
    xLineLabel* l = xLineLabel::create();
    l->setStr("gone", false);
    {
        RefPtr<Receiver> gone = RefPtr<Receiver>::adopt(new Receiver());
        l->setClickFun(gone.get(), callfunc_selector(Receiver::onClick));
    }
    holder->addChild(l);
    // The tap must run through without calling the destroyed receiver, and the link must still
    // leave its pressed state.
    testsupport::tap(1, at(5, 0));
    EXPECT_FALSE(l->isPressed());
}
