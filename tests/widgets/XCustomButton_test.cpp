// The picture button: its face and place, priorities relative and absolute, press and bounce factors,
// the closed zoom, both selector kinds, the outside-end tag, click sounds, the guide hooks in order,
// picture changes, file mode, cancelled touches and a sheet or frame that cannot be used.
#include "widgets/XCustomButton.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "widgets/WidgetTest.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::tap;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;

namespace {

// A fixture that puts a picture button on the holder node, drives it with simulated touches and
// reads back its picture, scale, anchor and the calls that reached the receiver. Tests take a
// button from make() or create one themselves, then aim with centreOf(). Receiver counts, guide
// calls and requested effects pile up across touches, so a test that loops over cases clears what
// it compares and removes its button before the next round.
class XCustomButtonTest : public WidgetTest {
protected:
    // The button comes back already added to the holder and placed at (100, 100). A null from
    // create is passed on, not hidden, so a test that wants a clear failure asserts on it before
    // use.
    XCustomButton* make(int priority = -25) {
        XCustomButton* b =
            XCustomButton::create(receiver.get(), callfunc_selector(Receiver::onClick), "buttonUp.png",
                                  "buttonOver.png", "buttonDisable.png", "component.plist", priority);
        if (b) {
            b->setPosition(Point(100, 100));
            holder->addChild(b);
        }
        return b;
    }
    static bool shows(XCustomButton* b, const char* frame) { return showsFrame(b->getFace(), frame); }
    // The bounding box reflects the current anchor and scale, in the parent's coordinates; at()
    // turns its middle into the point handed to the touch helpers. Work it out again after moving
    // the button.
    static Point centreOf(Node* b) {
        const Rect box = b->boundingBox();
        return at(box.getMidX(), box.getMidY());
    }
    // The largest scale the button reaches over the next 0.3 s.
    float peakScale(Node* b) {
        // Starting from the present scale means the result is never below it: a button that only
        // shrinks reports the scale it began with.
        float peak = b->getScale();
        for (int i = 0; i < 30; ++i) {
            // Sampling every 0.01 s can step over the exact top of a bounce, so callers that
            // expect one allow a tolerance. The 30 steps also leave the button 0.3 s further on,
            // which callers use to check that it has come to rest.
            stepFrames(1, 0.01f);
            peak = std::max(peak, b->getScale());
        }
        return peak;
    }
};

TEST_F(XCustomButtonTest, TheFaceShowsTheNormalPictureAndThePositionIsTheCentre) {
    XCustomButton* b = make();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(shows(b, "buttonUp.png"));
    const Size face = b->getFace()->getContentSize();
    EXPECT_EQ(face, Size(60, 30));
    EXPECT_EQ(b->getContentSize(), face);
    // Half of 60 x 30: the face sits in the middle of a button that is exactly its size.
    EXPECT_EQ(b->getFace()->getPosition(), Point(30, 15));
    EXPECT_FALSE(b->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(b->getAnchorPoint(), Point(0.5f, 0.5f));
    // With the anchor in the middle, position (100, 100) less half the size gives the corner: 100
    // - 30 = 70 and 100 - 15 = 85.
    EXPECT_EQ(b->boundingBox(), Rect(70, 85, 60, 30));
    // The bare sheet name passed to create is stored with its resource folder put in front.
    EXPECT_EQ(b->getSheetPath(), "1024_768/skin1024_768/component.plist");
}

TEST_F(XCustomButtonTest, PriorityIsRelativeToTheMenuPriorityUnlessSetAbsolute) {
    // The expected values imply a menu priority of -150 with no popup children, -300 with one and
    // -450 with two. A relative value is added to that, so -300 + -25 = -325 and -450 + -1 = -451,
    // while an absolute 10 stays 10.
    struct Case {
        int popupChildren;
        int value;
        bool setAbsolute;
        int expected;
    } cases[] = {{1, -25, false, -325}, {0, -25, false, -175}, {1, 10, true, 10}, {2, -1, false, -451}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The popup is set up before the button exists, so both create and the later setter see
        // the menu priority of this case.
        popupWithChildren(c.popupChildren);
        XCustomButton* b =
            XCustomButton::create(receiver.get(), callfunc_selector(Receiver::onClick), "buttonUp.png",
                                  "buttonOver.png", "buttonDisable.png", "component.plist", -25);
        ASSERT_NE(b, nullptr);
        // The second argument means relative: false stores the value as it is, true adds it to the
        // menu priority.
        if (c.setAbsolute)
            b->setButtonPriority(c.value, false);
        else
            b->setButtonPriority(c.value, true);
        holder->addChild(b);
        EXPECT_EQ(b->getBtnTouchPriority(), c.expected);
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(XCustomButtonTest, PressAndBounceFollowTheirFactorsAndTheRestScale) {
    // Both factors multiply the rest scale. The last row proves it: at rest 2 the press gives 0.9
    // x 2 = 1.8 and the bounce peaks near 1.1 x 2 = 2.2.
    struct Case {
        float rest, press, bounce;
    } cases[] = {{1, 0.9f, 1.1f}, {1, 0.8f, 1.2f}, {2, 0.9f, 1.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rest << " " << c.press << " " << c.bounce);
        XCustomButton* b = make();
        // The rest scale and the current scale are separate settings. The first is what presses
        // are measured against and what the button returns to, so both are set to start from a
        // settled state.
        b->setDefaultScale(c.rest);
        b->setScale(c.rest);
        b->setZoomOutScale(c.press);
        b->setZoomInScale(c.bounce);
        const Point centre = centreOf(b);
        touchBegan(1, centre);
        EXPECT_TRUE(b->isPressed());
        EXPECT_TRUE(shows(b, "buttonOver.png"));
        // No frame is stepped after the touch begins, so the press scale has to be applied at once
        // and not through an animation.
        EXPECT_FLOAT_EQ(b->getScale(), c.press * c.rest);
        touchEnded(1, centre);
        EXPECT_TRUE(shows(b, "buttonUp.png"));
        EXPECT_NEAR(peakScale(b), c.bounce * c.rest, 0.02f);
        // peakScale() has used up 0.3 s, so the bounce must be over by now and the scale back at
        // exactly the rest value.
        EXPECT_FLOAT_EQ(b->getScale(), c.rest);
        EXPECT_EQ(b->getAnchorPoint(), Point(0.5f, 0.5f));
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(XCustomButtonTest, AClosedZoomChangesOnlyThePictures) {
    XCustomButton* b = make();
    b->closeButtonMovie(true);
    b->ignoreAnchorPointForPosition(false);
    // An anchor off the middle shows whether a press touches it. With the zoom open the anchor is
    // expected in the middle after a click; here it has to stay where the caller put it.
    b->setAnchorPoint(Point(0, 0));
    const Point centre = centreOf(b);
    touchBegan(1, centre);
    EXPECT_TRUE(shows(b, "buttonOver.png"));
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(b->getAnchorPoint(), Point(0, 0));
    touchEnded(1, centre);
    EXPECT_FLOAT_EQ(peakScale(b), 1.0f);
    EXPECT_EQ(b->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XCustomButtonTest, AClickRunsTheGuideHooksInOrderThenTheSelectorThenTheSound) {
    // A music value of 0 falls back to effect 22; another value, such as 30, is played as given.
    struct Case {
        int music;
        int played;
    } cases[] = {{0, 22}, {30, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        // The guide log and the audio engine are reached through shared accessors, so what an
        // earlier round left there would break the exact list comparisons below.
        GuideCalls::calls().clear();
        AudioEngine::sharedEngine()->clearRequests();
        receiver->clicks = 0;
        XCustomButton* b = make();
        b->setClickMusic(c.music);
        tap(1, centreOf(b));
        EXPECT_EQ(receiver->clicks, 1);
        // Comparing whole vectors fixes the order of the three hooks and also rules out a repeated
        // or extra call.
        EXPECT_EQ(GuideCalls::calls(), (std::vector<std::string>{"index", "hand", "clip"}));
        EXPECT_EQ(effectsPlayed(), std::vector<int>{c.played});
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(XCustomButtonTest, TheSenderFormPassesTheButton) {
    XCustomButton* b = XCustomButton::create(receiver.get(), callfuncO_selector(Receiver::onSender),
                                             "buttonUp.png", "", "", "component.plist", -25);
    ASSERT_NE(b, nullptr);
    // Empty names for the pressed and disabled pictures fall back to the normal one.
    EXPECT_EQ(b->getSelectedPic(), "buttonUp.png");
    EXPECT_EQ(b->getDisabledPic(), "buttonUp.png");
    holder->addChild(b);
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->senders, std::vector<Object*>{b});
    // The argument-less selector, once set, comes first.
    b->setTarGet(receiver.get(), callfunc_selector(Receiver::onClick));
    tap(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
    // Still one: the argument-less selector runs instead of the sender form, not in addition to
    // it.
    EXPECT_EQ(receiver->senders.size(), 1u);
}

TEST_F(XCustomButtonTest, AnEndOutsideCallsTheSelectorOnlyWithTouchTag110) {
    // Tag 110 is matched exactly; 111 and the plain 0 leave an outside end without a call.
    struct Case {
        int tag;
        int clicks;
    } cases[] = {{110, 1}, {0, 0}, {111, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        receiver->clicks = 0;
        AudioEngine::sharedEngine()->clearRequests();
        GuideCalls::calls().clear();
        XCustomButton* b = make();
        b->setTouchTag(c.tag);
        touchBegan(1, centreOf(b));
        // The touch starts on the button and ends 400 to the right, far beyond its width of 60.
        touchEnded(1, centreOf(b) + Point(400, 0));
        EXPECT_EQ(receiver->clicks, c.clicks);
        // Even when tag 110 makes the selector run, the outside end skips the click sound and the
        // guide hooks, so it is not a full click.
        EXPECT_TRUE(effectsPlayed().empty());
        EXPECT_TRUE(GuideCalls::calls().empty());
        // 0.2 s is enough for the scale to settle back to 1 after an outside end.
        stepFrames(20, 0.01f);
        EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(XCustomButtonTest, ATouchOutsideIsNotClaimed) {
    XCustomButton* b = make();
    tap(1, at(0, 0));
    EXPECT_FALSE(b->isPressed());
    // The press rectangle is recorded by a press that was claimed, so a miss leaves it unset.
    EXPECT_FALSE(b->hasPressRect());
    EXPECT_EQ(receiver->clicks, 0);
}

TEST_F(XCustomButtonTest, DisablingShowsTheDisabledPictureAndTakesNoTouches) {
    XCustomButton* b = make();
    b->setEnabled(false);
    EXPECT_TRUE(shows(b, "buttonDisable.png"));
    // Disabling also switches touch handling off; the following tap confirms that no click gets
    // through.
    EXPECT_FALSE(b->isTouchEnabled());
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->clicks, 0);
    b->setEnabled(true);
    EXPECT_TRUE(shows(b, "buttonUp.png"));
    // Swapping pictures there and back must not leave the size of another picture behind, since
    // the size decides where touches land.
    EXPECT_EQ(b->getContentSize(), Size(60, 30));
    tap(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XCustomButtonTest, ACancelledTouchPutsTheRestLookBack) {
    XCustomButton* b = make();
    touchBegan(1, centreOf(b));
    touchCancelled(1, centreOf(b));
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(shows(b, "buttonUp.png"));
    // Checked without stepping a frame: a cancel restores the scale at once, with no bounce to
    // wait for.
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(receiver->clicks, 0);
}

TEST_F(XCustomButtonTest, OnePressAcrossTheFamily) {
    XButton* text =
        XButton::create("OK", receiver.get(), callfunc_selector(Receiver::onClick), 0, 50, 49, 1, 0);
    holder->addChild(text);
    XCustomButton* b = make();
    // Moved away from the text button so that each finger hits just one of the two.
    b->setPosition(Point(300, 300));
    const Rect box = text->boundingBox();
    const Point textCentre = at(box.getMidX(), box.getMidY());
    touchBegan(1, textCentre);
    touchBegan(2, centreOf(b));
    // The second finger takes the press away from the first, although the buttons are of different
    // classes. The press is therefore shared by the family and the latest one holds it.
    EXPECT_FALSE(text->isPressed());
    // Both buttons report to the same counter, so a count of 0 here shows that the text button
    // lost its click, and the later 1 belongs to the picture button.
    touchEnded(1, textCentre);
    EXPECT_EQ(receiver->clicks, 0);
    touchEnded(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XCustomButtonTest, NewPicturesReplaceTheFaceUnlessTheNamesAreThePresentOnes) {
    XCustomButton* b = make();
    tap(1, centreOf(b));
    // The press rectangle outlives the tap, which makes it a marker for whether the face was
    // rebuilt later on.
    ASSERT_TRUE(b->hasPressRect());
    // The three picture names alone decide whether anything changes. They are the same here, so
    // the different sheet name is ignored and the old sheet path stays.
    b->changeButtonBg("buttonUp.png", "buttonOver.png", "buttonDisable.png", "other.plist");
    EXPECT_EQ(b->getSheetPath(), "1024_768/skin1024_768/component.plist");
    EXPECT_TRUE(b->hasPressRect());
    b->changeButtonBg("buttonUp2.png", "", "", "component.plist");
    EXPECT_TRUE(shows(b, "buttonUp2.png"));
    EXPECT_EQ(b->getSelectedPic(), "buttonUp2.png");
    // A real change drops the recorded press rectangle, as it belonged to the previous face.
    EXPECT_FALSE(b->hasPressRect());
    touchBegan(2, centreOf(b));
    EXPECT_TRUE(shows(b, "buttonUp2.png"));
    touchEnded(2, centreOf(b));
}

TEST_F(XCustomButtonTest, TheExtraPictureIsDrawnAboveTheFace) {
    XCustomButton* b = make();
    EXPECT_EQ(b->getButtonBg(), nullptr);
    // The second argument has no effect on the result: the picture is found by the first name
    // alone.
    b->setButtonBg("mask.png", "ignored");
    ASSERT_NE(b->getButtonBg(), nullptr);
    EXPECT_EQ(b->getButtonBg()->getParent(), b);
    EXPECT_EQ(b->getButtonBg()->getContentSize(), Size(16, 16));
    b->setButtonBg("buttonOver4.png", "");
    EXPECT_EQ(b->getButtonBg()->getContentSize(), Size(40, 28));
    // Two children are the face and the one extra picture, so a second call replaces the earlier
    // extra instead of stacking another.
    EXPECT_EQ(b->getChildrenCount(), 2u);
    b->setButtonBg("nosuch.png", "");
    // A name that cannot be found leaves the child count as it was.
    EXPECT_EQ(b->getChildrenCount(), 2u);
}

TEST_F(XCustomButtonTest, FileModeTakesPictureFiles) {
    const std::string file = "1024_768/skin1024_768/loadingView.png";
    XCustomButton* b = XCustomButton::createWithFilePath(
        receiver.get(), callfuncO_selector(Receiver::onSender), file, "", "", -25);
    ASSERT_NE(b, nullptr);
    Texture2D* picture = b->getFace()->getTexture();
    ASSERT_NE(picture, nullptr);
    // In file mode the button takes its size from the whole texture.
    EXPECT_EQ(b->getContentSize(), picture->getContentSize());
    holder->addChild(b);
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->senders.size(), 1u);
    // A picture file that cannot be loaded makes the factory return null.
    EXPECT_EQ(XCustomButton::createWithFilePath(receiver.get(), nullptr, "nosuch.png", "", "", -25), nullptr);
}

TEST_F(XCustomButtonTest, AMissingSheetOrFrameGivesNoButton) {
    // The first call has a good frame name but no such sheet, the second a good sheet without that
    // frame. Either gap alone is enough for create to return null.
    EXPECT_EQ(XCustomButton::create(receiver.get(), callfunc_selector(Receiver::onClick), "buttonUp.png", "",
                                    "", "nosuch.plist", -25),
              nullptr);
    EXPECT_EQ(XCustomButton::create(receiver.get(), callfunc_selector(Receiver::onClick), "nosuch.png", "",
                                    "", "component.plist", -25),
              nullptr);
}

TEST_F(XCustomButtonTest, AnInvisibleButtonWorksOnlyAsAHitAreaHiddenOnPurpose) {
    XCustomButton* b = make();
    b->setVisible(false);
    tap(1, centreOf(b));
    EXPECT_EQ(receiver->clicks, 0);
    // The button stays invisible; this switch only lets it take touches in that state.
    b->setHiddenHitArea(true);
    tap(2, centreOf(b));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(XCustomButtonTest, ItemDataIsCarriedForThePanel) {
    XCustomButton* b = make();
    // Two different values, so a mix-up of the two fields would show.
    b->setGoodsID(77);
    b->setGoodsType(3);
    EXPECT_EQ(b->getGoodsID(), 77);
    EXPECT_EQ(b->getGoodsType(), 3);
}

} // namespace
