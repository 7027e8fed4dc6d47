// The guide's touch mask: one shade at a time on the guide layer, its hole letting touches through, its
// priority above the panels' widgets.
#include "ui/Shade.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The fixture runs an empty scene with a guide layer, which is where a shade goes when no layer is
// passed. Tests show and hide shades through the static calls, then look at the children of the
// layers or send taps through the shared dispatcher. Touch counters placed at chosen priorities
// tell whether a tap got past the shade.
class ShadeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
        guide = Layer::create();
        scene->addChild(guide);
        global()->setGuideLayer(guide);
    }
    // A touch at a screen point (y up), began and ended.
    void tap(const Point& screen) {
        TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
        // The dispatcher takes view points with y growing downwards, so y is flipped: in a window
        // 640 high, screen y 140 becomes view y 500.
        Point view(screen.x, touches->getWindowHeight() - screen.y);
        // Every tap gets a new id, and the end below reuses it so that both belong to one touch.
        touches->injectTouchBegan(++touchId, view);
        touches->injectTouchEnded(touchId, view);
    }
    // Counts direct children, whatever their tag, so it also finds shades that a lookup by tag
    // would miss.
    static int shadesIn(Node* layer) {
        int n = 0;
        for (unsigned int i = 0; i < layer->getChildrenCount(); ++i)
            if (dynamic_cast<Shade*>(static_cast<Node*>(layer->getChildren()->objectAtIndex(i)))) ++n;
        return n;
    }
    Scene* scene = nullptr;
    Layer* guide = nullptr;
    int touchId = 0;
};

TEST_F(ShadeTest, ASecondShowTipReplacesTheFirstShade) {
    Shade* first = Shade::showTip(Rect(0, 0, 10, 10), nullptr);
    ASSERT_NE(first, nullptr);
    // A weak handle does not keep the shade alive, so it can tell later whether the shade was
    // destroyed.
    WeakPtr<Shade> firstHandle(first);
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), first);
    Shade* second = Shade::showTip(Rect(5, 5, 10, 10), nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), second);
    EXPECT_EQ(shadesIn(guide), 1);
    EXPECT_EQ(second->getHole(), Rect(5, 5, 10, 10));
    // A removed shade may still be held by the autorelease pool, so the pool is drained before the
    // handle is checked.
    AutoreleasePool::current().drain();
    EXPECT_EQ(firstHandle.get(), nullptr) << "the first shade is gone";
    EXPECT_EQ(second->getContentSize(), Director::sharedDirector()->getWinSize()) << "covers the screen";
}

TEST_F(ShadeTest, TouchesOutsideTheHoleAreSwallowedAndInsideOnesPassThrough) {
    auto* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    Shade::showTip(Rect(100, 100, 50, 40), nullptr);
    stepFrames(1, 0);
    struct Case {
        Point at;
        bool reachesBelow;
    };
    // The hole spans x 100 to 150 and y 100 to 140, so 99, 151 and 141 each miss it by one point
    // on a single axis.
    const Case cases[] = {
        {{120, 120}, true}, {{100, 100}, true},  {{150, 140}, true}, // inside, edges included
        {{99, 120}, false}, {{151, 120}, false}, {{120, 141}, false}, {{0, 0}, false},
    };
    for (const Case& c : cases) {
        // The counter adds up over all cases, so the difference is compared.
        int before = below->began;
        tap(c.at);
        EXPECT_EQ(below->began - before, c.reachesBelow ? 1 : 0) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ShadeTest, RegistersAtTheMenuPriorityMinus65535) {
    Layer* popups = Layer::create();
    scene->addChild(popups);
    global()->setPopupLayer(popups);
    popups->addChild(Node::create()); // one panel open: P = -300
    // Lower numbers are served first. The shade sits at -65835, with one counter just ahead at
    // -65836 and one just behind at -65834, which pins the value from both sides.
    const int priority = -300 - 65535;
    auto* before = testsupport::TouchCounter::make(priority - 1);
    auto* after = testsupport::TouchCounter::make(priority + 1);
    scene->addChild(before);
    scene->addChild(after);
    Shade::showTip(Rect(0, 0, 1, 1), nullptr);
    // The hole covers one point at the origin, so a tap at 300, 300 lands on the mask.
    tap(Point(300, 300));
    EXPECT_EQ(before->began, 1) << "served before the shade";
    // With the front counter gone, the next tap meets the shade first.
    before->removeFromParent();
    tap(Point(300, 300));
    EXPECT_EQ(after->began, 0) << "the shade swallowed it first";
    Shade::hideTip();
    tap(Point(300, 300));
    // The count covers all three taps, so exactly one, the tap after hiding, got through.
    EXPECT_EQ(after->began, 1) << "no shade, no mask";
}

TEST_F(ShadeTest, AShadeOnAGivenLayerIsUntaggedAndStillReplacedAndHidden) {
    Layer* panel = Layer::create();
    scene->addChild(panel);
    Shade* onPanel = Shade::showTip(Rect(0, 0, 10, 10), panel);
    ASSERT_NE(onPanel, nullptr);
    EXPECT_EQ(onPanel->getParent(), panel);
    // Without the tag a shade cannot be found through kTag, so replacing and hiding it must work
    // without that lookup.
    EXPECT_EQ(onPanel->getTag(), kNodeTagInvalid);
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), nullptr);
    // onPanel is not used from here on, since this call takes that shade off its layer.
    Shade* onGuide = Shade::showTip(Rect(0, 0, 10, 10), nullptr);
    EXPECT_EQ(shadesIn(panel), 0) << "the shade on the panel went too";
    EXPECT_EQ(guide->getChildByTag(Shade::kTag), onGuide);
    // This is the opposite order, from guide to panel; after hiding, both layers must be empty.
    Shade::showTip(Rect(0, 0, 10, 10), panel);
    Shade::hideTip();
    EXPECT_EQ(shadesIn(panel), 0);
    EXPECT_EQ(shadesIn(guide), 0);
    Shade::hideTip(); // nothing left: nothing happens
}

TEST_F(ShadeTest, WithoutAnyLayerNothingIsShown) {
    global()->setGuideLayer(nullptr);
    // With no layer passed and no guide layer set, there is no parent for a shade, so null comes
    // back. Callers must allow for that.
    EXPECT_EQ(Shade::showTip(Rect(0, 0, 10, 10), nullptr), nullptr);
    Shade::hideTip();
}

} // namespace
