// The zooming icon button, the sprite-strip button, the stroked label, the extended and custom text
// buttons and the animated button: their looks, animations on the virtual clock, touch roads (second
// fingers, click areas, hidden parents), data objects and failures.
#include "widgets/XAnimationButton.h"
#include "widgets/XButtonExt.h"
#include "widgets/XSpriteButton.h"
#include "widgets/XStrokeLabel.h"
#include "widgets/ZoomEffectButton.h"
#include "widgets/xMyCustomButton.h"

#include "engine/Action.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "ui/base/SystemStyle.h"
#include "widgets/WidgetTest.h"
#include "widgets/XCustomButton.h"
#include "widgets/XScale9Sprite.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::tap;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;

namespace {

class CityButtonsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Adopting takes over the reference that new gave without adding one. The fixture then
        // holds exactly one, which lets a weak pointer show whether a button has kept or released
        // the object.
        data = RefPtr<Object>::adopt(new Object());
    }
    // A 60 x 30 icon centred at local (100, 100).
    ZoomEffectButton* zoom(Object* payload = nullptr) {
        ZoomEffectButton* b = ZoomEffectButton::create();
        // The callback will be handed the payload, which is null unless a test passes one.
        b->setTarGet(callfuncO_selector(Receiver::onSender), receiver.get(), "buttonUp.png",
                     "component.plist", 50, payload);
        b->setPosition(Point(100, 100));
        holder->addChild(b);
        return b;
    }
    RefPtr<Object> data;
};

TEST_F(CityButtonsTest, ZoomButtonTapsHandTheDataAndAskTheGuide) {
    ZoomEffectButton* b = zoom(data.get());
    ASSERT_NE(b->getIconObj(), nullptr);
    EXPECT_EQ(b->getDefaultContsSize(), Size(60, 30));
    EXPECT_FLOAT_EQ(b->getDefaultScale(), 1);
    // The icon spans x 70 to 130 and y 85 to 115, so (110, 105) is on it and the later tap at x
    // 135 is 5 past its edge.
    tap(1, at(110, 105));
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], data.get());
    // One guide call for the tap and no sound effect, unlike the extended button further down,
    // which plays a sound and asks no guide.
    EXPECT_EQ(GuideCalls::calls(), std::vector<std::string>{"index"});
    EXPECT_TRUE(effectsPlayed().empty());
    tap(2, at(135, 100)); // past the icon
    EXPECT_EQ(receiver->senders.size(), 1u);
}

TEST_F(CityButtonsTest, ZoomButtonClickAreaDisablingAndSecondFingers) {
    ZoomEffectButton* b = zoom();
    // The two tens are added to the whole size, not to each side: 60 x 30 becomes 70 x 40, or 5
    // more on every edge. The right edge moves from 130 to 135, so a tap at 134 counts.
    b->setClickSize(10, 10, Color4B(180, 180, 180, 0));
    ASSERT_NE(b->getClickArea(), nullptr);
    EXPECT_EQ(b->getClickArea()->getContentSize(), Size(70, 40));
    tap(1, at(134, 100)); // 4 outside the icon's edge
    ASSERT_EQ(receiver->senders.size(), 1u);
    // With no payload the callback gets null and not the button itself.
    EXPECT_EQ(receiver->senders[0], nullptr);

    // A second finger's press on another button takes the last touch: the first does nothing.
    ZoomEffectButton* other = zoom();
    other->setPosition(Point(300, 100));
    // Finger 2 goes down first, then finger 3 on the other button. Lifting finger 2 does nothing
    // as its press is no longer the latest, while lifting finger 3 clicks. The state is thus
    // shared between the two buttons.
    touchBegan(2, at(100, 100));
    touchBegan(3, at(300, 100));
    touchEnded(2, at(100, 100));
    EXPECT_EQ(receiver->senders.size(), 1u);
    touchEnded(3, at(300, 100));
    EXPECT_EQ(receiver->senders.size(), 2u);

    // Disabled: the touch goes on to the handlers below.
    b->setEnable(false);
    XCustomButton* under = XCustomButton::create(receiver.get(), callfunc_selector(Receiver::onClick),
                                                 "buttonUp.png", "", "", "component.plist", 60);
    under->setButtonPriority(60, false);
    under->setPosition(Point(100, 100));
    holder->addChild(under, -1);
    tap(4, at(100, 100));
    // Still the two clicks from before: the tap went to the button below and is counted in clicks
    // instead.
    EXPECT_EQ(receiver->senders.size(), 2u);
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(CityButtonsTest, ZoomAnimationsOnTheClock) {
    ZoomEffectButton* b = zoom();
    // The button reports itself as running although this kind puts no action on the icon. The
    // running state is therefore not the same as having an action.
    b->runAction(3, 0);
    EXPECT_TRUE(b->isRuningAct());
    EXPECT_EQ(b->getIconObj()->numberOfRunningActions(), 0u);
    b->stopAction();
    EXPECT_FALSE(b->isRuningAct());

    // Each pair is a time and a scale: 0.5 s down to 0.8, then 0.5 s up to 1.2.
    b->setNarrow(0.5f, 0.8f);
    b->setAmplification(0.5f, 1.2f);
    b->runAction(1, 2);
    stepFrames(1, 0);
    // Fifty frames of 0.01 s are exactly the 0.5 s of the shrinking, so the scale is read at its
    // lowest point.
    stepFrames(50, 0.01f);
    EXPECT_NEAR(b->getIconObj()->getScale(), 0.8f, 1e-4);
    stepFrames(250, 0.01f);
    EXPECT_NEAR(b->getIconObj()->getScale(), 1.2f, 1e-4); // stopped at the enlarge scale
    EXPECT_EQ(b->getIconObj()->numberOfRunningActions(), 0u);
    // The icon's actions have ended, yet the state still says running, as stopAction has not been
    // called.
    EXPECT_TRUE(b->isRuningAct());

    // One swing takes 0.4 s out, to 10 above the rest position, and 0.4 s back. The checks fall at
    // 0.4 s and 0.8 s, and the action must still be there after the full cycle.
    b->setSwingOffset(0.4f, 0, 10);
    b->runAction(2, 0);
    stepFrames(1, 0);
    stepFrames(40, 0.01f);
    EXPECT_NEAR(b->getIconObj()->getPositionY(), 10, 1e-3);
    stepFrames(40, 0.01f);
    EXPECT_NEAR(b->getIconObj()->getPositionY(), 0, 1e-3);
    EXPECT_EQ(b->getIconObj()->numberOfRunningActions(), 1u); // forever
}

TEST_F(CityButtonsTest, ZoomButtonWithoutItsSheetHasNoIcon) {
    ZoomEffectButton* b = ZoomEffectButton::create();
    // Without the sheet no icon is made and the size stays zero. The button remains a valid node,
    // so starting an animation and tapping on it have to pass without effect.
    b->setTarGet(callfuncO_selector(Receiver::onSender), receiver.get(), "buttonUp.png", "missing.plist", 50,
                 data.get());
    holder->addChild(b);
    EXPECT_EQ(b->getIconObj(), nullptr);
    EXPECT_EQ(b->getDefaultContsSize(), Size(0, 0));
    b->runAction(1, 0);
    tap(1, at(0, 0));
    EXPECT_TRUE(receiver->senders.empty());
}

TEST_F(CityButtonsTest, SpriteStripButtonShowsThePartBouncesAndTaps) {
    // Parts are numbered from 1, so part 0 gives no button, just as a missing sheet does.
    EXPECT_EQ(XSpriteButton::create("buttonUp.png", 0, "component.plist", receiver.get(),
                                    callfuncO_selector(Receiver::onSender), false, 0.2f),
              nullptr);
    EXPECT_EQ(XSpriteButton::create("buttonUp.png", 1, "missing.plist", receiver.get(),
                                    callfuncO_selector(Receiver::onSender), false, 0.2f),
              nullptr);
    XSpriteButton* b = XSpriteButton::create("buttonUp.png", 2, "component.plist", receiver.get(),
                                             callfuncO_selector(Receiver::onSender), false, 0.2f);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(30, 30));
    // The 60 x 30 picture holds square parts of 30 x 30, and the second one starts 30 into it.
    EXPECT_EQ(b->getPicture()->getTextureRect(), Rect(0, 30, 30, 30));
    // An extra node between the holder and the button, so that the parent can be hidden while the
    // button's own visible flag stays set.
    Node* parent = Node::create();
    holder->addChild(parent);
    b->setPosition(Point(10, 10));
    parent->addChild(b);
    tap(1, at(20, 20));
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], b);
    // The picture jumps.
    stepFrames(1, 0);
    // Looks 0.3 s into the bounce, when the picture has left its rest height of 0. The button
    // itself does not move.
    stepFrames(30, 0.01f);
    EXPECT_GT(b->getPicture()->getPositionY(), 0);
    // A hidden parent: nothing is taken.
    parent->setVisible(false);
    // The button is still visible by its own flag, so it has to look at its parent before taking a
    // touch.
    tap(2, at(20, 20));
    EXPECT_EQ(receiver->senders.size(), 1u);
    // A cancel drops the press.
    parent->setVisible(true);
    touchBegan(3, at(20, 20));
    EXPECT_TRUE(b->isPressed());
    // Clears the pressed state without calling back, so the button is ready for the next touch.
    touchCancelled(3, at(20, 20));
    EXPECT_FALSE(b->isPressed());
}

TEST_F(CityButtonsTest, StrokedLabelIsDrawnOnceIntoAFlippedCanvas) {
    // Zero for the colour and null for the font ask for the defaults: colour 28 of the style and
    // its default font.
    XStrokeLabel* l = XStrokeLabel::create("abcd", 20, 0, nullptr);
    ASSERT_NE(l, nullptr);
    SystemStyle& style = *::style();
    EXPECT_EQ(l->getFontName(), style.getDefaultFont());
    EXPECT_EQ(l->getFillColor(), style.getColorValue(28));
    ASSERT_NE(l->getCanvasSprite(), nullptr);
    // Four letters at size 20 measure 40 x 20, and the canvas is 2 larger each way to leave room
    // for the stroke.
    EXPECT_EQ(l->getContentSize(), Size(42, 22));
    EXPECT_TRUE(l->getCanvasSprite()->isFlipY());
    EXPECT_FALSE(l->getCanvasSprite()->getTexture()->isAntiAlias());
    // Here it is the size that is zero and falls back to the style's default, while the font and
    // colour given are kept.
    XStrokeLabel* sized = XStrokeLabel::create("ab", 0, 1001, "Face");
    EXPECT_EQ(sized->getFontName(), "Face");
    EXPECT_FLOAT_EQ(sized->getFontSize(), style.getLabelDefaultFontSize());
    EXPECT_EQ(sized->getFillColor(), style.getColorValue(1001));
}

TEST_F(CityButtonsTest, ExtendedButtonPassesItsDataAndKeepsItsCallbackOnABadReset) {
    XButtonExt* b = XButtonExt::create("Go", receiver.get(), callfuncO_selector(Receiver::onSender),
                                       data.get(), 2, 110, 49, 0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getStyle(), 2);
    b->setPosition(Point(10, 10));
    holder->addChild(b);
    const Rect box = b->boundingBox();
    const Point mid = at(box.getMidX(), box.getMidY());
    tap(1, mid);
    // Lets 0.3 s of the button's press effect pass before it is tapped again.
    stepFrames(30, 0.01f);
    tap(2, mid);
    ASSERT_EQ(receiver->senders.size(), 2u);
    EXPECT_EQ(receiver->senders[0], data.get());
    EXPECT_EQ(receiver->senders[1], data.get());
    EXPECT_TRUE(GuideCalls::calls().empty()); // no guide hook
    // One sound, number 22, for each of the two taps.
    EXPECT_EQ(effectsPlayed(), (std::vector<int>{22, 22}));
    // A reset without a target is refused as a whole: the data stays too, although null was passed
    // for it.
    b->resetCallBack(nullptr, callfuncO_selector(Receiver::onSender), nullptr);
    EXPECT_EQ(b->getData(), data.get());
    RefPtr<Object> other = RefPtr<Object>::adopt(new Object());
    // Made while the object still lives. After the reset and the fixture letting go below, it can
    // read null only if the button has released its old data.
    WeakPtr<Object> weakData(data.get());
    b->resetCallBack(receiver.get(), callfuncO_selector(Receiver::onSender), other.get());
    data = nullptr;
    EXPECT_EQ(weakData.get(), nullptr); // the replaced one is let go
    stepFrames(30, 0.01f);
    tap(3, mid);
    ASSERT_EQ(receiver->senders.size(), 3u);
    EXPECT_EQ(receiver->senders[2], other.get());
}

TEST_F(CityButtonsTest, CustomTextButtonTakesItsFramesAndSize) {
    // The name of the disabled frame is left empty, so the button falls back on its normal frame
    // for that state, as the check on the disabled background shows.
    xMyCustomButton* b = xMyCustomButton::create("Hi", receiver.get(), "buttonUp.png", "buttonOver.png", "",
                                                 callfuncO_selector(Receiver::onSender), data.get(), 28, -7);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(60, 30));
    EXPECT_EQ(b->getButtonPriority(), -7);
    EXPECT_EQ(b->getSelectedBg()->getSpriteFrame(),
              SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("buttonOver.png"));
    EXPECT_EQ(b->getDisabledBg()->getSpriteFrame(),
              SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("buttonUp.png"));
    // The middle of the 60 x 30 button would be (30, 15); the text stands 2 above it.
    EXPECT_EQ(b->getButtonText()->getPosition(), Point(30, 17));
    // This form names a size, and the button takes 100 x 50 instead of the size of its frame.
    xMyCustomButton* sized =
        xMyCustomButton::create("Hi", receiver.get(), 100, 50, "buttonUp.png", "buttonOver.png",
                                "buttonDisable.png", callfuncO_selector(Receiver::onSender), nullptr, 28, 0);
    EXPECT_EQ(sized->getContentSize(), Size(100, 50));
    sized->setLabelFont(12, 1001, "new");
    EXPECT_STREQ(sized->getButtonText()->getString(), "new");
    EXPECT_FLOAT_EQ(sized->getButtonText()->getFontSize(), 12);
    // The first frame is the one the button cannot do without, so an unknown name there gives no
    // button.
    EXPECT_EQ(xMyCustomButton::create("Hi", receiver.get(), "nope.png", "", "",
                                      callfuncO_selector(Receiver::onSender), nullptr, 28, 0),
              nullptr);
    holder->addChild(b);
    tap(1, at(10, 0));
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], data.get());
}

TEST_F(CityButtonsTest, AnimatedButtonLoopsItsFramesAndTapsWithItsData) {
    XAnimationButton* b = XAnimationButton::create();
    ASSERT_NE(b, nullptr);
    holder->addChild(b);
    // The button is already on the scene but has no face to hit, so the tap must pass without a
    // call on the missing sprite.
    tap(1, at(0, 0)); // no face yet: nothing taken
    b->setAnimationButton("component.plist", "aniChest", 4, 0.1f, -10, callfuncO_selector(Receiver::onSender),
                          receiver.get(), data.get());
    Sprite* face = b->getAniSprite();
    ASSERT_EQ(b->getChildByTag(XAnimationButton::kFaceTag), face);
    EXPECT_EQ(face->getZOrder(), 100);
    EXPECT_FLOAT_EQ(face->getScale(), 1.05f);
    EXPECT_EQ(b->getStillFrame(), "aniChest1.png");
    ASSERT_NE(b->getLoopAction(), nullptr);
    EXPECT_EQ(b->getLoopAction()->getTag(), 1);
    stepFrames(1, 0);
    // At 0.1 s a frame, 0.15 s falls in the middle of the second picture, well away from either
    // change.
    stepFrames(15, 0.01f);
    EXPECT_TRUE(showsFrame(face, "aniChest2.png"));

    tap(2, at(5, 5));
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], data.get());
    touchBegan(3, at(5, 5));
    touchEnded(3, at(100, 100)); // ends off the face
    EXPECT_EQ(receiver->senders.size(), 1u);

    // Swaps the looping face for a still sprite: the face is hidden, not removed, so starting
    // again only has to show it and take the still one away.
    b->stopActionAndDraw();
    EXPECT_FALSE(face->isVisible());
    ASSERT_NE(b->getChildByTag(XAnimationButton::kStillTag), nullptr);
    b->starActionAndRemovie();
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(b->getChildByTag(XAnimationButton::kStillTag), nullptr);
}

TEST_F(CityButtonsTest, AnimatedButtonsDoNotBlockEachOther) {
    XAnimationButton* a = XAnimationButton::create();
    XAnimationButton* c = XAnimationButton::create();
    for (XAnimationButton* b : {a, c}) {
        holder->addChild(b);
        b->setAnimationButton("component.plist", "aniChest", 3, 0.1f, -10,
                              callfuncO_selector(Receiver::onSender), receiver.get(), nullptr);
    }
    c->setPosition(Point(200, 0));
    // The first finger stays down on one button while the second taps the other. Unlike the
    // zooming buttons above, the press here belongs to each button, so the second finger's click
    // goes through.
    touchBegan(1, at(0, 0));
    touchBegan(2, at(200, 0));
    touchEnded(2, at(200, 0));
    EXPECT_EQ(receiver->senders.size(), 1u);
}

TEST_F(CityButtonsTest, TextButtonsWithoutTheWidgetSheetAreNotMade) {
    // Both steps are needed: the new search path keeps the sheet from being loaded again, and
    // clearing the cache drops the frames earlier loading left there.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    WeakPtr<Object> weakData(data.get());
    EXPECT_EQ(XButtonExt::create("Go", receiver.get(), callfuncO_selector(Receiver::onSender), data.get(), 2,
                                 110, 49, 0, 0),
              nullptr);
    EXPECT_EQ(xMyCustomButton::create("Hi", receiver.get(), "buttonUp.png", "", "",
                                      callfuncO_selector(Receiver::onSender), data.get(), 28, 0),
              nullptr);
    // The frame gives the failed buttons their chance to be released before the fixture drops its
    // own reference. Otherwise one still waiting in the pool could keep the data alive and fail
    // the check.
    stepFrames(1, 0);
    data = nullptr;
    EXPECT_EQ(weakData.get(), nullptr); // the failed buttons let their data go
}

} // namespace
