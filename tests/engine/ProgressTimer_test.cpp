// Progress timers (percentage clamping, the part a bar shows by midpoint and change rate), the progress
// actions stepped through an action manager, and the state-only control slider: values, layout,
// value-changed reports and drags (a cancel ends a drag as an end does).
#include "engine/ActionManager.h"
#include "engine/ControlSlider.h"
#include "engine/FileUtils.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"
#include "support/Touches.h"

#include <vector>

using namespace engine;
using testsupport::Bytes;

namespace {

// Writes the pictures whose sizes the expected numbers below are worked out from: the bar is 200 x
// 16, the track 200 x 20 and the thumb 30 x 30. Changing one of them changes those numbers.
class ProgressTimerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writePicture("track.png", 200, 20);
        writePicture("progress.png", 200, 16);
        writePicture("thumb.png", 30, 30);
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    }
    void writePicture(const std::string& name, int w, int h) {
        Bytes png = testsupport::encodePng(testsupport::patternRgba(w, h), w, h);
        // Built from a pair of iterators, so zero bytes in the PNG do not end the string.
        writeTempFile(name, std::string(png.begin(), png.end()));
    }
    ProgressTimer* timer() {
        Sprite* s = Sprite::create("progress.png");
        return ProgressTimer::create(s);
    }
};

TEST_F(ProgressTimerTest, StartsAsAnEmptyRadialTimerOverItsSpriteAndClampsThePercentage) {
    ASSERT_EQ(ProgressTimer::create(nullptr), nullptr);
    ProgressTimer* t = timer();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getType(), kProgressTimerTypeRadial);
    EXPECT_EQ(t->getPercentage(), 0);
    EXPECT_EQ(t->getContentSize(), Size(200, 16));
    EXPECT_EQ(t->getMidpoint(), Point(0.5f, 0.5f));
    for (auto [in, out] :
         std::vector<std::pair<float, float>>{{-5, 0}, {42.5f, 42.5f}, {100, 100}, {250, 100}}) {
        t->setPercentage(in);
        EXPECT_EQ(t->getPercentage(), out) << in;
    }
    // Each coordinate is clamped to 0..1 on its own: -1 becomes 0 and 2 becomes 1.
    t->setMidpoint(Point(-1, 2));
    EXPECT_EQ(t->getMidpoint(), Point(0, 1));
}

// Along an axis with rate 1 the shown length is the percentage of the content, and it starts at
// midpoint * (content - shown). For 25 % of 200 from midpoint 1 that is a length of 50 starting at
// 1 * (200 - 50) = 150. An axis with rate 0 keeps its full length, which is why 0 % still has a
// height of 16.
TEST_F(ProgressTimerTest, ABarShowsItsShareFromTheMidpointAlongTheChangeRate) {
    ProgressTimer* t = timer();
    t->setType(kProgressTimerTypeBar);
    struct Case {
        Point midpoint, rate;
        float percent;
        Rect shown;
    };
    const Case cases[] = {
        {Point(0, 0), Point(1, 0), 25, Rect(0, 0, 50, 16)},      // from the left
        {Point(1, 0), Point(1, 0), 25, Rect(150, 0, 50, 16)},    // from the right
        {Point(0, 0), Point(0, 1), 50, Rect(0, 0, 200, 8)},      // from the bottom
        {Point(0.5f, 0), Point(1, 0), 50, Rect(50, 0, 100, 16)}, // from the middle outwards
        {Point(0, 0), Point(1, 0), 0, Rect(0, 0, 0, 16)},
    };
    for (const Case& c : cases) {
        // One timer serves all cases, so each case sets all three values and nothing carries over.
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        t->setPercentage(c.percent);
        EXPECT_EQ(t->shownRect(), c.shown) << c.percent;
    }
    // A radial timer shows nothing at 0 % and its whole content above it.
    t->setType(kProgressTimerTypeRadial);
    // The last bar case left the midpoint at (0, 0) and the percentage at 0. With the middle
    // restored, the empty rectangle lies at (0.5 * 200, 0.5 * 16) = (100, 8).
    t->setMidpoint(Point(0.5f, 0.5f));
    EXPECT_EQ(t->shownRect(), Rect(100, 8, 0, 0));
    t->setPercentage(30);
    EXPECT_EQ(t->shownRect(), Rect(0, 0, 200, 16));
}

TEST_F(ProgressTimerTest, ProgressToMovesFromWhereItStartsAndFromToFromTheGivenValue) {
    RefPtr<ActionManager> manager = RefPtr<ActionManager>::adopt(new ActionManager());
    RefPtr<ProgressTimer> t(timer());
    t->setPercentage(20);
    // Only the target value is given; the start of 20 is read from the timer, so half the time
    // gives 20 + (60 - 20) / 2 = 40.
    manager->addAction(ProgressTo::create(1.0f, 60), t.get(), false);
    manager->update(0); // the first step only starts the clock
    EXPECT_FLOAT_EQ(t->getPercentage(), 20);
    manager->update(0.5f);
    EXPECT_FLOAT_EQ(t->getPercentage(), 40);
    manager->update(0.5f);
    EXPECT_FLOAT_EQ(t->getPercentage(), 60);
    // A finished action leaves the manager by itself, so the next one acts on the timer alone.
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(t.get()), 0u);

    // The timer stands at 60, yet the first step puts it at 100, the given start. After 0.1 of 0.4
    // s a quarter of the way is done: 75.
    manager->addAction(ProgressFromTo::create(0.4f, 100, 0), t.get(), false);
    manager->update(0);
    EXPECT_FLOAT_EQ(t->getPercentage(), 100);
    manager->update(0.1f);
    EXPECT_FLOAT_EQ(t->getPercentage(), 75);
    manager->update(0.3f);
    EXPECT_FLOAT_EQ(t->getPercentage(), 0);

    // A plain node only takes the time.
    RefPtr<Node> plain(Node::create());
    // A node has no percentage to set; the action must still run out and be removed.
    manager->addAction(ProgressTo::create(0.1f, 50), plain.get(), false);
    manager->update(0);
    manager->update(0.1f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(plain.get()), 0u);
}

// Records the slider's value at each value-changed report. The cast is unchecked, so it may only
// be registered with a ControlSlider.
struct ValueLog : Object {
    std::vector<float> values;
    void changed(Object* sender, unsigned int events) {
        if (events & kControlEventValueChanged)
            values.push_back(static_cast<ControlSlider*>(sender)->getValue());
    }
};

TEST_F(ProgressTimerTest, TheSliderClampsItsValuePlacesItsPartsAndReportsOnlyChanges) {
    // One missing picture is enough for the slider not to be made.
    EXPECT_EQ(ControlSlider::create("track.png", "progress.png", "missing.png"), nullptr);
    ControlSlider* s = ControlSlider::create("track.png", "progress.png", "thumb.png");
    ASSERT_NE(s, nullptr);
    RefPtr<ValueLog> log = RefPtr<ValueLog>::adopt(new ValueLog());
    s->addTargetWithActionForControlEvents(log.get(), control_selector(ValueLog::changed),
                                           kControlEventValueChanged);
    s->setMinimumValue(10);
    s->setMaximumValue(20);
    EXPECT_EQ(s->getValue(), 10); // clamped up to the new minimum
    s->setValue(15);
    s->setValue(15);
    s->setValue(99);
    // Three entries for five calls after registration: raising the minimum moved the value to 10,
    // the new maximum left it alone, the second 15 changed nothing, and 99 arrived as 20.
    EXPECT_EQ(log->values, (std::vector<float>{10, 15, 20}));
    s->setValue(12.5f);
    // As wide as the track and as high as the tallest part, the thumb.
    EXPECT_EQ(s->getContentSize(), Size(200, 30));
    // 12.5 lies a quarter of the way from 10 to 20, so the thumb is at 0.25 * 200 = 50, halfway up
    // the height of 30. The progress part is as wide as that distance.
    EXPECT_EQ(s->getThumbSprite()->getPosition(), Point(50, 15));
    EXPECT_FLOAT_EQ(s->getProgressSprite()->getContentSize().width, 50);
    // A maximum below the minimum takes the minimum down with it.
    s->setMaximumValue(5);
    EXPECT_EQ(s->getMinimumValue(), 5);
    EXPECT_EQ(s->getValue(), 5);
    // A target that is gone is skipped; the others are still called.
    s->setMinimumValue(0);
    RefPtr<ValueLog> other = RefPtr<ValueLog>::adopt(new ValueLog());
    s->addTargetWithActionForControlEvents(other.get(), control_selector(ValueLog::changed),
                                           kControlEventValueChanged);
    // Drops the test's reference to the first target. It was registered before `other`, so the
    // report has to get past it to reach the second.
    log = nullptr;
    s->setValue(4);
    EXPECT_EQ(other->values, (std::vector<float>{4}));
}

// With its corner at (100, 100) the slider covers x 100 to 300 and y 100 to 130, and 115 is its
// middle line. A touch at x gives (x - 100) / 200 * 100: 150 gives 25, 250 gives 75, and 400 gives
// 150, clamped to 100.
TEST_F(ProgressTimerTest, ADragSetsTheValueUntilItEndsOrIsCancelled) {
    Scene* scene = runEmptyScene();
    ControlSlider* s = ControlSlider::create("track.png", "progress.png", "thumb.png");
    s->setAnchorPoint(Point(0, 0));
    s->setPosition(Point(100, 100));
    s->setMaximumValue(100);
    scene->addChild(s);
    RefPtr<ValueLog> log = RefPtr<ValueLog>::adopt(new ValueLog());
    s->addTargetWithActionForControlEvents(log.get(), control_selector(ValueLog::changed),
                                           kControlEventValueChanged);

    testsupport::touchBegan(1, Point(150, 115)); // a quarter along the track
    EXPECT_TRUE(s->isDragging());
    testsupport::touchMoved(1, Point(250, 115));
    testsupport::touchMoved(1, Point(400, 115)); // past the end: the maximum
    EXPECT_EQ(log->values, (std::vector<float>{25, 75, 100}));
    testsupport::touchCancelled(1, Point(400, 115));
    EXPECT_FALSE(s->isDragging());
    // Still following the touch, the slider would go to 10 here; staying at 100 shows that the
    // cancel let go of it.
    testsupport::touchMoved(1, Point(120, 115));
    EXPECT_EQ(s->getValue(), 100);

    // Outside the track, disabled or hidden: not taken.
    testsupport::touchBegan(2, Point(150, 200));
    EXPECT_FALSE(s->isDragging());
    s->setEnabled(false);
    testsupport::touchBegan(3, Point(150, 115));
    EXPECT_FALSE(s->isDragging());
    s->setEnabled(true);
    // Hides the parent, not the slider itself: a control inside something hidden must not take
    // touches either.
    scene->setVisible(false);
    testsupport::touchBegan(4, Point(150, 115));
    EXPECT_FALSE(s->isDragging());
    scene->setVisible(true);
    // No move in between: the beginning of a touch alone sets the value, here (120 - 100) / 200 *
    // 100 = 10.
    testsupport::touchBegan(5, Point(120, 115));
    testsupport::touchEnded(5, Point(120, 115));
    EXPECT_FALSE(s->isDragging());
    EXPECT_EQ(s->getValue(), 10);
}

} // namespace
