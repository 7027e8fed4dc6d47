// The control node and the control button: state, targets by event mask (weak, kept once), sizing by
// title and preferred size, the touch road (down, drag enter/exit, up inside/outside, cancel) with the
// visibility and enabled rules, and the zoom on touch down.
#include "engine/ControlButton.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

// Keeps each event it receives, in order of arrival, so a test can compare the whole sequence at
// once.
struct Events : Object {
    std::vector<unsigned int> got;
    void on(Object*, unsigned int e) { got.push_back(e); }
    // Sets a bit above the nine that make() registers for, so a call that came through this action
    // can be told from one through `on` in the same list.
    void other(Object*, unsigned int e) { got.push_back(e | 0x10000u); }
};

class ControlButtonTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, as the scene is started on top of it. The fixture owns the
        // recorder through its RefPtr. Controls hold their targets weakly, so without that
        // reference the recorder would be gone before a touch is sent.
        EngineTest::SetUp();
        scene = runEmptyScene();
        events = RefPtr<Events>::adopt(new Events());
    }
    // A 100 x 40 button centred at (200, 100).
    ControlButton* make() {
        ControlButton* b = ControlButton::create("", "Helvetica", 10);
        b->setPreferredSize(Size(100, 40));
        // With the centre here, the button covers x 150 to 250 and y 80 to 120. The points in the
        // touch tests are picked against these edges.
        b->setPosition(Point(200, 100));
        b->addTargetWithActionForControlEvents(events.get(), control_selector(Events::on), 0x1FFu);
        scene->addChild(b);
        return b;
    }
    Scene* scene = nullptr;
    RefPtr<Events> events;
};

TEST_F(ControlButtonTest, ControlStateAndDefaults) {
    Control* c = Control::create();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isEnabled());
    EXPECT_EQ(c->getTouchPriority(), 1);
    EXPECT_TRUE(c->isTouchEnabled());
    EXPECT_EQ(c->getState(), Control::kStateNormal);
    c->setSelected(true);
    EXPECT_EQ(c->getState(), Control::kStateSelected);
    // The flags are set one after another and none is cleared, so each step shows which one wins:
    // highlighted over selected, then disabled over both.
    c->setHighlighted(true);
    EXPECT_EQ(c->getState(), Control::kStateHighlighted);
    c->setEnabled(false);
    EXPECT_EQ(c->getState(), Control::kStateDisabled);
}

TEST_F(ControlButtonTest, TargetsGetTheirEventsOnceInOrderAndGoneOnesAreSkipped) {
    Control* c = Control::create();
    c->addTargetWithActionForControlEvents(events.get(), control_selector(Events::on),
                                           kControlEventTouchDown | kControlEventValueChanged);
    // Same target and action as above, with an event already registered: it must not lead to a
    // second call for one touch down.
    c->addTargetWithActionForControlEvents(events.get(), control_selector(Events::on),
                                           kControlEventTouchDown);
    c->addTargetWithActionForControlEvents(events.get(), control_selector(Events::other),
                                           kControlEventTouchDown);
    {
        // The RefPtr holds the only strong reference, so this target dies at the end of the block
        // while its registration is still in the control. The send below has to pass over it.
        RefPtr<Events> gone = RefPtr<Events>::adopt(new Events());
        c->addTargetWithActionForControlEvents(gone.get(), control_selector(Events::on),
                                               kControlEventTouchDown);
    }
    c->sendActionsForControlEvents(kControlEventTouchDown);
    // Nobody registered for this event, so it adds nothing to the list.
    c->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_EQ(events->got,
              (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchDown | 0x10000u}));
    // Removes `on` for touch down only. Its registration for value changed has to stay, as the
    // next send shows.
    c->removeTargetWithActionForControlEvents(events.get(), control_selector(Events::on),
                                              kControlEventTouchDown);
    events->got.clear();
    // Two events in one mask are delivered as two calls, each with its own single event. Touch
    // down comes first, through `other`, although `on` was registered earlier: the event decides
    // the order here.
    c->sendActionsForControlEvents(kControlEventTouchDown | kControlEventValueChanged);
    EXPECT_EQ(events->got,
              (std::vector<unsigned int>{kControlEventTouchDown | 0x10000u, kControlEventValueChanged}));
}

TEST_F(ControlButtonTest, SizeIsThePreferredSizeOrTheTitleWithMargins) {
    LabelTTF* label = LabelTTF::create("abcd", "Helvetica", 20); // 40 x 20 on the fixed metrics
    ControlButton* b = ControlButton::create(label, Scale9Sprite::create());
    ASSERT_NE(b, nullptr);
    // Without a preferred size the title decides: 40 + 24 wide and 20 + 4 high.
    EXPECT_EQ(b->getContentSize(), Size(64, 24));
    // Larger than the title with its margins, so it is taken as it is. The background is stretched
    // to the same size and the title moves to the middle, half of 100 and half of 50.
    b->setPreferredSize(Size(100, 50));
    EXPECT_EQ(b->getContentSize(), Size(100, 50));
    EXPECT_EQ(b->getBackgroundSprite()->getPreferredSize(), Size(100, 50));
    EXPECT_EQ(b->getTitleLabel()->getPosition(), Point(50, 25));
    // The preferred width acts as a minimum: a title too wide for 100 makes the button grow. The
    // highlighted state has no title of its own and falls back to the normal one.
    b->setTitleForState("a much longer title here", Control::kStateNormal);
    EXPECT_GT(b->getContentSize().width, 100);
    EXPECT_EQ(b->getTitleForState(Control::kStateHighlighted), "a much longer title here");
}

TEST_F(ControlButtonTest, AHighlightedBackgroundShowsWhilePressed) {
    ControlButton* b = make();
    Scale9Sprite* lit = Scale9Sprite::create();
    b->setBackgroundSpriteForState(lit, Control::kStateHighlighted);
    Scale9Sprite* normal = b->getBackgroundSpriteForState(Control::kStateNormal);
    EXPECT_EQ(b->getBackgroundSprite(), normal);
    // Pressing highlights the button, which swaps the shown background: one sprite becomes visible
    // as the other is hidden. The zoom to 1.1 comes without being asked for, as make() leaves that
    // setting alone.
    touchBegan(1, Point(200, 100));
    EXPECT_EQ(b->getBackgroundSprite(), lit);
    EXPECT_TRUE(lit->isVisible());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    touchEnded(1, Point(200, 100));
    EXPECT_EQ(b->getBackgroundSprite(), normal);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
}

TEST_F(ControlButtonTest, TouchRoadReportsDownDragsAndUpInsideOrOutside) {
    ControlButton* b = make();
    // With the zoom off, the scale has to read 1 after the touch as well.
    b->setZoomOnTouchDown(false);
    touchBegan(1, Point(160, 90));
    touchMoved(1, Point(170, 90));
    // One move across the edge gives two events, first the exit and then the drag outside. The
    // move back gives enter and then drag inside, so these five touches make seven events.
    touchMoved(1, Point(400, 90));
    touchMoved(1, Point(200, 100));
    touchEnded(1, Point(200, 100));
    EXPECT_EQ(events->got,
              (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchDragInside,
                                         kControlEventTouchDragExit, kControlEventTouchDragOutside,
                                         kControlEventTouchDragEnter, kControlEventTouchDragInside,
                                         kControlEventTouchUpInside}));
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);

    events->got.clear();
    touchBegan(2, Point(200, 100));
    // The touch ends outside with no move before it, so only the up is reported, with no drag
    // exit.
    touchEnded(2, Point(400, 100));
    EXPECT_EQ(events->got, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchUpOutside}));

    events->got.clear();
    touchBegan(3, Point(200, 100));
    // The point lies inside the button, yet a cancelled touch must not count as an up inside. The
    // highlighted and pushed flags must be cleared too.
    touchCancelled(3, Point(200, 100));
    EXPECT_EQ(events->got, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchCancel}));
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_FALSE(b->isPushed());
}

TEST_F(ControlButtonTest, NoTouchWhenDisabledHiddenOrOutside) {
    struct Case {
        const char* name;
        bool enabled;
        bool parentVisible;
        Point at;
    } cases[] = {{"disabled", false, true, Point(200, 100)},
                 {"hidden parent", true, false, Point(200, 100)},
                 {"outside", true, true, Point(260, 100)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events->got.clear();
        Node* parent = Node::create();
        scene->addChild(parent);
        // Built here and not with make(), which adds the button straight to the scene: this one
        // needs a parent that can be hidden.
        ControlButton* b = ControlButton::create("", "Helvetica", 10);
        b->setPreferredSize(Size(100, 40));
        b->setPosition(Point(200, 100));
        b->addTargetWithActionForControlEvents(events.get(), control_selector(Events::on), 0x1FFu);
        parent->addChild(b);
        b->setEnabled(c.enabled);
        // In the second case the button's own visible flag stays set, so the button has to look at
        // its ancestors as well.
        parent->setVisible(c.parentVisible);
        touchBegan(1, c.at);
        // The up is sent although the touch was not taken: neither a down nor an up may be
        // reported.
        touchEnded(1, c.at);
        EXPECT_TRUE(events->got.empty());
        // Takes this case's button out of the scene, so that it can't answer the touches of the
        // next case.
        scene->removeChild(parent, true);
    }
}

TEST_F(ControlButtonTest, UpInsideNeedsTheButtonStillVisible) {
    ControlButton* b = make();
    touchBegan(1, Point(200, 100));
    // Hidden between down and up. The touch still ends within the button's area, but it is
    // reported as an up outside, so a button that vanished under the finger doesn't fire its
    // action.
    b->setVisible(false);
    touchEnded(1, Point(200, 100));
    EXPECT_EQ(events->got, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchUpOutside}));
}

} // namespace
