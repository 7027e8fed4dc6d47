// Registration at the panel grade: the grade-1 menu priority read when asked, plus an offset, and the
// handler registered there.
#include "ui/PanelTouch.h"

#include "core/Global.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Fixture for the panel priority tests: an empty scene with a popup layer whose child count sets
// the expected priority. Counters added straight to the scene leave that count, and so the
// priority, unchanged.
class PanelTouchTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
        popup = Layer::create();
        scene->addChild(popup);
        global()->setPopupLayer(popup);
    }
    void tap() {
        TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
        // The id is raised before the begin and reused for the end, so both halves belong to one
        // touch and a second tap is a new one.
        touches->injectTouchBegan(++touchId, Point(10, 10));
        touches->injectTouchEnded(touchId, Point(10, 10));
    }
    Scene* scene = nullptr;
    Layer* popup = nullptr;
    int touchId = 0;
};

TEST_F(PanelTouchTest, ThePriorityIsTheGradeOneMenuPriorityWhenAskedPlusTheOffset) {
    for (int offset : {0, -24, 1, 65535, -655350}) {
        EXPECT_EQ(PanelTouch::priority(offset), -150 + offset) << offset;
    }
    // Two popup children take the priority from -150 to -450, 150 lower for each, which shows it
    // is computed at the call and not cached.
    popup->addChild(Node::create());
    popup->addChild(Node::create());
    EXPECT_EQ(PanelTouch::priority(), -450);
    EXPECT_EQ(PanelTouch::priority(-24), global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 24);
}

TEST_F(PanelTouchTest, TheHandlerIsRegisteredThereSwallowingOrNot) {
    // A claiming handler at the panel priority itself, and one ahead of it through the helper.
    testsupport::TouchCounter* behind = testsupport::TouchCounter::make(PanelTouch::priority());
    scene->addChild(behind);
    testsupport::TouchCounter* ahead = testsupport::TouchCounter::make();
    scene->addChild(ahead);
    // The counter's own registration is dropped first, so what it receives next comes through the
    // helper's registration.
    TouchDispatcher::sharedDispatcher()->removeDelegate(ahead);
    // The popup has no children here, so the base is -150 and the offset of -1 gives -151. Lower
    // values are asked first, which puts this handler before the one at -150.
    EXPECT_EQ(PanelTouch::registerTargeted(ahead, -1, true), -151);
    tap();
    EXPECT_EQ(ahead->began, 1);
    EXPECT_EQ(behind->began, 0) << "the helper's handler swallows";

    // Registered again at the same priority without swallowing. The counts run on from the first
    // tap, so 2 and 1 mean one more touch for each handler.
    TouchDispatcher::sharedDispatcher()->removeDelegate(ahead);
    EXPECT_EQ(PanelTouch::registerTargeted(ahead, -1, false), -151);
    tap();
    EXPECT_EQ(ahead->began, 2);
    EXPECT_EQ(behind->began, 1) << "a handler that does not swallow lets the touch on";
}

} // namespace
