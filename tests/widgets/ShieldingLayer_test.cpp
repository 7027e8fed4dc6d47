// The touch blocker: off lets everything through, on swallows what begins on it (the parent's size,
// taken on entry), and more urgent buttons still work above it.
#include "widgets/ShieldingLayer.h"

#include "support/TouchCounter.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Puts a blocker over a panel and taps the scene, with touch counters at nearby priorities showing
// which touches get past it. A lower number is more urgent: a counter at the blocker's priority
// plus 1 is cut off by it, one at minus 1 still gets its touches. The blocker starts switched off,
// so a test has to enable it before anything is swallowed.
class ShieldingLayerTest : public WidgetTest {
protected:
    // A panel at (0, 0) of the given size with a blocker over it.
    ShieldingLayer* over(const Size& size) {
        // The panel gets its size and its place in the scene before the blocker is added, because
        // the blocker takes the parent's size when it enters and keeps it.
        Layer* panel = Layer::create();
        panel->setContentSize(size);
        scene->addChild(panel);
        ShieldingLayer* shield = ShieldingLayer::create();
        panel->addChild(shield);
        return shield;
    }
    // Raised before a tap, so successive taps in a test are separate touches.
    int id = 0;
};

TEST_F(ShieldingLayerTest, OffItLetsEveryTouchThroughOnItSwallowsThoseOnIt) {
    auto* below = testsupport::TouchCounter::make(-150 + ShieldingLayer::kPriorityOffset + 1);
    scene->addChild(below);
    ShieldingLayer* shield = over(Size(400, 300));
    EXPECT_EQ(shield->getContentSize(), Size(400, 300)) << "the parent's size on entry";
    testsupport::tap(++id, Point(100, 100));
    EXPECT_EQ(below->began, 1) << "off";
    shield->setTouchEnabled(true);
    struct Case {
        Point at;
        bool blocked;
    };
    // The corners (0, 0) and (399, 299) lie inside the 400 x 300 panel; x = 401 and y = 301 are
    // just past its right and top edges and go through.
    const Case cases[] = {
        {{100, 100}, true}, {{0, 0}, true}, {{399, 299}, true}, {{401, 100}, false}, {{100, 301}, false}};
    for (const Case& c : cases) {
        const int before = below->began;
        testsupport::tap(++id, c.at);
        EXPECT_EQ(below->began - before, c.blocked ? 0 : 1) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ShieldingLayerTest, APanelLargerThanTheScreenIsBlockedWholeAndALaterSizeChangeIsNotFollowed) {
    auto* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    ShieldingLayer* shield = over(Size(3000, 2000));
    shield->setTouchEnabled(true);
    testsupport::tap(++id, Point(2500, 1500));
    EXPECT_EQ(below->began, 0);
    // After the shrink, (500, 500) is far outside the 10 x 10 parent but still inside the 3000 x
    // 2000 kept from entry.
    shield->getParent()->setContentSize(Size(10, 10));
    testsupport::tap(++id, Point(500, 500));
    EXPECT_EQ(below->began, 0) << "its size was fixed on entry";
}

TEST_F(ShieldingLayerTest, ItSitsAtTheMenuPriorityMinus150SoMoreUrgentButtonsStillWork) {
    popupWithChildren(1); // P = -300
    const int priority = -300 + ShieldingLayer::kPriorityOffset;
    auto* urgent = testsupport::TouchCounter::make(priority - 1);
    auto* panelButton = testsupport::TouchCounter::make(priority + 1);
    scene->addChild(panelButton);
    ShieldingLayer* shield = over(Size(960, 640));
    shield->setTouchEnabled(true);
    testsupport::tap(++id, Point(10, 10));
    EXPECT_EQ(panelButton->began, 0);
    // Added after the first tap, so that tap tests the blocker against the less urgent button
    // alone.
    scene->addChild(urgent);
    testsupport::tap(++id, Point(10, 10));
    EXPECT_EQ(urgent->began, 1);
}

} // namespace
