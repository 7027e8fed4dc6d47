// How layers that state their touches in init register: one by one, at the priority they had when they
// entered (the panel grade read then, or a fixed one), swallowing or not. Each case enters with no popup
// panel open (grade-1 priority -150), then again with one open (-300).
#include "city/EffectLayer.h"
#include "city/SiegeCountdown.h"
#include "core/Global.h"
#include "core/views/ExcessiveLayer.h"
#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"
#include "support/Touches.h"
#include "ui/DialogLayer.h"
#include "ui/Shade.h"
#include "ui/XPopLayer.h"
#include "ui/ZoomTip.h"
#include "widgets/CircleProgress.h"
#include "widgets/RadioButtonGroup.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XAnimationButton.h"
#include "widgets/XButton.h"
#include "widgets/XButtonTip.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/XListViewMenu.h"
#include "widgets/XScrollView.h"
#include "widgets/XSpriteButton.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZoomEffectButton.h"
#include "widgets/xSlider.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace engine;

namespace {

// Puts one layer of each kind into a running scene and checks how it is registered with the touch
// dispatcher. A table of cases holds a factory, two expected priorities and the swallowing flag;
// one loop enters each layer with the popup layer empty, takes it out, adds a node to the popup
// layer and enters it again. The panel grade is -150 in the first state and -300 in the second, so
// a pair 150 apart means the grade was read on entering, and an equal pair means a fixed or
// remembered priority. Lower numbers are served first. Two further tests send touches to check
// order and swallowing.
struct Case {
    const char* name;
    std::function<Layer*()> make; // auto-released, not yet in the scene
    int noPanelOpen;              // the registered priority with no popup panel open
    int onePanelOpen;             // and after entering again with one open
    // Whether a touch the layer claims is withheld from the layers registered behind it.
    bool swallows;
};

class LayerTouchFormsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
        // Stands in for the game's popup layer. Its children are what counts as open panels, so
        // the tests raise the grade by adding a plain node to it.
        popup = Layer::create();
        scene->addChild(popup);
        global()->setPopupLayer(popup);
    }
    static TouchDispatcher* touches() { return TouchDispatcher::sharedDispatcher(); }
    Scene* scene = nullptr;
    Layer* popup = nullptr;
};

// A source without cells: the grid can be built and entered with nothing to lay out, as its touch
// registration is the sole concern here.
struct NoCells : TableViewDataSource {
    Size cellSizeForTable(TableView*) override { return Size(10, 10); }
    TableViewCell* tableCellAtIndex(TableView*, unsigned int) override { return nullptr; }
    unsigned int numberOfCellsInTableView(TableView*) override { return 0; }
};

Array* texts() {
    Array* a = Array::create();
    a->addObject(String::create("a"));
    a->addObject(String::create("b"));
    return a;
}

TEST_F(LayerTouchFormsTest, EachRegistersOneByOneAtItsPriorityWhenItEnters) {
    // Most numbers are the grade plus an offset. For xSlider that is -150 - 10 = -160 and then
    // -300 - 10 = -310; for Shade it is -150 - 65535 = -65685 and then -300 - 65535 = -65835.
    const std::vector<Case> cases = {
        {"DialogLayer", [] { return DialogLayer::create(); }, -150, -300, true},
        {"Shade", [] { return Shade::create(Rect(0, 0, 10, 10)); }, -65685, -65835, true},
        {"ExcessiveLayer", [] { return ExcessiveLayer::create(); }, -65685, -65835, true},
        {"EffectLayer",
         [] {
             // Touch is switched on by hand before the layer enters, unlike DialogLayer or Shade
             // above, whose factories merely create them.
             EffectLayer* l = EffectLayer::create();
             l->setTouchEnabled(true);
             return l;
         },
         -65685, -65835, true},
        {"ShieldingLayer",
         [] {
             ShieldingLayer* l = ShieldingLayer::create();
             l->setTouchEnabled(true);
             return l;
         },
         -300, -450, true},
        {"xSlider", [] { return xSlider::create(); }, -160, -310, true},
        {"RadioButtonGroup",
         [] { return RadioButtonGroup::create(texts(), 2, Size(200, 40), 0, kRadioHorizontal); }, -150, -300,
         true},
        // Priority 0: the grade less 24 when it first registers, kept after.
        {"XButton", [] { return XButton::create("OK", nullptr, nullptr, 0, 50, 49, 1, 0); }, -174, -174,
         true},
        {"XCustomButton relative",
         [] {
             // The final 50 is added to the grade: -150 + 50 = -100, and -300 + 50 = -250 with a
             // panel open.
             return XCustomButton::create(nullptr, SEL_CallFunc(nullptr), "buttonUp.png", "buttonOver.png",
                                          "buttonDisable.png", "component.plist", 50);
         },
         -100, -250, true},
        {"XCustomButton absolute",
         [] {
             XCustomButton* b =
                 XCustomButton::create(nullptr, SEL_CallFunc(nullptr), "buttonUp.png", "buttonOver.png",
                                       "buttonDisable.png", "component.plist", 50);
             // With false the 7 is taken as the priority itself, not as an offset, so an open
             // panel does not move it. The null check lets a failed create() reach the loop's
             // assertion and be reported under the case's name instead of crashing here.
             if (b) b->setButtonPriority(7, false);
             return b;
         },
         7, 7, true},
        {"XSpriteButton relative",
         [] {
             // The flag true makes the button follow the grade on each entry: -150 + 10, then -300
             // + 10. The next case differs from this one in that flag alone.
             return XSpriteButton::create("buttonUp.png", 1, "component.plist", nullptr, nullptr, true, 0);
         },
         -140, -290, true},
        {"XSpriteButton base grade",
         [] {
             // With false the offset is counted from the base grade -150 even while a panel is
             // open, so -140 holds both times.
             return XSpriteButton::create("buttonUp.png", 1, "component.plist", nullptr, nullptr, false, 0);
         },
         -140, -140, true},
        {"ZoomEffectButton",
         [] {
             ZoomEffectButton* b = ZoomEffectButton::create();
             // The 50 is used as it stands, without the grade.
             b->setTarGet(nullptr, nullptr, "buttonUp.png", "component.plist", 50, nullptr);
             return b;
         },
         50, 50, true},
        {"XAnimationButton",
         [] {
             XAnimationButton* b = XAnimationButton::create();
             b->setAnimationButton("component.plist", "aniChest", 4, 0.1f, -10, nullptr, nullptr, nullptr);
             return b;
         },
         -10, -10, true},
        {"XButtonTip",
         [] {
             XButtonTip* b = XButtonTip::create();
             // The 5 is counted up from the lowest int, which puts the button just behind layers
             // registered at INT_MIN itself.
             b->setMyButWithFrameName("buttonUp.png", nullptr, nullptr, nullptr, 5);
             return b;
         },
         INT_MIN + 5, INT_MIN + 5, true},
        {"CircleProgress",
         [] {
             CircleProgress* c =
                 CircleProgress::create("goodsTip.png", "iconCopper.png", 0.5f, 100, "component.plist");
             // The priority comes in with the click callback: -30, independent of the grade.
             if (c) c->addClickCallBack(nullptr, nullptr, -30);
             return c;
         },
         -30, -30, true},
        {"XItemIcon naming",
         [] {
             XItemIcon* icon = XItemIcon::create();
             // Naming mode is the reason this case expects no swallowing; its priority still
             // follows the grade, 25 below it.
             icon->setShowNameForClicking();
             return icon;
         },
         -175, -325, false},
        {"XPopLayer", [] { return XPopLayer::create(); }, -128, -128, true},
        {"ZoomTip", [] { return ZoomTip::create(); }, INT_MIN, INT_MIN, true},
        // The scroll view takes the grade when it is made; the list and the grid when they register.
        {"XScrollView",
         [] {
             // Made while the popup layer is empty, so it keeps -150 - 20 = -170 on the second
             // entry, where the grid below moves on to -320.
             XScrollView* v = XScrollView::create();
             v->setTouchEnabled(true);
             return v;
         },
         -170, -170, true},
        {"ZZ_TableGrid",
         [] {
             // Static because the grid is built on its address and is used after this lambda has
             // returned; a local source would be gone by then.
             static NoCells cells;
             ZZ_TableGrid* g = ZZ_TableGrid::create(&cells, Size(100, 100));
             g->setTouchEnabled(true);
             return g;
         },
         -170, -320, false},
        {"XListViewMenu",
         [] {
             XListViewMenu* l = XListViewMenu::create(0);
             l->setTouchEnabled(true);
             return l;
         },
         -200, -350, false},
        {"SiegeCountdown", [] { return SiegeCountdown::create(); }, INT_MIN, INT_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a node in the popup layer. Without clearing it, and before make()
        // runs, this case would start at the grade of an open panel.
        popup->removeAllChildrenWithCleanup(true);
        // Holds the auto-released layer through the removal in the middle of the case, when the
        // scene no longer does.
        RefPtr<Layer> layer(c.make());
        ASSERT_NE(layer.get(), nullptr);
        scene->addChild(layer.get());
        EXPECT_TRUE(touches()->isTargetedRegistered(layer.get()));
        EXPECT_FALSE(touches()->isStandardRegistered(layer.get())) << "one registration, one by one";
        EXPECT_EQ(layer->getTouchPriority(), c.noPanelOpen);
        EXPECT_EQ(layer->getSwallowsTouches(), c.swallows);

        // Passing false takes the layer out without the cleanup, since the same object is to enter
        // again.
        layer->removeFromParentAndCleanup(false);
        EXPECT_FALSE(touches()->isTargetedRegistered(layer.get()));
        // Added while the layer is outside the scene, so a changed priority can come from the
        // second entry alone.
        popup->addChild(Node::create());
        scene->addChild(layer.get());
        EXPECT_TRUE(touches()->isTargetedRegistered(layer.get()));
        EXPECT_EQ(layer->getTouchPriority(), c.onePanelOpen) << "read again when it enters again";
        layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(LayerTouchFormsTest, APopLayerIsServedAheadOfAChildAtItsOwnPriority) {
    // It registers once its children have, so among equals it comes first and swallows the touch.
    XPopLayer* pop = XPopLayer::create();
    testsupport::TouchCounter* child = testsupport::TouchCounter::make(XPopLayer::kTouchPriority);
    // Added before the pop layer enters, so both register during the same addChild() on the scene
    // and their order at the equal priority is decided there.
    pop->addChild(child);
    scene->addChild(pop);
    testsupport::tap(1, Point(10, 10));
    EXPECT_EQ(child->began, 0);
    pop->removeFromParent();
    EXPECT_FALSE(touches()->isTargetedRegistered(pop));
}

TEST_F(LayerTouchFormsTest, AnItemIconSwitchedToNamingWhileShownLetsTouchesOnAtOnce) {
    // At -170 this counter comes just after the -175 that a naming icon has with no panel open, so
    // it sees precisely what the icon lets through.
    testsupport::TouchCounter* behind = testsupport::TouchCounter::make(-170);
    scene->addChild(behind);
    XItemIcon* icon = XItemIcon::create();
    icon->setPosition(Point(50, 50));
    // Chooses the calling-back mode, in which the icon swallows, even though there is no target to
    // call.
    icon->setTouchCallBack(nullptr, nullptr);
    icon->setTouchEnabled(true);
    scene->addChild(icon);
    testsupport::tap(1, Point(50, 50));
    EXPECT_EQ(behind->began, 0) << "swallowed while it calls back";
    // Switched while the icon is in the scene: the existing registration has to change, as no new
    // entry would bring the mode in.
    icon->setShowNameForClicking();
    // Began and ended are sent separately so that the count is checked while the finger is still
    // down; the touch is then ended to leave none open.
    testsupport::touchBegan(2, Point(50, 50));
    EXPECT_EQ(behind->began, 1) << "naming lets the touch on";
    testsupport::touchEnded(2, Point(50, 50));
}

} // namespace
