// The panel frame: each style's parts, priorities and geometry, touch-outside close, the close and
// return buttons, the guide's close-button point, and frames that cannot be built.
#include "GameHooks.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "guide/TaskIndexController.h"
#include "support/CoreTest.h"
#include "support/CountingPanel.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
using Panel = testsupport::CountingPanel;

// Fixture for frames built directly or through the manager. A test calls start() before frame(),
// because frame() adds to the popup layer that start() makes. The scene and popup pointers are
// plain references into the node tree, while panel holds its own reference, so a test can still
// read the panel after its frame has gone.
class StyleCommonTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
    }
    void TearDown() override {
        installGameHooks();
        CoreTest::TearDown();
    }
    // The window and the platform come first: the style sheet reads them once.
    void start(float width = 960, float height = 640, int platform = 3) {
        Application::setTargetPlatform(platform);
        Director::sharedDirector()->setFrameSize(width, height);
        // One scene serves the whole test. A repeated start() replaces just the popup layer, so a
        // frame left over from the previous case leaves with the old layer.
        if (!scene) scene = runEmptyScene();
        if (popup) popup->removeFromParentAndCleanup(true);
        popup = Layer::create();
        scene->addChild(popup);
        // The shared popup pointer has to follow the replacement, otherwise it would still name
        // the layer removed above.
        global()->setPopupLayer(popup);
    }
    // A frame as the manager makes one, added to the popup layer; null when it cannot be built.
    StyleCommon* frame(int style, const Size& size, bool showReturn = true, const std::string& title = "T",
                       const std::string& bar = "fullScreenTitleBg.png") {
        // Assigning the member drops the previous case's panel, so after a second frame() call
        // panel refers to the newest one.
        panel = Panel::make(size);
        StyleCommon* f = StyleCommon::create();
        // 77 is the view id. A failed initPanel returns before addChild, so a half-built frame
        // never enters the scene or registers for touches.
        if (!f->initPanel(panel.get(), 77, title, showReturn, style, bar, 29)) return nullptr;
        popup->addChild(f);
        return f;
    }
    // Half the content size is the centre in the node's own space: a 900 x 560 background gives
    // (450, 280), which is then mapped to world space for use as a tap point.
    static Point worldCentre(Node* node) {
        const Size s = node->getContentSize();
        return node->convertToWorldSpace(Point(s.width / 2, s.height / 2));
    }
    Scene* scene = nullptr;
    Layer* popup = nullptr;
    RefPtr<Panel> panel;
};

// Copies the direct children into a vector in their stored order. A node whose child array is null
// gives an empty vector, so callers need no null check, but they must check before indexing.
std::vector<Node*> children(Node* node) {
    std::vector<Node*> out;
    if (Array* all = node->getChildren())
        for (Object* o : *all)
            out.push_back(static_cast<Node*>(o));
    return out;
}

// Counts direct children whose dynamic type is T or derives from it. Grandchildren are not
// searched, so something nested in a layout is not counted.
template <class T> int countChildren(Node* node) {
    int n = 0;
    for (Node* child : children(node))
        if (dynamic_cast<T*>(child)) ++n;
    return n;
}
} // namespace

TEST_F(StyleCommonTest, EachStyleHasItsPartsAndPriority) {
    start();
    struct Case {
        int style;
        bool close, back, shade, background;
        int priority; // 0: the menu priority of grade 1 plus 1
    };
    // Columns are style, close button, return button, shade, background and priority. Style 2 is
    // the one row with a priority of its own; a 0 in the last column stands for -299 in the check
    // below.
    const Case cases[] = {
        {0, true, true, false, true, 0},        {1, true, true, true, false, 0},
        {2, false, false, false, true, -65535}, {3, false, false, false, false, 0},
        {4, true, true, false, false, 0},       {5, true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        StyleCommon* f = frame(c.style, Size(300, 200));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getStyleType(), c.style);
        EXPECT_EQ(f->getCloseBtn() != nullptr, c.close);
        EXPECT_EQ(f->getReturnBtn() != nullptr, c.back);
        EXPECT_EQ(countChildren<LayerColor>(f) == 1, c.shade);
        EXPECT_EQ(f->getPanelBg() != nullptr, c.background);
        EXPECT_TRUE(panel->isRunning());
        // Registered when it entered the popup layer, itself its only child then: -150 x 2 + 1.
        EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isTargetedRegistered(f));
        EXPECT_EQ(f->getTouchPriority(), c.priority ? c.priority : -299);
        if (c.close) {
            // Lower numbers are served first, so the close button at -325 gets a touch before its
            // own frame at -299 can swallow it.
            EXPECT_EQ(f->getCloseBtn()->getBtnTouchPriority(), -300 - 25);
        }
        // The frame must go before the next case: the expected priority counts the popup layer's
        // children, and a leftover frame would change it. The removal also shows that leaving the
        // scene ends the touch registration.
        f->removeFromParentAndCleanup(true);
        EXPECT_FALSE(TouchDispatcher::sharedDispatcher()->isTargetedRegistered(f));
    }
}

TEST_F(StyleCommonTest, AFramedWindowCentresItsPanelAndPlacesTheViewAtTheMargins) {
    start(1136, 640);
    StyleCommon* f = frame(0, Size(800, 480));
    ASSERT_NE(f, nullptr);
    // The layout's nodes are found by tag: 1 is the window box, and inside it 3 marks the return
    // button, 4 the close button, 5 the title background and 6 the title label.
    Node* layout = f->getChildByTag(StyleCommon::kBgPanelTag);
    ASSERT_NE(layout, nullptr);
    Node* box = layout->getChildByTag(1);
    EXPECT_EQ(box->getContentSize(), Size(900, 560));
    // The box is centred in the window: (1136 - 900) / 2 = 118 and (640 - 560) / 2 = 40.
    // getPanelPos must report the same point.
    EXPECT_EQ(box->getPosition(), Point(118, 40));
    EXPECT_EQ(f->getPanelPos(), Point(118, 40));
    EXPECT_EQ(panel->getParent(), box);
    // Exact centring of 800 x 480 in 900 x 560 would give (50, 40); the expected point is 15
    // further left and 10 lower.
    EXPECT_EQ(panel->getPosition(), Point(35, 30));
    EXPECT_EQ(f->getCloseBtn()->getParent(), box);
    // The buttons are separate nodes placed where the layout's markers are, so moving a marker in
    // the layout moves its button.
    EXPECT_EQ(f->getCloseBtn()->getPosition(), box->getChildByTag(4)->getPosition());
    EXPECT_EQ(f->getReturnBtn()->getPosition(), box->getChildByTag(3)->getPosition());
    EXPECT_EQ(f->getTitleBg(), box->getChildByTag(5));
    EXPECT_NE(dynamic_cast<Scale9Sprite*>(f->getPanelBg()), nullptr);
    EXPECT_EQ(f->getPanelBg()->getContentSize(), Size(900, 560));
    auto* title = dynamic_cast<LabelTTF*>(box->getChildByTag(6));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->getString(), "T");
    EXPECT_EQ(title->getFontSize(), style()->getFontSize23());
    EXPECT_EQ(title->getFontFillColor(), Color3B(14, 252, 255));
    EXPECT_TRUE(title->isStrokeEnabled());
    EXPECT_EQ(title->getStrokeColor(), Color3B(0, 38, 53));
    EXPECT_EQ(title->getStrokeSize(), 3);
    EXPECT_TRUE(title->isShadowEnabled());
    EXPECT_EQ(title->getShadowOffset(), Size(0, -2));
    EXPECT_EQ(title->getShadowOpacity(), 255);
    EXPECT_EQ(title->getShadowBlur(), 3);
}

// Checks that the getters answer in the frame's space by adding the panel position to a point
// inside the background. At width 1136 the panel is at (118, 40), so the close button is expected
// at (118 + 838, 40 + 509) = (956, 549) and the title offset at 118 + 95 = 213.
TEST_F(StyleCommonTest, TheFramedWindowsPositionGettersFollowTheWindowWidth) {
    struct Case {
        float width;
        Point close, back;
        int titleOffset;
    };
    // Relative to the background (900 x 560) before the panel position is added.
    const Case cases[] = {
        {900, Point(840, 510), Point(62, 509), 95},
        {960, Point(839, 509), Point(62, 509), 95},
        {1136, Point(838, 509), Point(59, 509), 95},
        {1280, Point(838.5f, 458), Point(59, 509), 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        start(c.width, 640);
        StyleCommon* f = frame(0, Size(100, 100));
        ASSERT_NE(f, nullptr);
        const Point pos = f->getPanelPos();
        EXPECT_EQ(f->getCloseBtnPosition(), pos + c.close);
        EXPECT_EQ(f->getReturnBtnPosition(), pos + c.back);
        // The title point is half the background's width, 450, and 50 below its top edge at 560.
        EXPECT_EQ(f->getTitlePosition(), pos + Point(450, 510));
        const Size title = f->getTitleBg()->getContentSize();
        // The title art is centred across the background with its top edge flush with the
        // background's top.
        EXPECT_EQ(f->getStylePosition(), pos + Point((900 - title.width) / 2, 560 - title.height));
        EXPECT_EQ(f->getTitleBgOffset(), static_cast<int>(pos.x) + c.titleOffset);
        EXPECT_EQ(f->getTitleBgPosition(), pos); // no style sets the title node
    }
}

TEST_F(StyleCommonTest, ABattleWindowHasAShadeOnPhonesOnly) {
    struct Case {
        int platform;
        bool shade;
    };
    const Case cases[] = {{3, true}, {4, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        SingletonRegistry::releaseAllForTests(); // the style sheet reads the platform once
        start(960, 640, c.platform);
        StyleCommon* f = frame(1, Size(300, 200));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(countChildren<LayerColor>(f), c.shade ? 1 : 0);
        ASSERT_NE(f->getTitleLabel(), nullptr);
        EXPECT_STREQ(f->getTitleLabel()->getString(), "T");
        EXPECT_EQ(f->getTitleLabel()->getFontSize(), style()->getFontSize20());
        if (c.shade) {
            // The shade is expected as the first child, ahead of the window's other parts; its
            // opacity of 128 out of 255 is about half.
            auto* shade = dynamic_cast<LayerColor*>(children(f)[0]);
            ASSERT_NE(shade, nullptr);
            EXPECT_EQ(shade->getOpacity(), 128);
        }
        // Read after start(), since the style sheet was released and built anew for this platform.
        // The panel sits 2 right of the offset with a shade, and 25 left and 20 below it without
        // one.
        const Point o = style()->getViewOffset();
        EXPECT_EQ(panel->getPosition(), c.shade ? Point(o.x + 2, o.y) : Point(o.x - 25, o.y - 20));
    }
}

TEST_F(StyleCommonTest, AFullScreenPageBuildsItsTitleBarOnlyWithATitleAndAPicture) {
    start();
    struct Case {
        int style;
        std::string title, bar;
        bool showReturn;
        bool titleBar, back;
    };
    // Style 4 needs both a title and a picture for its bar, while style 5 has none even when given
    // both. In these rows the return button follows showReturn and does not depend on the bar.
    const Case cases[] = {
        {4, "标题", "fullScreenTitleBg.png", true, true, true},
        {4, "", "fullScreenTitleBg.png", true, false, true},
        {4, "标题", "", false, false, false},
        {5, "标题", "fullScreenTitleBg.png", true, false, true},
        {5, "标题", "fullScreenTitleBg.png", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " '" << c.title << "' '" << c.bar << "'");
        StyleCommon* f = frame(c.style, Size(960, 640), c.showReturn, c.title, c.bar);
        ASSERT_NE(f, nullptr);
        // Looks for the bar among the frame's direct children. It stays null when no Sprite is
        // there, which is the expected result for the rows without a title bar.
        Sprite* bar = nullptr;
        for (Node* child : children(f))
            if (auto* s = dynamic_cast<Sprite*>(child)) bar = s;
        EXPECT_EQ(bar != nullptr, c.titleBar);
        if (bar) {
            ASSERT_EQ(bar->getChildrenCount(), 1u);
            auto* label = dynamic_cast<LabelTTF*>(children(bar)[0]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.title);
            EXPECT_EQ(label->getPosition().y, bar->getContentSize().height * 0.5f + 5);
            // The bar is centred at 960 / 2 = 480 with its top edge on the window's: a bar 80 high
            // would have its centre at y = 600.
            EXPECT_EQ(bar->getPosition(), Point(480, 640 - bar->getContentSize().height * 0.5f));
        }
        ASSERT_NE(f->getCloseBtn(), nullptr);
        // The close button is 50 in from the right and top edges, 960 - 50 and 640 - 50; the
        // return button mirrors it 50 from the left.
        EXPECT_EQ(f->getCloseBtn()->getPosition(), Point(910, 590));
        EXPECT_EQ(f->getReturnBtn() != nullptr, c.back);
        if (f->getReturnBtn()) {
            EXPECT_EQ(f->getReturnBtn()->getPosition(), Point(50, 590));
        }
        f->removeFromParentAndCleanup(true);
    }
}

TEST_F(StyleCommonTest, ATouchOutsideTheBackgroundClosesOnlyWhenAsked) {
    start();
    // Priority 10 puts this counter behind the window, so it would see a touch that the window let
    // through.
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(10);
    scene->addChild(below);
    for (bool outClose : {false, true}) {
        SCOPED_TRACE(outClose);
        // This reference keeps the panel alive after the manager drops its frame, so its close
        // count can still be read.
        RefPtr<Panel> p(Panel::make(Size(500, 300)));
        panels()->PopUpView(p.get(), 60, {.touchOutClose = outClose});
        StyleCommon* f = panels()->getViewById(60);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getTouchOutClose(), outClose);
        testsupport::tap(1, worldCentre(f->getPanelBg())); // inside: nothing
        EXPECT_NE(panels()->getViewById(60), nullptr);
        testsupport::tap(2, Point(5, 5)); // outside the background
        EXPECT_EQ(panels()->getViewById(60) == nullptr, outClose);
        EXPECT_EQ(p->closes, outClose ? 1 : 0);
        EXPECT_EQ(below->began, 0); // swallowed either way
        // The pass without touch-outside close leaves its window open, and view id 60 is used
        // again in the next pass.
        panels()->removeAllView();
    }
}

TEST_F(StyleCommonTest, ATipDialogTakesTouchesBeforeEveryPanelAndMenu) {
    start();
    // At -60000 this counter comes before ordinary frames at -299, but after the tip dialog at
    // -65535.
    testsupport::TouchCounter* early = testsupport::TouchCounter::make(-60000);
    scene->addChild(early);
    StyleCommon* f = frame(2, Size(300, 200));
    ASSERT_NE(f, nullptr);
    testsupport::tap(1, Point(5, 5));
    EXPECT_EQ(early->began, 0);
    // With the dialog gone the same tap reaches the counter, which shows that the zero above came
    // from the dialog swallowing the touch and not from a tap that missed.
    f->removeFromParentAndCleanup(true);
    testsupport::tap(2, Point(5, 5));
    EXPECT_EQ(early->began, 1);
}

TEST_F(StyleCommonTest, TheTipDialogSitsByPlatform) {
    struct Case {
        int platform;
        bool centredX, centredY;
    };
    // The tip layout is 600 x 400, so in this window a centred axis starts at (1136 - 600) / 2 =
    // 268 or (640 - 400) / 2 = 120. Platform 3 gives (268, 120), platform 4 gives (268, 0) and
    // platform 1 the origin.
    const Case cases[] = {{3, true, true}, {4, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        SingletonRegistry::releaseAllForTests();
        start(1136, 640, c.platform);
        StyleCommon* f = frame(2, Size(300, 200));
        ASSERT_NE(f, nullptr);
        Node* layout = f->getPanelBg()->getParent();
        EXPECT_EQ(layout->getPosition().x, c.centredX ? (1136 - 600) / 2.0f : 0);
        EXPECT_EQ(layout->getPosition().y, c.centredY ? (640 - 400) / 2.0f : 0);
        EXPECT_EQ(panel->getPosition(), c.platform == 1 ? Point() : f->getPanelPos());
    }
}

TEST_F(StyleCommonTest, TheCloseButtonClosesThroughTheManager) {
    start();
    RefPtr<testsupport::EventCounter> closed =
        RefPtr<testsupport::EventCounter>::adopt(new testsupport::EventCounter());
    GameEventListener::shareGameEventListener()->addEventListener(
        closed.get(), callfuncO_selector(testsupport::EventCounter::onEvent), "CLOSE_PANEL", nullptr);
    TaskIndexController* guide = tasks();
    // Taken as a baseline so that the check below measures the one drop caused by this close.
    const int drops = guide->getTableTagDrops();
    RefPtr<Panel> p(Panel::make(Size(500, 300)));
    PopUpViewManager* manager = panels();
    manager->PopUpView(p.get(), 61, {});
    StyleCommon* f = manager->getViewById(61);
    ASSERT_NE(f, nullptr);
    // One tap has to have each effect once: the view leaves the manager, the panel's close hook
    // runs, CLOSE_PANEL is sent and the guide drops its table tag.
    testsupport::tap(1, f->getCloseBtn()->convertToWorldSpace(Point(5, 5)));
    EXPECT_EQ(manager->getViewById(61), nullptr);
    EXPECT_EQ(p->closes, 1);
    EXPECT_EQ(closed->count, 1);
    EXPECT_EQ(guide->getTableTagDrops(), drops + 1);
    // The close button's click sound and the frame's close sound are both 24.
    const auto& sounds = AudioEngine::sharedEngine()->getRequests();
    // Stops the test here when there are fewer than two sounds; the unsigned size() - 2 below
    // would otherwise wrap round to a huge index.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_NE(sounds[sounds.size() - 1].path.find("S_024.Ogg"), std::string::npos);
    EXPECT_NE(sounds[sounds.size() - 2].path.find("S_024.Ogg"), std::string::npos);
    // The listener hub is shared, so the counter is taken off it before the test's own reference
    // ends.
    GameEventListener::shareGameEventListener()->removeEventListener(closed.get(), "CLOSE_PANEL");
}

TEST_F(StyleCommonTest, TheReturnButtonFallsBackToTheManagerWithoutASelector) {
    start();
    RefPtr<Panel> p(Panel::make(Size(500, 300)));
    PopUpViewManager* manager = panels();
    manager->PopUpView(p.get(), 62, {.openCallback = callfunc_selector(Panel::back)});
    StyleCommon* f = manager->getViewById(62);
    ASSERT_NE(f, nullptr);
    RefPtr<Object> target = RefPtr<Object>::adopt(new Object());
    // A target with null selectors disables the return button, yet leaves toClickReturnBtn
    // working: with no selector to call, it goes through the manager to the openCallback given
    // above, Panel::back.
    f->addCustomCallBack(target.get(), nullptr, nullptr);
    EXPECT_FALSE(f->getReturnBtn()->getEnabled());
    // Called directly, so the button's disabled state does not stand in the way. The tap further
    // down takes the touch route and must leave the count at 1.
    f->toClickReturnBtn();
    EXPECT_EQ(p->backs, 1);
    // A return button that is disabled does not react to a touch.
    testsupport::tap(1, f->getReturnBtn()->convertToWorldSpace(Point(5, 5)));
    EXPECT_EQ(p->backs, 1);
}

TEST_F(StyleCommonTest, TheGuidesCloseButtonPoint) {
    start();
    StyleCommon* f = frame(0, Size(300, 200));
    ASSERT_NE(f, nullptr);
    XCustomButton* close = f->getCloseBtn();
    // The face's position through its parents up to and including the frame, global scale 1 (d = 4).
    Point p;
    // Adds up positions from the button's face to the frame; the break comes after the addition,
    // so the frame's own position is included. A plain sum is enough because no scaling applies
    // here.
    for (Node* n = close->getFace(); n; n = n->getParent()) {
        p = p + n->getPosition();
        if (n == f) break;
    }
    const Size size = close->getContentSize();
    // The guide's point is a quarter of the width to the right and half the height down: for a 60
    // x 60 button that is (+15, -30) from the summed position.
    EXPECT_EQ(f->getCloseButtonPos(), p + Point(size.width / 4, -size.height / 2));
    EXPECT_EQ(f->getCloseBtnSize(), size);
    // These two getters start from different places: the first maps the button's position through
    // the frame, the second maps the button's own anchor point to world space.
    EXPECT_EQ(f->getCloseBtnPos(), f->convertToWorldSpace(close->getPosition()));
    EXPECT_EQ(f->getCloseBtnPosAR(), close->convertToWorldSpaceAR(Point()));

    // The platform is cached, so the singletons go before the restart. The first frame leaves with
    // the old popup layer, so f and close must not be used from here on.
    SingletonRegistry::releaseAllForTests();
    start(960, 640, 5);
    StyleCommon* pad = frame(0, Size(300, 200));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getCloseButtonPos(), Point(293, 225));
}

TEST_F(StyleCommonTest, AStyleThatCannotBeBuiltFails) {
    start();
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()}); // no sheet, no layouts
    struct Case {
        int style;
        bool built;
    };
    // With nothing to load, styles 3 and 5 still build, while 0, 1, 2 and 4 fail for want of their
    // files. 6 and -1 lie outside the known styles and must be refused rather than fall into a
    // default.
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true},
                          {4, false}, {5, true},  {6, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        RefPtr<StyleCommon> f(StyleCommon::create());
        RefPtr<Panel> p(Panel::make(Size(10, 10)));
        EXPECT_EQ(f->initPanel(p.get(), 5, "", true, c.style, "", 29), c.built);
        // A frame that failed to build must not take touches, but it still knows its view id,
        // which is therefore stored whatever the result.
        EXPECT_EQ(f->isTouchEnabled(), c.built);
        EXPECT_EQ(f->getViewId(), 5);
        EXPECT_EQ(f->getCloseBtn(), nullptr); // the buttons need the sheet
    }
}

TEST_F(StyleCommonTest, AMissingMarkerLeavesItsButtonOut) {
    start();
    // This layout has a 600 x 400 box holding just marker 3, with no close marker and no
    // background. It is written under the package's relative path so that it is found in place of
    // the regular layout once the folder is on the search path.
    writeTempFile("pkg/1024_768/CCB960_640/bgpanel.ccbi",
                  "<plist><dict><key>size</key><string>{960,640}</string><key>children</key><array>"
                  "<dict><key>tag</key><string>1</string><key>size</key><string>{600,400}</string>"
                  "<key>children</key><array><dict><key>tag</key><string>3</string></dict></array></dict>"
                  "</array></dict></plist>");
    FileUtils::sharedFileUtils()->addSearchPath(tempPath("pkg/"), true);
    StyleCommon* f = frame(0, Size(300, 200));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getCloseBtn(), nullptr);
    EXPECT_NE(f->getReturnBtn(), nullptr);
    EXPECT_EQ(f->getPanelBg(), nullptr);
    // Without a close button there is no face to measure from, so the guide's point falls back to
    // zero.
    EXPECT_EQ(f->getCloseButtonPos(), Point());
    f->isCloseWin(false); // nothing to act on
    testsupport::tap(1, Point(5, 5));
    EXPECT_NE(f->getParent(), nullptr); // no background: touches outside never close
}
