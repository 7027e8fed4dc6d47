// Menu entries, radio buttons and their group, and check boxes: looks, geometry, enabling, touch
// priorities and roads (an entry fires wherever its touch is lifted), cancelled touches and the bare
// entry of a missing sheet.
#include "widgets/RadioButtonGroup.h"
#include "widgets/XRadioButton.h"
#include "widgets/xCheckBox.h"
#include "widgets/xMenuButton.h"

#include "core/base/DefaultStyle.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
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

// Entries are built through make with the receiver's onSender as their callback, so
// receiver->senders counts the firings and tells which entry sent them. The fixed position makes
// (20, 20) a hit and (200, 20) a miss.
class MenuButtonTest : public WidgetTest {
protected:
    void TearDown() override {
        // Put back here rather than at the end of the iPhone test, so it happens even when that
        // test stops early; the platform is static state and would shift the labels of later
        // tests.
        Application::setTargetPlatform(SystemStyle::kAndroid);
        WidgetTest::TearDown();
    }
    xMenuButton* make(const char* text = "Info") {
        xMenuButton* entry = xMenuButton::create(text, receiver.get(), callfuncO_selector(Receiver::onSender),
                                                 1, 120, 40, "mask.png");
        entry->setPosition(Point(10, 10));
        holder->addChild(entry);
        return entry;
    }
};

TEST_F(MenuButtonTest, BackgroundsIconAndLabelAreLaidOut) {
    xMenuButton* e = make();
    ASSERT_TRUE(e->isBuilt());
    EXPECT_EQ(e->getContentSize(), Size(120, 40));
    EXPECT_TRUE(e->getNormalBg()->isVisible());
    EXPECT_FALSE(e->getSelectedBg()->isVisible());
    EXPECT_FALSE(e->getDisabledBg()->isVisible());
    EXPECT_EQ(e->getNormalBg()->getPreferredSize(), Size(120, 40));
    // The icon is centred by its height, (40 - 16) / 2 = 12. It ends at 3 + 16 = 19 and the label
    // starts three further on, at 22.
    EXPECT_EQ(e->getIcon()->getPosition(), Point(3, 12)); // 16-point icon
    // The style's font size is cut to a whole number before the text is measured; measuring with a
    // fraction could give another height and so another y for the label.
    const float fontSize =
        static_cast<float>(static_cast<int>(style()->getButtonDefaultStyle()->getDefaultFontSize()));
    const float h = StringUtils::getStringSize("Info", "Arial", fontSize).height;
    EXPECT_EQ(e->getLabel()->getPosition(), Point(22, (40 - h) / 2));
    EXPECT_STREQ(e->getLabel()->getString(), "Info");
    EXPECT_EQ(e->getLabel()->getFontFillColor(), style()->getColorValue(35));
}

TEST_F(MenuButtonTest, OnTheIPhoneTheLabelStartsElevenFurtherLeft) {
    Application::setTargetPlatform(SystemStyle::kIPhone);
    xMenuButton* e = make();
    // The usual start of 22 less 11.
    EXPECT_FLOAT_EQ(e->getLabel()->getPositionX(), 11);
}

TEST_F(MenuButtonTest, ATouchLiftedAnywhereFiresAndPlaysTheClick) {
    // The popup layer is filled before the entry is made, because the entry's priority is worked
    // out from that layer: -300 - 1001 = -1301.
    popupWithChildren(1);
    xMenuButton* e = make();
    // The menu priority of the topmost panel (one child in the popup layer) minus 1001.
    EXPECT_EQ(e->getTouchPriority(), -300 - 1001);
    touchBegan(1, at(20, 20));
    EXPECT_TRUE(e->getSelectedBg()->isVisible());
    EXPECT_FALSE(e->getNormalBg()->isVisible());
    // The lift at (500, 300) is far outside the entry and still fires: only the start of the touch
    // decides whether the entry takes it.
    touchEnded(1, at(500, 300));
    EXPECT_TRUE(e->getNormalBg()->isVisible());
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], e);
    // The list holds a single sound for the press and the lift together.
    EXPECT_EQ(effectsPlayed(), std::vector<int>{22});
    // Outside: not taken.
    tap(2, at(200, 20));
    EXPECT_EQ(receiver->senders.size(), 1u);
    // Cancelled: the look goes back, nothing fires.
    touchBegan(3, at(20, 20));
    touchCancelled(3, at(20, 20));
    EXPECT_TRUE(e->getNormalBg()->isVisible());
    EXPECT_FALSE(e->getSelectedBg()->isVisible());
    EXPECT_EQ(receiver->senders.size(), 1u);
}

TEST_F(MenuButtonTest, EntriesComeBeforeThePanelsButtons) {
    popupWithChildren(1);
    make();
    // A swallowing handler at the panel's button priority under the entry gets nothing.
    XCustomButton* under = XCustomButton::create(receiver.get(), callfunc_selector(Receiver::onClick),
                                                 "buttonUp.png", "", "", "component.plist", -25);
    under->setPosition(Point(40, 30));
    holder->addChild(under);
    // Both the entry and the button lie under (40, 30). The entry's priority of -1301 is the lower
    // number, so it is asked first and takes the touch.
    tap(1, at(40, 30));
    EXPECT_EQ(receiver->clicks, 0);
    EXPECT_EQ(receiver->senders.size(), 1u);
}

TEST_F(MenuButtonTest, DisablingGreysAndStopsTouchesAndTheSameStateChangesNothing) {
    xMenuButton* e = make();
    // The label's rebuild count reveals needless work: enabling an entry that is already enabled
    // must return before it touches the label.
    const unsigned int rebuilds = e->getLabel()->getTextureRebuildCount();
    e->setEnabled(true);
    EXPECT_EQ(e->getLabel()->getTextureRebuildCount(), rebuilds);
    e->setEnabled(false);
    EXPECT_FALSE(e->isEnabled());
    EXPECT_TRUE(e->getDisabledBg()->isVisible());
    EXPECT_FALSE(e->getNormalBg()->isVisible());
    EXPECT_EQ(e->getLabel()->getFontFillColor(), style()->getColorValue(43));
    tap(1, at(20, 20));
    EXPECT_TRUE(receiver->senders.empty());
    // Enabling again has to undo the background, the text colour and the touch block together, so
    // all three are checked.
    e->setEnabled(true);
    EXPECT_TRUE(e->getNormalBg()->isVisible());
    EXPECT_EQ(e->getLabel()->getFontFillColor(), style()->getColorValue(35));
    tap(2, at(20, 20));
    EXPECT_EQ(receiver->senders.size(), 1u);
}

TEST_F(MenuButtonTest, WithoutTheSheetTheEntryIsBareAndUntouchable) {
    engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    // Frames loaded earlier are dropped too, so the entry cannot take its pictures from the cache
    // once the files are out of reach.
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    xMenuButton* e = make();
    // Unlike the progress bars, an entry without its pictures is not null, so a caller can still
    // place and attach it; isBuilt tells the two cases apart.
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isBuilt());
    EXPECT_EQ(e->getChildrenCount(), 0u);
    tap(1, at(20, 20));
    EXPECT_TRUE(receiver->senders.empty());
    // The setters must cope with backgrounds and a label that were never created. The text is kept
    // all the same and can be read back.
    e->setEnabled(false);
    e->setWidth(50);
    e->setLabel("x");
    EXPECT_EQ(e->getText(), "x");
}

TEST_F(MenuButtonTest, SetWidthStretchesTheBackgrounds) {
    xMenuButton* e = make();
    e->setWidth(200);
    EXPECT_EQ(e->getContentSize(), Size(200, 40));
    // The disabled background is hidden at this point but has to be stretched as well, or the
    // entry would change size when it is disabled.
    EXPECT_EQ(e->getDisabledBg()->getPreferredSize(), Size(200, 40));
    e->setLabelAndColor("New", Color3B(1, 2, 3));
    EXPECT_STREQ(e->getLabel()->getString(), "New");
    EXPECT_EQ(e->getLabel()->getColor(), Color3B(1, 2, 3));
}

using RadioTest = WidgetTest;

TEST_F(RadioTest, StatesPickTheirPicturesAndOthersCountAsUnselected) {
    XRadioButton* r = XRadioButton::creat("ab", kRadioSelected);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(showsFrame(r->getStateImage(), "radioSelected.png"));
    // 7 is outside the enum. It is stored as unselected, not merely drawn that way, so getState
    // does not return a stray number.
    r->updataState(static_cast<RadioButtonState>(7));
    EXPECT_EQ(r->getState(), kRadioUnselected);
    EXPECT_TRUE(showsFrame(r->getStateImage(), "radioUp.png"));
    r->updataState(kRadioDisabled);
    EXPECT_TRUE(showsFrame(r->getStateImage(), "radioDisable.png"));
    r->updataState(kRadioUnselected);
    EXPECT_TRUE(showsFrame(r->getStateImage(), "radioUp.png"));
}

TEST_F(RadioTest, TheLabelStartsFiveRightOfThePicture) {
    XRadioButton* r = XRadioButton::creat("abcd", kRadioUnselected);
    // The leading :: is needed because the new local name already hides the function inside its
    // own initializer.
    SystemStyle& style = *::style();
    const float w =
        StringUtils::getStringSize("abcd", style.getDefaultFont(), static_cast<float>(style.getFontSize16()))
            .width;
    // 20 for the picture, then the measured text with 10 to spare. The label's x of 25 is the
    // picture's width plus 5.
    EXPECT_EQ(r->getContentSize(), Size(20 + w + 10, 20));
    EXPECT_EQ(r->getLabel()->getPosition(), Point(25, -1));
    EXPECT_EQ(r->getLabel()->getDimensions(), Size(w + 10, 20));
    EXPECT_STREQ(r->getLabel()->getString(), "abcd");
    EXPECT_EQ(r->getStateImage()->getPosition(), Point(10, 10));
}

TEST_F(RadioTest, GroupLaysOutSelectsAndFollowsTaps) {
    Array* texts = Array::create();
    for (const char* t : {"a", "b", "c"})
        texts->addObject(String::create(t));
    // Three to a row in a width of 600 gives cells of 200, so the buttons stand at 0, 200 and 400.
    // Tags count from 1, and the 2 preselects the second.
    RadioButtonGroup* g = RadioButtonGroup::create(texts, 3, Size(600, 40), 2, kRadioHorizontal);
    ASSERT_NE(g, nullptr);
    holder->addChild(g);
    for (int tag = 1; tag <= 3; ++tag) {
        SCOPED_TRACE(tag);
        ASSERT_NE(g->getRadioButton(tag), nullptr);
        EXPECT_EQ(g->getRadioButton(tag)->getPosition(), Point(200.0f * (tag - 1), 0));
        EXPECT_EQ(g->getRadioButton(tag)->getState(), tag == 2 ? kRadioSelected : kRadioUnselected);
    }
    EXPECT_EQ(g->getSelectedIndex(), 2);
    // The third button starts at 400, so 405 falls just inside it; selecting it must also release
    // the second.
    tap(1, at(405, 10));
    EXPECT_EQ(g->getSelectedIndex(), 3);
    EXPECT_EQ(g->getRadioButton(3)->getState(), kRadioSelected);
    EXPECT_EQ(g->getRadioButton(2)->getState(), kRadioUnselected);
    tap(2, at(150, 10)); // between buttons: the choice stays
    EXPECT_EQ(g->getSelectedIndex(), 3);
    g->selecteRadioButton(9); // outside 1 to n: none selected
    for (int tag = 1; tag <= 3; ++tag)
        EXPECT_EQ(g->getRadioButton(tag)->getState(), kRadioUnselected);
}

TEST_F(RadioTest, ALongListWrapsToANewRowAndAColumnStepsDown) {
    Array* texts = Array::create();
    for (const char* t : {"a", "b", "c"})
        texts->addObject(String::create(t));
    // With two to a row the third button goes back to x 0, 25 below the first row.
    RadioButtonGroup* row = RadioButtonGroup::create(texts, 2, Size(400, 40), 1, kRadioHorizontal);
    EXPECT_EQ(row->getRadioButton(3)->getPosition(), Point(0, -25));
    // In a column the height is shared out instead: 300 / 3 = 100 per button, which puts the
    // second at y 100.
    RadioButtonGroup* column = RadioButtonGroup::create(texts, 3, Size(100, 300), 1, kRadioVertical);
    EXPECT_EQ(column->getRadioButton(2)->getPosition(), Point(0, 100));
}

class CheckBoxTest : public WidgetTest {
protected:
    xCheckBox* make() {
        // -25 is relative to the topmost panel, not the number the touches are finally ordered by.
        xCheckBox* box = xCheckBox::create(-25);
        box->setPosition(Point(50, 50));
        box->setFun(receiver.get(), callfunc_selector(Receiver::onClick));
        holder->addChild(box);
        return box;
    }
};

TEST_F(CheckBoxTest, ATapTogglesThenTellsTheReceiver) {
    xCheckBox* box = make();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(24, 24));
    EXPECT_EQ(box->getTextLabPtr()->getPosition(), Point(22, 0));
    // The hit button is invisible yet takes the taps below, so its visibility must not be used to
    // switch touches off.
    EXPECT_FALSE(box->getHitButton()->isVisible());
    EXPECT_TRUE(showsFrame(box->getMark(), "checkBoxUp.png"));
    tap(1, at(50, 50));
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(receiver->clicks, 1);
    EXPECT_TRUE(showsFrame(box->getMark(), "checkBoxSelected.png"));
    tap(2, at(55, 55));
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(receiver->clicks, 2);
    tap(3, at(80, 50)); // past the hit area
    EXPECT_EQ(receiver->clicks, 2);
}

TEST_F(CheckBoxTest, DisabledAndLockLooks) {
    xCheckBox* box = make();
    box->setEnable(false);
    // A disabled box still accepts a selection from code. The state changes, but the picture stays
    // the disabled one and taps are ignored.
    box->setSelected(true);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(showsFrame(box->getMark(), "checkBoxDisable.png"));
    tap(1, at(50, 50));
    EXPECT_EQ(receiver->clicks, 0);

    // The steps from here on build on one another: the box is still selected and disabled, so mode
    // 2 shows the closed lock in grey.
    box->setRadioSelect(true);
    EXPECT_EQ(box->getMode(), 2);
    EXPECT_TRUE(showsFrame(box->getMark(), "EquipLock.png"));
    EXPECT_TRUE(box->getMark()->isGrey());
    // This enables the box without leaving mode 2: the grey goes, and the next tap clears the
    // selection and opens the lock.
    box->setEnableParticBook(true);
    EXPECT_EQ(box->getMode(), 2);
    EXPECT_FALSE(box->getMark()->isGrey());
    tap(2, at(50, 50));
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(showsFrame(box->getMark(), "EquipUnLock.png"));

    box->setSelectedSealedBookBg(true);
    EXPECT_EQ(box->getMode(), 1);
    // Touches are switched off separately from enabling, so the box keeps its normal selected look
    // while the tap changes nothing.
    box->setIsTouchabled(false);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(showsFrame(box->getMark(), "checkBoxSelected.png"));
    tap(3, at(50, 50));
    EXPECT_TRUE(box->isSelected());
}

TEST_F(CheckBoxTest, TheHitButtonTakesTheRelativePriority) {
    popupWithChildren(1);
    xCheckBox* box = make();
    EXPECT_EQ(box->getPriority(), -25);
    // One panel in the popup layer contributes -300, and -300 - 25 = -325. The box itself goes on
    // reporting the relative -25.
    EXPECT_EQ(box->getHitButton()->getBtnTouchPriority(), -325);
}

} // namespace
