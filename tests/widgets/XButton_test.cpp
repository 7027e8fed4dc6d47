// The text button: pictures, sizes and label by style and platform, the press and click feedback, the
// single press across fingers, the press rectangle, cancelled touches, enabling, widths, priorities, the
// guide hook and the click sound, and a button without its sheet.
#include "widgets/XButton.h"

#include "core/base/GameEventListener.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/StateTest.h"
#include "widgets/WidgetTest.h"
#include "widgets/XScale9Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testsupport::tap;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

// The width the label metrics give an ASCII text: half the font size per character, rounded up.
float asciiWidth(const std::string& text, int fontSize) {
    // "OK" at size 26 gives 2 x 26 x 0.5 = 26, and "Hello" at size 21 gives 52.5, rounded up to
    // 53.
    return std::ceil(text.size() * fontSize * 0.5f);
}

class XButtonTest : public WidgetTest {
protected:
    // Makes a button whose clicks go to the fixture's receiver and puts it in the holder at once,
    // so it is live for touches. A test that must change the button before it enters the scene
    // calls create itself. A font size of 0 asks for the default.
    XButton* make(const std::string& text, int style = 1, int minWidth = 50, int fontSize = 0) {
        XButton* b = XButton::create(text, receiver.get(), callfunc_selector(Receiver::onClick), 0, minWidth,
                                     49, style, fontSize);
        holder->addChild(b);
        return b;
    }
    // Finds the name by comparing frame pointers with the cache, so it works only while the
    // sheet's frames are still the cached ones. With no match it gives an empty string.
    static std::string frameName(XScale9Sprite* bg) {
        SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
        for (const char* name : {"buttonUp.png", "buttonOver.png", "buttonDisable.png", "buttonUp2.png",
                                 "buttonOver2.png", "buttonDisable2.png", "buttonOver4.png",
                                 "btnbg2UnSelect.png", "btnbg2Select.png", "btnbg2Disable.png"})
            if (cache->spriteFrameByName(name) == bg->getSpriteFrame()) return name;
        return "";
    }
    // Which backgrounds show: normal, selected, disabled. A shown one is the only one in the button's
    // tree, under the label; a hidden one is out of it (the visit would touch it for nothing).
    static std::string shown(XButton* b) {
        // A resting button gives "N--", a pressed one "-S-" and a disabled one "--D". When the
        // tree disagrees with the flags a note is appended, so a plain comparison with "N--" fails
        // and tells why.
        std::string s;
        s += b->getNormalBg()->isVisible() ? 'N' : '-';
        s += b->getSelectedBg()->isVisible() ? 'S' : '-';
        s += b->getDisabledBg()->isVisible() ? 'D' : '-';
        for (XScale9Sprite* bg : {b->getNormalBg(), b->getSelectedBg(), b->getDisabledBg()}) {
            // Visible and attached must be equal: a shown background outside the button and a
            // hidden one still inside it are both reported.
            if (bg->isVisible() != (bg->getParent() == b)) return s + " (tree differs)";
            if (bg->isVisible() && bg->getZOrder() >= b->getButtonText()->getZOrder())
                return s + " (over the label)";
        }
        return s;
    }
    // The screen point at the middle of the button's box (its parent is the holder).
    static Point centreOf(XButton* b) {
        const Rect box = b->boundingBox();
        return at(box.getMidX(), box.getMidY());
    }
};

// The margin is added on both sides of the text, the height is fixed by the style, and the lift is
// how far the label's middle stands above the button's.
struct StyleCase {
    int style;
    const char* text;
    int minWidth;
    const char* normal;
    const char* selected;
    const char* disabled;
    float height;
    float margin;
    float lift;
    DEFCOLOR colorId;
};

TEST_F(XButtonTest, EachStyleTakesItsPicturesSizesAndLabelOnAndroid) {
    // Style 1 with "OK" is 26 + 2 x 45 = 116 wide, more than the 50 asked for. Style 3 with "Go"
    // needs 26 + 80 = 106 and so keeps its 200. Style 4 without text is 40, its two margins. Style
    // 7 looks like style 1.
    const StyleCase cases[] = {
        {1, "OK", 50, "buttonUp.png", "buttonOver.png", "buttonDisable.png", 63, 45, 2, 1024},
        {2, "Start", 50, "btnbg2UnSelect.png", "btnbg2Select.png", "btnbg2Disable.png", 49, 40, 2, 1024},
        {3, "Go", 200, "buttonUp2.png", "buttonOver2.png", "buttonDisable2.png", 47, 40, 2, 1025},
        {4, "", 10, "buttonOver4.png", "buttonOver4.png", "buttonOver4.png", 56, 20, 0, 1024},
        {7, "Buy", 50, "buttonUp.png", "buttonOver.png", "buttonDisable.png", 63, 45, 2, 1024},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        XButton* b = make(c.text, c.style, c.minWidth);
        ASSERT_TRUE(b->isBuilt());
        EXPECT_EQ(b->getFontSize(), 26); // nominal 19 on Android
        const float width = std::trunc(std::max<float>(c.minWidth, asciiWidth(c.text, 26) + 2 * c.margin));
        EXPECT_EQ(frameName(b->getNormalBg()), c.normal);
        EXPECT_EQ(frameName(b->getSelectedBg()), c.selected);
        EXPECT_EQ(frameName(b->getDisabledBg()), c.disabled);
        EXPECT_EQ(shown(b), "N--");
        for (XScale9Sprite* bg : {b->getNormalBg(), b->getSelectedBg(), b->getDisabledBg()}) {
            EXPECT_EQ(bg->getPreferredSize(), Size(width, c.height));
            EXPECT_EQ(bg->getAnchorPoint(), Point(0, 0));
            const float w = bg->getSpriteFrame()->getOriginalSize().width;
            // The stretched strip starts at 45% of the picture's width, rounded up, and is 10%
            // wide, cut to a whole number. A picture 64 wide would give 28.8, so 29, and 6.4, so
            // 6.
            EXPECT_EQ(bg->getCapInsets(), Rect(std::ceil(0.45f * w), 0, std::trunc(0.1f * w), 0));
        }
        EXPECT_EQ(b->getContentSize(), Size(width, c.height));
        LabelTTF* label = b->getButtonText();
        EXPECT_STREQ(label->getString(), c.text);
        EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
        EXPECT_EQ(label->getFontFillColor(), style()->getColorValue(c.colorId));
        // The label is as large as the whole button and placed by its middle, so the text is
        // centred by the label itself.
        EXPECT_EQ(label->getDimensions(), Size(width, c.height));
        EXPECT_EQ(label->getPosition(), Point(width / 2, c.height / 2 + c.lift));
        EXPECT_TRUE(b->isTouchEnabled());
    }
}

TEST_F(XButtonTest, OnTheTabletSizesMarginsAndLabelLiftsAreTheTablets) {
    // Set before any button is made, because font size, height and margins are chosen while the
    // button is built.
    Application::setTargetPlatform(SystemStyle::kIPad);
    struct Case {
        int style;
        // "Hello" is 53 wide at size 21, so style 1 comes to 53 + 70 = 123 and style 4 to 53 + 40
        // = 93.
        float height, margin, lift;
    } cases[] = {{1, 50, 35, 2}, {2, 42, 27, 2}, {3, 42, 27, 1}, {4, 43, 20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        XButton* b = make("Hello", c.style, 20);
        ASSERT_TRUE(b->isBuilt());
        EXPECT_EQ(b->getFontSize(), 21); // nominal 19 on the tablet
        const float width = std::trunc(asciiWidth("Hello", 21) + 2 * c.margin);
        EXPECT_EQ(b->getContentSize(), Size(width, c.height));
        EXPECT_EQ(b->getButtonText()->getPosition(), Point(width / 2, c.height / 2 + c.lift));
    }
}

TEST_F(XButtonTest, TheContentScaleWidensTheTextAndDividesThePictureSizes) {
    Director::sharedDirector()->setContentScaleFactor(2);
    XButton* b = make("OK", 1, 50);
    // The text counts double and the margins do not: 26 x 2 + 90 = 142. The sum is then divided by
    // the scale, so the button is 71 x 31.5.
    const float width = std::trunc(asciiWidth("OK", 26) * 2 + 90);
    EXPECT_EQ(b->getNormalBg()->getPreferredSize(), Size(width / 2, 63 / 2.0f));
    EXPECT_EQ(b->getContentSize(), Size(width / 2, 63 / 2.0f));
    // The label's place is divided once more, with the lift added before that: (31.5 + 2) / 2 =
    // 16.75.
    EXPECT_EQ(b->getButtonText()->getPosition(), Point(width / 4, (63 / 2.0f + 2) / 2));
    // The width is given in picture pixels, so 300 becomes 150 at scale 2.
    b->setWidth(300);
    EXPECT_EQ(b->getContentSize(), Size(150, 63 / 2.0f));
}

TEST_F(XButtonTest, AGivenFontSizeWinsOverTheDefault) {
    EXPECT_EQ(make("A", 1, 50, 30)->getFontSize(), 30);
    // A negative size counts as none given, just like 0, and falls back to the default 26.
    EXPECT_EQ(make("A", 1, 50, -4)->getFontSize(), 26);
}

TEST_F(XButtonTest, APressShowsTheSelectedPictureAtNineTenthsAndTellsTheOtherButtons) {
    // The log has to listen before the touch, since the event is sent while the press begins.
    EventLog events({BaseButton::kTouchExitEvent});
    XButton* b = make("OK");
    const Point centre = centreOf(b);
    touchBegan(1, centre);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(shown(b), "-S-");
    EXPECT_FLOAT_EQ(b->getScale(), 0.9f);
    ASSERT_EQ(events.count(BaseButton::kTouchExitEvent), 1);
    // The payload is the button being pressed, by which a listener can tell its own press from
    // another button's.
    EXPECT_EQ(events.lastPayload(BaseButton::kTouchExitEvent), BaseButton::getLastTouch());
    // Beginning a press never calls the target; that waits for the end of the touch.
    EXPECT_EQ(receiver->clicks, 0);
}

TEST_F(XButtonTest, AClickBouncesCallsTheTargetAsksTheGuideAndPlaysSound22) {
    XButton* b = make("OK");
    const Point anchor = b->getAnchorPoint();
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
    // The list is compared as a whole, so a click that also asked for "index" or "hand" would
    // fail.
    EXPECT_EQ(GuideCalls::calls(), std::vector<std::string>{"clip"});
    EXPECT_EQ(effectsPlayed(), std::vector<int>{22});
    EXPECT_FALSE(b->isPressed());
    // The normal picture is back as soon as the touch ends, before any frame of the bounce has
    // run.
    EXPECT_EQ(shown(b), "N--");
    float peak = 0;
    // Thirty steps of 0.01 s cover the bounce. The highest scale is recorded on the way, because
    // at the end it is 1 again and the swing to 1.1 could not be seen.
    for (int i = 0; i < 30; ++i) {
        stepFrames(1, 0.01f);
        peak = std::max(peak, b->getScale());
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    // The press may change the anchor for its zoom, so the button has to give the old one back.
    EXPECT_EQ(b->getAnchorPoint(), anchor);
}

TEST_F(XButtonTest, WhereTheTouchEndsDecides) {
    struct Case {
        const char* name;
        std::vector<Point> moves; // offsets from the centre
        Point end;
        int clicks;
    } cases[] = {
        {"ends inside", {}, Point(0, 0), 1},
        {"slides off and ends outside", {Point(300, 0)}, Point(300, 0), 0},
        {"leaves and comes back", {Point(300, 0), Point(5, 0)}, Point(5, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The receiver is shared by the cases, so its count starts from 0 in each.
        receiver->clicks = 0;
        XButton* b = make("OK");
        const Point centre = centreOf(b);
        touchBegan(1, centre);
        for (const Point& m : c.moves)
            touchMoved(1, centre + m);
        touchEnded(1, centre + c.end);
        EXPECT_EQ(receiver->clicks, c.clicks);
        // Lets the bounce run out, so that the scale is compared at rest.
        stepFrames(30, 0.01f);
        EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(XButtonTest, TheZoomedPressDoesNotShrinkTheAreaTheTouchMayEndIn) {
    XButton* b = make("OK");
    const Rect box = b->boundingBox();
    touchBegan(1, at(box.getMidX(), box.getMidY()));
    // The rectangle is taken before the zoom and equals the resting box. At 0.9 the width of 116
    // shrinks to 104.4, about 5.8 less on each side, so a finger 1 inside the resting edge would
    // miss if the zoomed box were used.
    EXPECT_EQ(b->getPressRect(), box);
    // Inside the resting box, outside the box at 0.9.
    touchEnded(1, at(box.getMinX() + 1, box.getMidY()));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XButtonTest, APressOnASecondButtonTakesThePressFromTheFirst) {
    XButton* a = make("A");
    XButton* b = make("B");
    b->setPosition(Point(0, 200));
    // A receiver of its own tells the second button's clicks from the first one's.
    Receiver other;
    b->resetCallBack(&other, callfunc_selector(Receiver::onClick));
    touchBegan(1, centreOf(a));
    touchBegan(2, centreOf(b));
    // At most one button is pressed at a time, even with two fingers down. The second press puts
    // the first button back to rest straight away, without waiting for its finger to lift.
    EXPECT_FALSE(a->isPressed());
    EXPECT_TRUE(b->isPressed());
    // The finger lifts right on the first button, yet the press is gone, so there is no click.
    touchEnded(1, centreOf(a));
    EXPECT_EQ(receiver->clicks, 0);
    EXPECT_EQ(shown(a), "N--");
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    touchEnded(2, centreOf(b));
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(XButtonTest, ATouchOutsideTakesNoPressRectangleAndAMovedButtonIsPressedWhereItIs) {
    XButton* b = make("OK");
    tap(1, at(500, 500));
    // The rectangle is stored by a press and not by a touch that misses, so nothing stale is left
    // for later.
    EXPECT_FALSE(b->hasPressRect());
    b->setPosition(Point(0, 150));
    tap(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
    // The stored place is the one at the moment of the press, in the holder's coordinates. One
    // kept from before the move would start at (0, 0), and the finger would end outside it.
    EXPECT_EQ(b->getPressRect().origin, Point(0, 150));
}

TEST_F(XButtonTest, ACancelledTouchPutsTheRestLookBackAndClearsThePress) {
    XButton* b = make("OK");
    b->setAnchorPoint(Point(0, 0));
    // With the anchor in use at a corner the press has to rearrange it for the zoom, so the cancel
    // has something to put back.
    b->ignoreAnchorPointForPosition(false);
    touchBegan(1, centreOf(b));
    touchCancelled(1, centreOf(b));
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(shown(b), "N--");
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(b->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(receiver->clicks, 0);
    // A press left over from the cancelled touch would show here; the button must take a new tap
    // as usual.
    tap(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XButtonTest, APressKeepsTheButtonWhereItIsOnScreenWhateverItsAnchor) {
    struct Case {
        Point anchor;
        bool ignored;
        // A centred anchor in use needs no change. With any other anchor in use the press turns
        // the ignore flag on, and a flag that was already on stays on.
        bool ignoredAtPress;
    } cases[] = {
        {Point(0.5f, 0.5f), false, false},
        {Point(0.5f, 0.5f), true, true},
        {Point(0, 0), false, true},
        {Point(1, 1), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor.x << "," << c.anchor.y << " ignored " << c.ignored);
        XButton* b = make("OK");
        b->ignoreAnchorPointForPosition(c.ignored);
        b->setAnchorPoint(c.anchor);
        b->setPosition(Point(60, 60));
        // With anchor (1, 1) at (60, 60) a button of 116 x 63 starts at (-56, -3). Once the anchor
        // is ignored, the position means that corner, so it has to be moved along or the button
        // would jump.
        const Rect before = b->boundingBox();
        touchBegan(1, at(before.getMidX(), before.getMidY()));
        ASSERT_TRUE(b->isPressed());
        EXPECT_EQ(b->isIgnoreAnchorPointForPosition(), c.ignoredAtPress);
        // Takes the zoom away before comparing, so the check is about the place alone and not the
        // shrunken size.
        b->setScale(1.0f);
        EXPECT_EQ(b->boundingBox(), before);
        touchEnded(1, at(before.getMidX(), before.getMidY()));
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(XButtonTest, DisablingShowsTheDisabledLookAndTakesNoTouches) {
    XButton* b = make("OK");
    // The local name hides the function of the same name, even in its own initializer, so the
    // function has to be called with the leading colons.
    const SystemStyle& style = *::style();
    b->setEnabled(false);
    EXPECT_FALSE(b->getEnabled());
    EXPECT_EQ(shown(b), "--D");
    EXPECT_FALSE(b->isTouchEnabled());
    EXPECT_EQ(b->getButtonText()->getFontFillColor(), style.getColorValue(43));
    EXPECT_STREQ(b->getButtonText()->getString(), "OK");
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->clicks, 0);
    // Enabling goes through the styling again: normal picture, colour 1024 in place of 43, and
    // touches on. No press rectangle is carried over from before.
    b->setEnabled(true);
    EXPECT_EQ(shown(b), "N--");
    EXPECT_EQ(b->getButtonText()->getFontFillColor(), style.getColorValue(1024));
    EXPECT_FALSE(b->hasPressRect());
    tap(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XButtonTest, EnablingAStyle3ButtonRestylesWithItsOwnColour) {
    XButton* b = make("OK", 3);
    b->setEnabled(false);
    b->setEnabled(true);
    // The style is remembered, so enabling brings back 1025 and not the 1024 of styles 1 and 2.
    EXPECT_EQ(b->getButtonText()->getFontFillColor(), style()->getColorValue(1025));
}

TEST_F(XButtonTest, SettingThePresentStateChangesNothing) {
    XButton* b = make("OK");
    // A colour no style would give serves as a marker: if setting the state again restyled the
    // label, the marker would be overwritten.
    b->getButtonText()->setFontFillColor(Color3B(1, 2, 3));
    b->setEnabled(true);
    EXPECT_EQ(b->getButtonText()->getFontFillColor(), Color3B(1, 2, 3));
    EXPECT_EQ(shown(b), "N--");
}

TEST_F(XButtonTest, DisablingDuringAPressDropsThePress) {
    XButton* b = make("OK");
    touchBegan(1, centreOf(b));
    // The finger is still down, so the button itself has to end the press, undo the zoom and go to
    // the disabled picture, not the normal one.
    b->setEnabled(false);
    EXPECT_FALSE(b->isPressed());
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(shown(b), "--D");
}

TEST_F(XButtonTest, ANewTextRefitsTheWidthFromTheStylesDefault) {
    struct Case {
        const char* text;
    } cases[] = {{""}, {"A"}, {"A much longer text"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 400 asked for here is dropped by the new text, which measures again from the style's
        // own least width of 141.
        XButton* b = make("OK", 1, 400);
        b->setLabel(c.text);
        // An empty text and "A" (13 + 90 = 103) both stay at 141. "A much longer text" has 18
        // characters, so 234 + 90 = 324.
        const float width = std::trunc(std::max(141.0f, asciiWidth(c.text, 26) + 90));
        EXPECT_EQ(b->getContentSize(), Size(width, 63));
        EXPECT_EQ(b->getSelectedBg()->getPreferredSize(), Size(width, 63));
        EXPECT_STREQ(b->getButtonText()->getString(), c.text);
        EXPECT_EQ(b->getButtonText()->getPosition(), Point(width / 2, 63 / 2.0f + 2));
        // The old rectangle belongs to the old width, so none may remain after a refit.
        EXPECT_FALSE(b->hasPressRect());
    }
}

TEST_F(XButtonTest, WidthSettersResizeEveryBackground) {
    XButton* b = make("OK");
    const Point labelAt = b->getButtonText()->getPosition();
    b->setWidth(300);
    EXPECT_EQ(b->getContentSize(), Size(300, 63));
    EXPECT_EQ(b->getDisabledBg()->getPreferredSize(), Size(300, 63));
    // This setter resizes the backgrounds and leaves the label where it was, still at the middle
    // of the old width.
    EXPECT_EQ(b->getButtonText()->getPosition(), labelAt);
    b->setButtonWidth(200);
    EXPECT_EQ(b->getContentSize(), Size(200, 63));
    // The other setter lays the label out anew, at half the width and half the height of 63,
    // without the lift of 2 it had when built.
    EXPECT_EQ(b->getButtonText()->getPosition(), Point(100, 31.5f));
    EXPECT_EQ(b->getButtonText()->getDimensions(), Size(200, 63));
}

TEST_F(XButtonTest, ATextOnlyButtonKeepsItsBackgroundsHiddenThroughPresses) {
    XButton* b = make("Link");
    // Sets the width and the height, hides the backgrounds and gives the label a font and colour
    // of its own.
    b->setButtonWidthOrHeightHidebg(120, 30, 1);
    EXPECT_EQ(shown(b), "---");
    EXPECT_EQ(b->getContentSize(), Size(120, 30));
    EXPECT_EQ(b->getButtonText()->getFontSize(), style()->getFontSize15());
    EXPECT_EQ(b->getButtonText()->getFontFillColor(), style()->getColorValue(28));
    touchBegan(1, centreOf(b));
    // A press normally shows the selected picture, and its end the normal one; a text-only button
    // must do neither and still click.
    EXPECT_EQ(shown(b), "---");
    touchEnded(1, centreOf(b));
    EXPECT_EQ(shown(b), "---");
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XButtonTest, ThePriorityIsTheMenuPriorityLess24UnlessSet) {
    // One child gives -150 x (1 + 1) = -300, and the button stands 24 before that. The popup must
    // exist before the button is made, as the priority is worked out from it.
    popupWithChildren(1); // menu priority -300
    XButton* b = make("OK");
    EXPECT_EQ(b->getButtonPriority(), -324);
    // Made without the helper, so that its priority is set before it enters the holder; entering
    // must not replace a priority given by hand.
    XButton* c = XButton::create("OK", nullptr, nullptr, 0, 50, 49, 1, 0);
    c->setButtonPriority(-5);
    holder->addChild(c);
    EXPECT_EQ(c->getButtonPriority(), -5);
}

TEST_F(XButtonTest, ANewPriorityWaitsForTheNextEntry) {
    XButton* b = make("OK");
    TouchDispatcher* dispatcher = TouchDispatcher::sharedDispatcher();
    const int first = b->getButtonPriority();
    // A claimer between the two priorities sees the touch only while the button sits behind it.
    XButton* blocker = XButton::create("Block", nullptr, nullptr, 0, 400, 49, 1, 0);
    blocker->setButtonPriority(first - 10);
    blocker->setPosition(Point(-50, -20));
    holder->addChild(blocker);
    // Lower numbers go first. The button is still registered at its first priority, so the blocker
    // at 10 less takes the tap; after the next entry the button at 20 less comes before it.
    b->setButtonPriority(first - 20);
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->clicks, 0);
    // The extra reference keeps the button alive between leaving the holder and entering it again,
    // and is given up once the holder owns it.
    b->retain();
    b->removeFromParentAndCleanup(false);
    holder->addChild(b);
    b->release();
    EXPECT_TRUE(dispatcher->isTargetedRegistered(b));
    tap(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XButtonTest, WithoutATargetAClickStillGivesItsFeedback) {
    XButton* b = XButton::create("OK", nullptr, nullptr, 0, 50, 49, 1, 0);
    holder->addChild(b);
    tap(1, centreOf(b));
    // Sound and guide call belong to the click itself and do not depend on a target being there.
    EXPECT_EQ(effectsPlayed(), std::vector<int>{22});
    EXPECT_EQ(GuideCalls::calls().size(), 1u);
}

TEST_F(XButtonTest, AGoneTargetIsNotCalled) {
    auto* gone = new Receiver();
    XButton* b = XButton::create("OK", gone, callfunc_selector(Receiver::onClick), 0, 50, 49, 1, 0);
    holder->addChild(b);
    // Gives up the test's one reference before the tap, so the click must do its feedback without
    // calling into a receiver that no longer exists.
    gone->release();
    tap(1, centreOf(b));
    EXPECT_EQ(effectsPlayed(), std::vector<int>{22});
}

TEST_F(XButtonTest, ResettingTheCallbackNeedsBothHalves) {
    XButton* b = make("OK");
    Receiver other;
    // A target without a selector, or a selector without a target, is ignored whole. The next tap
    // still reaches the first receiver, so the old pair was not half replaced.
    b->resetCallBack(&other, nullptr);
    b->resetCallBack(nullptr, callfunc_selector(Receiver::onClick));
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
    b->resetCallBack(&other, callfunc_selector(Receiver::onClick));
    tap(2, centreOf(b));
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(XButtonTest, WithoutTheWidgetSheetTheButtonIsEmptyAndUntouchable) {
    // Both steps are needed: the empty folder keeps the sheet from being loaded again, and
    // clearing the cache drops the frames loaded by earlier tests.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    XButton* b = make("OK");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isBuilt());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_FALSE(b->isTouchEnabled());
    // An unbuilt button has no backgrounds and no label, so each setter below has to return
    // without touching them, and none may build anything late.
    b->setLabel("Other");
    b->setEnabled(false);
    b->setEnabled(true);
    b->setWidth(100);
    b->setButtonWidth(100);
    b->setButtonWidthOrHeightHidebg(10, 10, 1);
    b->setLabelAndColor("x", Color3B(1, 1, 1));
    EXPECT_EQ(b->getChildrenCount(), 0u);
    tap(1, at(10, 10));
    EXPECT_EQ(receiver->clicks, 0);
}

TEST_F(XButtonTest, CallerGivenPicturesTakeStyle2Metrics) {
    const std::string sheet = "1024_768/skin1024_768/component.plist";
    // The selected picture is passed first and the normal one second, as the frame checks below
    // show; swapping them would make the button look pressed at rest.
    XButton* b =
        XButton::create("Buy", receiver.get(), callfunc_selector(Receiver::onClick), "buttonOver2.png",
                        "buttonUp2.png", "buttonDisable2.png", sheet.c_str(), 0, 50, 49);
    holder->addChild(b);
    ASSERT_TRUE(b->isBuilt());
    EXPECT_EQ(frameName(b->getNormalBg()), "buttonUp2.png");
    EXPECT_EQ(frameName(b->getSelectedBg()), "buttonOver2.png");
    EXPECT_EQ(frameName(b->getDisabledBg()), "buttonDisable2.png");
    // "Buy" is 3 x 13 = 39 wide at size 26, and two margins of 40 make it 119.
    const float width = std::trunc(asciiWidth("Buy", 26) + 80);
    EXPECT_EQ(b->getContentSize(), Size(width, 49));
    EXPECT_EQ(b->getButtonText()->getPosition(), Point(width / 2, 49 / 2.0f + 2));
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);

    // Two ways to fail: here the sheet itself cannot be found, and below the sheet is there but
    // has no frames of these names. Either way the caller gets an empty button and not null.
    XButton* missing =
        XButton::create("Buy", nullptr, nullptr, "a.png", "b.png", "c.png", "nosuch.plist", 0, 50, 49);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->isBuilt());
    XButton* noFrames =
        XButton::create("Buy", nullptr, nullptr, "a.png", "b.png", "c.png", sheet.c_str(), 0, 50, 49);
    ASSERT_NE(noFrames, nullptr);
    EXPECT_FALSE(noFrames->isBuilt());
    EXPECT_EQ(noFrames->getChildrenCount(), 0u);
}

TEST_F(XButtonTest, TheConstructorFormLeavesTheCallerHoldingTheButton) {
    auto* b = new XButton("OK", receiver.get(), callfunc_selector(Receiver::onClick), 0, 50, 49, 2, 0);
    // Unlike create, the constructor leaves the one reference with the caller, who has to release
    // it or hand it on.
    EXPECT_EQ(b->retainCount(), 1u);
    EXPECT_TRUE(b->isBuilt());
    b->release();
}

TEST_F(XButtonTest, ADestroyedButtonLeavesTheBus) {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    XButton* b = make("OK");
    EXPECT_TRUE(bus->checkMonitorExist(b, BaseButton::kTouchExitEvent));
    // Counted while the button is still subscribed, so that the difference of 1 below is its own
    // subscription and other listeners do not matter.
    const std::size_t with = bus->subscriptionCount();
    b->removeFromParentAndCleanup(true);
    // Leaving the holder drops the parent's reference, but the one from create waits in the pool.
    // The button is destroyed, and so leaves the bus, only when the pool is drained.
    AutoreleasePool::current().drain();
    EXPECT_EQ(bus->subscriptionCount(), with - 1);
    EXPECT_EQ(bus->retiredCount(), 0u);
}

} // namespace
