// The value slider: its layout, placing by value, the drag with its upward snap (whole units, at most
// the real maximum), the owner's answers (a refusal puts the thumb at the real maximum and asks again),
// the plus and minus buttons, the inactive slider, a cancelled drag, no travel, and weak targets.
#include "widgets/xSlider.h"

#include "engine/Application.h"
#include "engine/ControlButton.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "resources/PathManager.h"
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
using testsupport::touchMoved;

namespace {

// Plays the slider's owner and logs what reaches it, one list per callback. The payload is a
// SizeValue with the value as width and the maximum as height, so a drag to 7.5 of 10 arrives as
// Size(7.5, 10).
struct SliderOwner : Object {
    // Written back as the reply to each update: 1 accepts the asked value, 0 refuses it. It stays
    // until a test changes it, so a 0 refuses a follow-up ask as well.
    int answer = 1;
    std::vector<Size> asked;
    std::vector<Size> finished;
    std::vector<Size> added;
    void update(Object* payload, void* reply) {
        auto* size = dynamic_cast<SizeValue*>(payload);
        // Any other payload is logged as (-1, -1), a pair no test expects, so a wrong type shows
        // up as a failed comparison and not as a null dereference.
        asked.push_back(size ? size->getValue() : Size(-1, -1));
        *static_cast<int*>(reply) = answer;
    }
    void done(Object* payload, void*) {
        auto* size = dynamic_cast<SizeValue*>(payload);
        finished.push_back(size ? size->getValue() : Size(-1, -1));
    }
    void add(Object* payload) {
        auto* size = dynamic_cast<SizeValue*>(payload);
        added.push_back(size ? size->getValue() : Size(-1, -1));
    }
};

// Test sheet: buttons 40 x 40, thumb 70 x 70 (content scale 1), track 200 x 20, bar 180 x 12, inset 23.
constexpr float kOriginX = 40 + 23 + 35;

class xSliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // adopt takes over the reference that new gives, so this RefPtr is the fixture's only hold
        // on the owner and setting it to null lets the owner go.
        owner = RefPtr<SliderOwner>::adopt(new SliderOwner());
    }
    // Travel = width - 196.
    xSlider* make(float travel = 200, bool withOwner = true) {
        xSlider* s = xSlider::create();
        // 196 is twice kOriginX: the thumb's centre stays 40 + 23 + 35 = 98 from either end. A
        // travel of 200 gives a width of 396 and lets the centre run from x 98 to 298.
        s->setSize(travel + 196, 55);
        if (withOwner)
            s->setCallBack(owner.get(), slider_selector(SliderOwner::done),
                           slider_selector(SliderOwner::update));
        s->setUnit(1);
        holder->addChild(s);
        return s;
    }
    static float thumbX(xSlider* s) { return s->getThrumb()->getPositionX(); }
    // Drags the thumb by dx from where it stands.
    static void drag(xSlider* s, float dx, bool cancel = false) {
        // Starts from the thumb's present place, so dx is relative. With a travel of 200 and a
        // maximum of 10 one unit is 20 points, and a dx of 50 adds 2.5 units before the snap.
        const Point start = at(thumbX(s), s->getThrumb()->getPositionY());
        touchBegan(1, start);
        touchMoved(1, start + Point(dx, 0));
        if (cancel)
            touchCancelled(1, start + Point(dx, 0));
        else
            touchEnded(1, start + Point(dx, 0));
    }
    static Point centreOf(XCustomButton* b) {
        const Rect box = b->boundingBox();
        return at(box.getMidX(), box.getMidY());
    }
    RefPtr<SliderOwner> owner;
};

TEST_F(xSliderTest, LayoutFromTheButtonsTrackAndThumb) {
    xSlider* s = make(200);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->getTravel(), 200);
    EXPECT_DOUBLE_EQ(s->getInset(), 23);
    EXPECT_EQ(s->getContentSize(), Size(396, 55));
    EXPECT_EQ(s->getTrack()->getPosition(), Point(40, 10));
    // The track fills what the two 40 wide buttons leave: 396 - 80 = 316.
    EXPECT_EQ(s->getTrack()->getPreferredSize(), Size(316, 20));
    EXPECT_EQ(s->getBar()->getPosition(), Point(68, 14));
    EXPECT_EQ(s->getThumbOrigin(), Point(kOriginX, 20));
    EXPECT_EQ(s->getThrumb()->getContentSize(), Size(70, 70));
    EXPECT_FALSE(s->getThrumb()->getZoomOnTouchDown());
    EXPECT_EQ(s->getReduceButton()->getPosition(), Point(20, 20));
    EXPECT_EQ(s->getAddButton()->getPosition(), Point(376, 20));
    EXPECT_TRUE(s->isActive());
}

TEST_F(xSliderTest, SetValuePlacesTheThumbAndCapsAtTheRealMaximum) {
    // The thumb stands at value over maximum, while the stored value is also capped at realMax:
    // with 3, 5, 10 the value is 3 but the thumb sits at 5/10 of 200, which is 100. A maximum of 0
    // counts as 1, so 5 becomes 1, the thumb goes to the far end and the slider is inactive.
    struct Case {
        double realMax;
        double value;
        double maximum;
        double expectedValue;
        float expectedX;
        bool active;
    } cases[] = {
        {10, 5, 10, 5, kOriginX + 100, true},    {0, 5, 10, 0, kOriginX + 100, true},  // real maximum unset
        {3, 5, 10, 3, kOriginX + 100, true},     {10, 5, 0, 1, kOriginX + 200, false}, // no maximum
        {0.5, 5, 0, 0.5, kOriginX + 200, false}, {10, 20, 10, 10, kOriginX + 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        xSlider* s = make(200);
        s->setRealMaxValue(c.realMax);
        s->setValue(c.value, c.maximum);
        EXPECT_DOUBLE_EQ(s->getCurValue(), c.expectedValue);
        EXPECT_FLOAT_EQ(thumbX(s), c.expectedX);
        EXPECT_EQ(s->isActive(), c.active);
        // The bar's width follows the thumb: its x less 40, so a thumb at 198 gives 158.
        EXPECT_FLOAT_EQ(s->getBar()->getPreferredSize().width, c.expectedX - 40);
    }
    EXPECT_TRUE(owner->asked.empty()); // placing by value asks nobody
}

TEST_F(xSliderTest, ADragSnapsUpToWholeUnits) {
    // One unit is 200 / 10 = 20 points. A dx of 50 is 2.5 and goes up to 3, or to 5 with a unit of
    // 5; a dx of 40 is exactly 2 and stays there; 500 and -30 stop at the ends of the travel.
    struct Case {
        double unit;
        float dx;
        double value;
        float x;
    } cases[] = {{1, 50, 3, kOriginX + 60},
                 {5, 50, 5, kOriginX + 100},
                 {1, 40, 2, kOriginX + 40},
                 {1, 500, 10, kOriginX + 200},
                 {1, -30, 0, kOriginX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        // The owner is shared by all rounds, so its log is emptied to make the count below cover
        // this drag alone.
        owner->finished.clear();
        xSlider* s = make(200);
        s->setUnit(c.unit);
        s->setRealMaxValue(10);
        s->setValue(0, 10);
        drag(s, c.dx);
        EXPECT_DOUBLE_EQ(s->getCurValue(), c.value);
        EXPECT_FLOAT_EQ(thumbX(s), c.x);
        EXPECT_FALSE(s->isDragging());
        ASSERT_EQ(owner->finished.size(), 1u);
        EXPECT_EQ(owner->finished[0], Size(static_cast<float>(c.value), 10));
    }
}

TEST_F(xSliderTest, TheSnapStopsAtTheRealMaximum) {
    xSlider* s = make(200);
    s->setRealMaxValue(4.5);
    s->setValue(0, 10);
    // 180 points stand for 9, beyond the real maximum. The result is 4, the last whole unit within
    // 4.5, at 4 * 20 = 80; snapping 4.5 upward would give 5 and pass the limit.
    drag(s, 180);
    EXPECT_DOUBLE_EQ(s->getCurValue(), 4);
    EXPECT_FLOAT_EQ(thumbX(s), kOriginX + 80);
}

TEST_F(xSliderTest, MovesAskTheOwnerAndARefusalJumpsToTheRealMaximum) {
    xSlider* s = make(200);
    s->setRealMaxValue(4);
    s->setValue(0, 10);
    // Both asks get this 0. The first is for 150 / 20 = 7.5; after the jump to 4 the second
    // refusal moves nothing and brings no third ask, so the exchange cannot loop.
    owner->answer = 0;
    const Point start = at(kOriginX, 20);
    touchBegan(1, start);
    touchMoved(1, start + Point(150, 0));
    ASSERT_EQ(owner->asked.size(), 2u);
    EXPECT_EQ(owner->asked[0], Size(7.5f, 10));
    EXPECT_EQ(owner->asked[1], Size(4, 10)); // asked again with the real maximum
    EXPECT_FLOAT_EQ(thumbX(s), kOriginX + 80);
    EXPECT_DOUBLE_EQ(s->getCurValue(), 4);
    // 4 is already a whole unit, so lifting the finger leaves the value where the refusal put it.
    touchEnded(1, start + Point(150, 0));
    EXPECT_DOUBLE_EQ(s->getCurValue(), 4);
}

TEST_F(xSliderTest, ACancelledDragEndsAsALiftedOne) {
    xSlider* s = make(200);
    s->setRealMaxValue(10);
    s->setValue(0, 10);
    // The cancel must still snap, 2.5 up to 3, and report to done once, or the owner would never
    // hear of the value the slider now holds.
    drag(s, 50, true);
    EXPECT_FALSE(s->isDragging());
    EXPECT_DOUBLE_EQ(s->getCurValue(), 3);
    ASSERT_EQ(owner->finished.size(), 1u);
    // The buttons work again afterwards.
    tap(2, centreOf(s->getAddButton()));
    EXPECT_DOUBLE_EQ(s->getCurValue(), 4);
}

TEST_F(xSliderTest, PlusAndMinusStepByTheUnit) {
    // Plus stops at 10, and a refusal there steps one unit back to 9. Minus stops at 0, so 0.5
    // gives 0 and not -0.5, and a refusal does not hold it. Each press reports to done once, even
    // when the value stays the same.
    struct Case {
        const char* name;
        double start;
        int answer;
        bool plus;
        double value;
    } cases[] = {{"plus", 3, 1, true, 4},
                 {"plus at the maximum", 10, 1, true, 10},
                 {"plus refused", 10, 0, true, 9},
                 {"minus", 3, 1, false, 2},
                 {"minus from half", 0.5, 1, false, 0},
                 {"minus refused still steps", 3, 0, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner->finished.clear();
        xSlider* s = make(200);
        s->setRealMaxValue(10);
        s->setValue(c.start, 10);
        owner->answer = c.answer;
        tap(1, centreOf(c.plus ? s->getAddButton() : s->getReduceButton()));
        EXPECT_DOUBLE_EQ(s->getCurValue(), c.value);
        ASSERT_EQ(owner->finished.size(), 1u);
        EXPECT_EQ(owner->finished[0], Size(static_cast<float>(c.value), 10));
        // Each round puts its buttons at the same spot, so the old slider goes before the next one
        // is tapped.
        holder->removeChild(s, true);
    }
}

TEST_F(xSliderTest, AnInactiveSliderOnlyRunsTheAddSelector) {
    xSlider* s = make(200);
    s->setRealMaxValue(10);
    // The maximum of 0 makes the slider inactive. It is counted as 1, which is why the add
    // selector below receives Size(0, 1).
    s->setValue(0, 0);
    s->setAddCallBack(owner.get(), callfuncO_selector(SliderOwner::add));
    const float x = thumbX(s);
    drag(s, 60);
    EXPECT_FLOAT_EQ(thumbX(s), x);
    tap(2, centreOf(s->getReduceButton()));
    EXPECT_DOUBLE_EQ(s->getCurValue(), 0);
    tap(3, centreOf(s->getAddButton()));
    ASSERT_EQ(owner->added.size(), 1u);
    EXPECT_EQ(owner->added[0], Size(0, 1));
    EXPECT_TRUE(owner->finished.empty());
    EXPECT_TRUE(owner->asked.empty());
}

TEST_F(xSliderTest, NoTravelGivesValueZeroAtTheOrigin) {
    // Less 196 these widths leave a travel of 0 and of -46. Without room no position can stand for
    // a value, so the result is 0 whatever setValue or a drag asks for.
    for (float width : {196.0f, 150.0f}) {
        SCOPED_TRACE(width);
        xSlider* s = xSlider::create();
        s->setSize(width, 55);
        s->setCallBack(owner.get(), slider_selector(SliderOwner::done), slider_selector(SliderOwner::update));
        holder->addChild(s);
        s->setRealMaxValue(10);
        s->setValue(5, 10);
        EXPECT_FLOAT_EQ(thumbX(s), kOriginX);
        EXPECT_DOUBLE_EQ(s->getCurValue(), 0);
        drag(s, 40);
        EXPECT_DOUBLE_EQ(s->getCurValue(), 0);
        EXPECT_FLOAT_EQ(thumbX(s), kOriginX);
        holder->removeChild(s, true);
    }
}

TEST_F(xSliderTest, TouchPrioritiesPutTheButtonsFirstAndAGoneOwnerIsNotCalled) {
    popupWithChildren(1); // P = -300
    xSlider* s = make(200);
    EXPECT_EQ(s->getAddButton()->getBtnTouchPriority(), -325);
    EXPECT_EQ(s->getReduceButton()->getBtnTouchPriority(), -325);
    s->setRealMaxValue(10);
    s->setValue(2, 10);
    // Drops the fixture's reference; the slider holds the owner only weakly. With nobody to ask,
    // changes go through: the button takes 2 to 3, then 20 points, one unit, lead to 4.
    owner = nullptr;
    tap(1, centreOf(s->getAddButton()));
    EXPECT_DOUBLE_EQ(s->getCurValue(), 3);
    drag(s, 20);
    EXPECT_DOUBLE_EQ(s->getCurValue(), 4);
}

TEST_F(xSliderTest, UnitsBelowOneCountAsOne) {
    xSlider* s = make(200);
    // Both setters raise anything below 1 to 1. A step of 0 would leave the buttons without
    // effect, and a negative one would turn plus into minus.
    s->setUnit(0);
    s->setBtnUnit(-2);
    EXPECT_DOUBLE_EQ(s->getUnit(), 1);
    EXPECT_DOUBLE_EQ(s->getBtnUnit(), 1);
    s->setBtnUnit(3);
    EXPECT_DOUBLE_EQ(s->getBtnUnit(), 3);
}

TEST_F(xSliderTest, OnTheTabletTheThumbIsSmallerAndTheSheetIsTheCallers) {
    // The platform is a global setting, so the last line of the test puts it back for the tests
    // that expect the 70 x 70 thumb.
    Application::setTargetPlatform(SystemStyle::kIPad);
    // Frames left in the cache from the setup could let create succeed, so the cache is emptied
    // first to show that the slider does not load the sheet itself.
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    EXPECT_EQ(xSlider::create(), nullptr); // the slider loads no sheet there
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("component.plist"));
    xSlider* s = xSlider::create();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getThrumb()->getContentSize(), Size(55, 55));
    EXPECT_EQ(s->getBar()->getPosition(), Point(40 + static_cast<float>(s->getInset()), 14));
    EXPECT_EQ(s->getAddButton()->getDisabledPic(), "");
    Application::setTargetPlatform(SystemStyle::kAndroid);
}

} // namespace
