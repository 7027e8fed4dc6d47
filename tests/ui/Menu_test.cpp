// The player action menu, opened headless on the sample assets: its geometry by menu type and style, the
// greyed entries, clicks that run the registered action, touches outside that close it and go on below,
// repeated showings, and its removal.
#include "ui/Menu.h"

#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/xMenuButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records every action that runs, by name and in order, so a test can tell which selector ran, how
// many times, and whether the registered data came with it.
struct Actions : Object {
    std::vector<std::string> calls;
    void look(Object* data) { calls.push_back("look " + std::string(data ? "data" : "none")); }
    void mail(Object*) { calls.push_back("mail"); }
};

// Boxes item numbers as Integer objects in an Array, the form in which show takes the entries to
// grey. Tests that grey nothing pass nullptr instead.
Array* numbers(std::initializer_list<int> values) {
    Array* list = Array::create();
    for (int v : values)
        list->addObject(Integer::create(v));
    return list;
}

// Gives each test an empty scene with a popup layer registered as the global one, since that layer
// is where the menu attaches itself. The menu is a singleton, so the tests reach it through menu()
// and hold no pointer of their own.
class ActionMenuTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The item size follows the platform: 162 x 50 here, 140 x 44 once a test switches to the
        // iPad target. Setting it before each test keeps the expected geometry independent of the
        // test that ran before.
        Application::setTargetPlatform(kTargetAndroid);
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        scene = runEmptyScene();
        popup = Layer::create();
        scene->addChild(popup);
        global()->setPopupLayer(popup);
        actions = RefPtr<Actions>::adopt(new Actions());
        // Taken last, so that only assertions raised after the set-up count against the test.
        assertions = assertionCount();
    }
    void TearDown() override {
        EXPECT_EQ(assertionCount(), assertions) << "no assertion while the menu was used";
        actions = nullptr;
        CoreTest::TearDown();
    }
    static Menu* menu() { return Singleton<Menu>::instance(); }
    // The items shown, bottom to top, as their entries sit in the panel.
    static std::vector<int> shownItems() {
        // The height comes first in the pair, so the sort gives the order in the panel whatever
        // order the entries were added in. The tag, which is the item number, would only decide
        // between equal heights.
        std::vector<std::pair<float, int>> placed;
        Array* children = menu()->getBackground()->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* entry = static_cast<Node*>(children->objectAtIndex(i));
            placed.emplace_back(entry->getPosition().y, entry->getTag());
        }
        std::sort(placed.begin(), placed.end());
        std::vector<int> items;
        for (const auto& [y, tag] : placed)
            items.push_back(tag);
        return items;
    }
    Scene* scene = nullptr;
    Layer* popup = nullptr;
    RefPtr<Actions> actions;
    int assertions = 0;
};

} // namespace

// The cases run on one menu without closing it in between, so each showing also has to replace the
// panel of the previous one.
TEST_F(ActionMenuTest, EachTypeShowsItsRowInAPanelKeptOnTheWindow) {
    struct Case {
        const char* what;
        int type;
        int style;
        // The point asked for. In style 0 the panel hangs from it by its top left corner when
        // there is room; in style 1 it is centred on it vertically.
        Point position;
        std::vector<int> items;
        // Height is 50 per item, 7 between items and 32 for the borders: six items give 300 + 35 +
        // 32 = 367. Width is the item's 162 plus 20 in style 0 or plus 40 in style 1.
        Size panel;
        // The top left corner after fitting. From (900, 200) a 182 x 367 panel would leave the
        // window on the right and below, so it flips to 900 - 182 = 718 and 200 + 367 = 567. In
        // style 1, half of 196 above 200 gives 298, while 600 + 98 is cut to the window's 640.
        Point placed;
    };
    // Window 960 x 640, items 162 x 50, content scale 1.
    const std::vector<Case> cases = {
        {"legion leader", 0, 0, Point(100, 500), {5, 12, 4, 3, 2, 1}, Size(182, 367), Point(100, 500)},
        {"at the right and bottom edges",
         0,
         0,
         Point(900, 200),
         {5, 12, 4, 3, 2, 1},
         Size(182, 367),
         Point(718, 567)},
        {"one item", 2, 0, Point(10, 10), {6}, Size(182, 82), Point(10, 92)},
        {"chat style near the top", 6, 1, Point(300, 600), {1, 3, 11}, Size(202, 196), Point(300, 640)},
        {"chat style lower down", 6, 1, Point(300, 200), {1, 3, 11}, Size(202, 196), Point(300, 298)},
        {"friend", 5, 0, Point(400, 400), {9, 13, 1, 3}, Size(182, 253), Point(400, 400)},
    };
    for (const Case& c : cases) {
        menu()->show(c.type, c.position, nullptr, c.style);
        ASSERT_EQ(menu()->getParent(), popup) << c.what;
        XScale9Sprite* panel = menu()->getBackground();
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_EQ(shownItems(), c.items) << c.what;
        EXPECT_EQ(panel->getPreferredSize(), c.panel) << c.what;
        EXPECT_EQ(panel->getPosition(), c.placed) << c.what;
        EXPECT_EQ(panel->getAnchorPoint(), Point(0, 1)) << c.what;
        // The first entry sits at the bottom and the next ones go up by 57, the item height plus
        // the gap.
        const Point start = c.style == 1 ? Point(27, 16) : Point(10, 16);
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            xMenuButton* entry = menu()->getButton(c.items[i]);
            EXPECT_EQ(entry->getPosition(), Point(start.x, start.y + 57.0f * static_cast<float>(i)))
                << c.what;
            EXPECT_EQ(entry->getContentSize(), Size(162, 50)) << c.what;
            EXPECT_TRUE(entry->isEnabled()) << c.what;
        }
        const Rect box = panel->boundingBox();
        EXPECT_GE(box.getMinX(), 0) << c.what;
        EXPECT_LE(box.getMaxX(), 960) << c.what;
        EXPECT_GE(box.getMinY(), 0) << c.what;
        EXPECT_LE(box.getMaxY(), 640) << c.what;
        EXPECT_EQ(menu()->getChildrenCount(), 1u) << c.what << ": one panel only";
    }
    menu()->closeMenu();
    EXPECT_EQ(menu()->getParent(), nullptr);
}

TEST_F(ActionMenuTest, EntriesCarryTheirTextsIconsAndTags) {
    menu()->show(0, Point(100, 500), nullptr, 0);
    LanguageManager* texts = ::texts();
    // Type 0 shows six items, yet a button is expected for every item of the table, so getButton
    // answers for entries that are not in the panel too. Item numbers start at 1, hence the n - 1
    // into the table.
    for (int n = 1; n <= Menu::kItemCount; ++n) {
        xMenuButton* entry = menu()->getButton(n);
        ASSERT_NE(entry, nullptr) << n;
        EXPECT_EQ(entry->getTag(), n);
        const std::string text = texts->getCCStringByKeyChar(Menu::items()[n - 1].textKey, nullptr, nullptr);
        // Guards the checks below: a text equal to its key would mean the table has no entry, and
        // comparing the button with it would prove nothing.
        EXPECT_NE(text, Menu::items()[n - 1].textKey) << "the sample language table has item " << n;
        EXPECT_EQ(entry->getText(), text);
        EXPECT_STREQ(entry->getLabel()->getString(), text.c_str());
        ASSERT_NE(entry->getIcon(), nullptr) << n;
        EXPECT_EQ(entry->getIcon()->getPosition().x, 3);
        // Icon and label are laid out from the left with 3 before each: an icon 40 wide would put
        // the label at 46.
        EXPECT_EQ(entry->getLabel()->getPosition().x, 3 + entry->getIcon()->getContentSize().width + 3);
    }
    EXPECT_EQ(menu()->getButton(0), nullptr);
    EXPECT_EQ(menu()->getButton(14), nullptr);
}

TEST_F(ActionMenuTest, ATabletLayoutUsesSmallerItems) {
    Application::setTargetPlatform(kTargetIpad);
    menu()->show(1, Point(100, 500), nullptr, 0);
    EXPECT_EQ(menu()->getButton(1)->getContentSize(), Size(140, 44));
    // Three items of 44 with two gaps of 7 and the same 32 of borders give 178, and the width is
    // 140 + 20. Only the item size changes with the platform.
    EXPECT_EQ(menu()->getBackground()->getPreferredSize(), Size(160, 44 * 3 + 32 + 14));
}

TEST_F(ActionMenuTest, GreyedEntriesDoNotReactAndOthersRunTheirActionOnce) {
    // Of the greyed numbers only 13 is in this type's row; 7 belongs to other rows and 99 to no
    // item, and both have to be passed over without effect.
    menu()->show(5, Point(400, 400), numbers({13, 7, 99}), 0);
    menu()->setCBFun(1, actions.get(), callfuncO_selector(Actions::look), Integer::create(5));
    menu()->setCBFun(13, actions.get(), callfuncO_selector(Actions::mail), nullptr);
    EXPECT_FALSE(menu()->getButton(13)->isEnabled());
    EXPECT_TRUE(menu()->getButton(9)->isEnabled());
    stepFrames(1, 1.0f / 60);

    testsupport::tap(1, testsupport::centreOf(menu()->getButton(13)));
    EXPECT_TRUE(actions->calls.empty()) << "a greyed entry does nothing";
    EXPECT_EQ(menu()->getParent(), popup) << "a touch inside the panel keeps it open";

    // Emptied just before the click, so a sound found afterwards can only come from it.
    AudioEngine::sharedEngine()->clearRequests();
    testsupport::tap(2, testsupport::centreOf(menu()->getButton(1)));
    EXPECT_EQ(actions->calls, (std::vector<std::string>{"look data"}));
    EXPECT_EQ(menu()->getParent(), nullptr) << "a click closes the menu";
    // A click closes the menu but keeps the registered actions, unlike a touch outside, which
    // drops them.
    EXPECT_EQ(menu()->getCallBackCount(), 2u) << "the actions stay after a click";
    bool clickSound = false;
    for (const auto& r : AudioEngine::sharedEngine()->getRequests())
        clickSound =
            clickSound || (r.op == AudioEngine::Op::PlayEffect && r.path.find("S_022") != std::string::npos);
    EXPECT_TRUE(clickSound);
}

TEST_F(ActionMenuTest, AClickWithoutAnActionOrOnAGoneTargetOnlyCloses) {
    menu()->show(1, Point(100, 500), nullptr, 0);
    {
        // The target dies at the end of this block while its action stays registered. The click
        // has to notice that, as calling through a plain pointer would reach a destroyed object.
        RefPtr<Actions> gone = RefPtr<Actions>::adopt(new Actions());
        menu()->setCBFun(2, gone.get(), callfuncO_selector(Actions::mail), nullptr);
    }
    stepFrames(1, 1.0f / 60);
    testsupport::tap(1, testsupport::centreOf(menu()->getButton(2)));
    EXPECT_EQ(menu()->getParent(), nullptr);

    menu()->show(1, Point(100, 500), nullptr, 0);
    stepFrames(1, 1.0f / 60);
    // Entry 3 never had an action registered, so the click finds nothing to run and still closes
    // the menu.
    testsupport::tap(2, testsupport::centreOf(menu()->getButton(3)));
    EXPECT_EQ(menu()->getParent(), nullptr);
    EXPECT_TRUE(actions->calls.empty());
}

TEST_F(ActionMenuTest, ATouchOutsideClosesTheMenuAndGoesOnBelow) {
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    menu()->show(0, Point(100, 500), nullptr, 0);
    menu()->setCBFun(1, actions.get(), callfuncO_selector(Actions::look), nullptr);
    stepFrames(1, 1.0f / 60);

    // The panel spans x 100 to 282 and y 133 to 500, and its entries start at x 110, so this point
    // falls in the left border.
    testsupport::tap(1, Point(105, 300)); // inside the panel, left of the entries: claimed
    EXPECT_EQ(below->began, 0);
    EXPECT_EQ(menu()->getParent(), popup);

    // Outside the panel, so the same touch both closes the menu and reaches the counter below.
    testsupport::tap(2, Point(700, 300));
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(menu()->getParent(), nullptr);
    EXPECT_EQ(menu()->getCallBackCount(), 0u) << "closing drops the actions";
    EXPECT_FALSE(menu()->isLoaded());
    EXPECT_TRUE(actions->calls.empty());
}

TEST_F(ActionMenuTest, ASecondShowingReplacesTheFirstAndItsActions) {
    menu()->show(0, Point(100, 500), nullptr, 0);
    menu()->setCBFun(1, actions.get(), callfuncO_selector(Actions::look), nullptr);
    menu()->setCBFun(2, actions.get(), callfuncO_selector(Actions::mail), nullptr);
    XScale9Sprite* first = menu()->getBackground();
    // A weak handle next to the plain pointer: the pointer serves to compare addresses, the handle
    // to see the panel destroyed.
    WeakPtr<XScale9Sprite> firstHandle(first);

    menu()->setCBFun(3, actions.get(), callfuncO_selector(Actions::mail), nullptr); // dropped by show
    menu()->show(6, Point(300, 300), nullptr, 1);
    menu()->setCBFun(1, actions.get(), callfuncO_selector(Actions::mail), nullptr);
    EXPECT_EQ(menu()->getCallBackCount(), 1u);
    // Compared before the pool is drained, because the address of a freed panel could be given out
    // again.
    EXPECT_NE(menu()->getBackground(), first);
    EXPECT_EQ(menu()->getChildrenCount(), 1u);
    AutoreleasePool::current().drain();
    EXPECT_EQ(firstHandle.get(), nullptr) << "the first panel is gone";
    EXPECT_EQ(shownItems(), (std::vector<int>{1, 3, 11}));

    stepFrames(1, 1.0f / 60);
    testsupport::tap(1, testsupport::centreOf(menu()->getButton(1)));
    // Entry 1 was bound to look in the first showing and to mail in the second; a single mail
    // shows that nothing of the first binding was left.
    EXPECT_EQ(actions->calls, (std::vector<std::string>{"mail"}));
}

TEST_F(ActionMenuTest, ATypeOutsideTheTableShowsNothing) {
    // Opens a valid menu first, so the first bad type has to take down what is showing and not
    // merely refuse to open.
    menu()->show(0, Point(100, 500), nullptr, 0);
    for (int type : {-1, 9, 1000}) {
        LogCapture capture;
        menu()->show(type, Point(100, 500), numbers({1}), 0);
        EXPECT_EQ(menu()->getParent(), nullptr) << type;
        EXPECT_TRUE(capture.contains("no menu type")) << type;
    }
}

TEST_F(ActionMenuTest, TheMenuAndItsEntriesTakeTouchesAheadOfThePanel) {
    popup->addChild(Node::create());
    menu()->show(3, Point(100, 500), nullptr, 0);
    // Two children of the popup layer (the node and the menu): -150 x 3.
    EXPECT_EQ(menu()->getTouchPriority(), -450 - 1000);
    xMenuButton* entry = menu()->getButton(7);
    EXPECT_EQ(entry->getTouchPriority(), -450 - 1001);
    menu()->closeMenu();
}

TEST_F(ActionMenuTest, ClosedAndReleasedTheMenuIsDestroyed) {
    menu()->show(0, Point(100, 500), nullptr, 0);
    menu()->setCBFun(1, actions.get(), callfuncO_selector(Actions::look), Integer::create(1));
    stepFrames(2, 1.0f / 60);
    WeakPtr<Menu> handle(menu());
    WeakPtr<xMenuButton> entry(menu()->getButton(1));
    menu()->closeMenu();
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    // Closing takes the menu off the popup layer and this gives up the singleton's reference;
    // after the drain both weak handles must be empty. A reference cycle between the menu, its
    // entries and their actions would keep them alive.
    Singleton<Menu>::releaseInstance();
    AutoreleasePool::current().drain();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(entry.get(), nullptr);
}
