// The in-city game menu (240) in a started city: its fixed columns, its taps and the roads back to it
// from the panels it opens.
#include "arena/ArenaViewIds.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/GameMainMenuPanel.h"
#include "city/GameMainMenuPanelCell.h"
#include "city/MainUI.h"
#include "core/views/CoreViewIds.h"
#include "core/views/MusicVolumeControl.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "support/CityTest.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Fixture in which each test begins with a started city and the menu already on screen. Taps go
// through real touch positions, and their effect is read from the view manager by view id.
class GameMainMenuPanelTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // menu without checking it for null.
        ASSERT_NE(startCity(), nullptr);
        menu = openMenu();
        ASSERT_NE(menu, nullptr);
    }
    // Runs one frame of zero length between opening and looking up, so that work left for the next
    // frame is done. The result is null if nothing is open under the id or if another class of
    // panel holds it.
    static GameMainMenuPanel* openMenu() {
        GameMainMenuPanel::open();
        Director::sharedDirector()->step(0);
        return dynamic_cast<GameMainMenuPanel*>(panels()->getPanelById(ViewIds::kGameMainMenu));
    }
    // Where a finger taps the icon of a column's upper (1) or lower (2) entry.
    Point iconPoint(int column, int which) const {
        GameMainMenuPanelCell* cell = menu->getShownCell(column);
        Sprite* icon = cell ? cell->getlogo(which) : nullptr;
        // A missing icon gives a point outside the screen, so the test fails on its expectations
        // instead of on a null pointer.
        if (!icon || !icon->getParent()) return Point(-1, -1);
        // An icon's position is relative to its parent, so the parent does the conversion. Asking
        // the icon itself would add its own offset a second time.
        return icon->getParent()->convertToWorldSpace(icon->getPosition());
    }
    static bool open(int viewId) { return panels()->getPanelById(viewId) != nullptr; }

    // Refers to the menu opened last by openMenu. Once a tap has closed that menu, the pointer
    // must be fetched again before use.
    GameMainMenuPanel* menu = nullptr;
};

} // namespace

TEST_F(GameMainMenuPanelTest, ShowsTheFeatureTipsTheVolumeAndTheLeaderboardsAndAnEmptyFourthColumn) {
    struct Column {
        int upper;
        const char* nameKey; // null: hidden
    };
    // The upper ids from left to right. The fourth column exists with id 0 and no name, which
    // means a hidden entry and not a missing cell.
    const Column columns[] = {
        {10, "GameMenuName_10"}, {6, "GameMenuName_6"}, {3, "GameMenuName_3"}, {0, nullptr}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        GameMainMenuPanelCell* cell = menu->getShownCell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getUpperId(), columns[i].upper);
        EXPECT_EQ(cell->getLowerId(), 0);
        // The entry's node has to exist even when nothing is shown in it; only its visibility
        // differs.
        ASSERT_NE(cell->getUpperEntry(), nullptr);
        EXPECT_EQ(cell->getUpperEntry()->isVisible(), columns[i].nameKey != nullptr);
        EXPECT_FALSE(cell->getLowerEntry()->isVisible());
        const std::string name =
            columns[i].nameKey ? texts()->getLanguageByKey(columns[i].nameKey, nullptr, nullptr) : "";
        EXPECT_EQ(cell->getUpperName()->getString(), name);
        // No column counts mails: no count, no mark.
        EXPECT_STREQ(cell->getCountLabel()->getString(), "");
        EXPECT_FALSE(cell->getCountMark()->isVisible());
    }
    // Eight entries in all: the row does not scroll and its scroll marks are hidden.
    EXPECT_FALSE(menu->getTable()->getIsScroll());
    EXPECT_EQ(menu->getTable()->getRowNumber(), 4);
    EXPECT_FALSE(menu->getLayoutRoot()->getChildByTag(2)->isVisible());
    EXPECT_FALSE(menu->getLayoutRoot()->getChildByTag(3)->isVisible());
    // The table runs sideways, so its row height is a column's width: a quarter of the width of
    // the child with tag 1, cut to a whole number.
    EXPECT_EQ(menu->getTable()->getRowHeight(),
              static_cast<int>(menu->getLayoutRoot()->getChildByTag(1)->getContentSize().width / 4));
}

TEST_F(GameMainMenuPanelTest, EachEntryClosesTheMenuOpensItsPanelAndThatPanelReturnsToTheMenu) {
    struct Case {
        const char* name;
        int column;
        unsigned int viewId;
    };
    const Case cases[] = {{"volume", 1, ViewIds::kMusicVolumeControl},
                          {"leaderboards", 2, ViewIds::kRankingEntrance}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu from the previous round was closed and opened again through the panel's return
        // road, so the old pointer can't be trusted and the current menu is looked up.
        menu = dynamic_cast<GameMainMenuPanel*>(panels()->getPanelById(ViewIds::kGameMainMenu));
        ASSERT_NE(menu, nullptr);
        testsupport::tap(1, iconPoint(c.column, 1));
        Director::sharedDirector()->step(0);
        EXPECT_FALSE(open(ViewIds::kGameMainMenu));
        ASSERT_TRUE(open(c.viewId));
        // The panel's return road: the menu again, the panel gone.
        panels()->runCallBack(c.viewId);
        Director::sharedDirector()->step(0);
        EXPECT_FALSE(open(c.viewId));
        EXPECT_TRUE(open(ViewIds::kGameMainMenu));
    }
    // Both roads lead back to the same id, so this makes sure that it holds the menu and not the
    // volume panel.
    EXPECT_TRUE(dynamic_cast<MusicVolumeControl*>(panels()->getPanelById(ViewIds::kGameMainMenu)) == nullptr);
}

TEST_F(GameMainMenuPanelTest, TheFeatureTipEntryAsksTheMainInterfaceForItsTip) {
    MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI();
    ASSERT_NE(mainUI, nullptr);
    // A tip announced by the server.
    global()->setTipsId(1);
    // Column 0 carries entry 10, the feature tip. Unlike the other two entries, it opens no view.
    testsupport::tap(1, iconPoint(0, 1));
    EXPECT_FALSE(open(ViewIds::kGameMainMenu));
    EXPECT_EQ(tasks()->getFistDlalogue(), 1);
    // The tip is a child of the popup layer with its own tag, so it is looked up there and not
    // through the view manager.
    EXPECT_NE(global()->getPopupLayer()->getChildByTag(PopUpViewManager::kFunctionTipTag), nullptr);
}

TEST_F(GameMainMenuPanelTest, ATouchThatEndsOffTheIconsOrFallsOnTheEmptyColumnOpensNothing) {
    Sprite* icon = menu->getShownCell(1)->getlogo(1);
    const Point on = iconPoint(1, 1);
    testsupport::touchBegan(1, on);
    // The icon grows to 1.2 while the finger holds it, which also proves that the touch really
    // landed on the entry.
    EXPECT_FLOAT_EQ(icon->getScale(), 1.2f);
    // The finger lifts 400 points above the icon. The entry is decided by where the touch ends, so
    // the icon shrinks back and nothing opens.
    testsupport::touchEnded(1, Point(on.x, on.y + 400));
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_TRUE(open(ViewIds::kGameMainMenu));
    EXPECT_FALSE(open(ViewIds::kMusicVolumeControl));

    // The fourth column's hidden entries take no tap.
    testsupport::tap(2, iconPoint(3, 1));
    testsupport::tap(3, iconPoint(3, 2));
    EXPECT_TRUE(open(ViewIds::kGameMainMenu));
}

TEST_F(GameMainMenuPanelTest, ACancelledTouchPutsTheIconBackAndOpensNothing) {
    Sprite* icon = menu->getShownCell(1)->getlogo(1);
    const Point on = iconPoint(1, 1);
    testsupport::touchBegan(1, on);
    ASSERT_FLOAT_EQ(icon->getScale(), 1.2f);
    // The dispatcher expects view coordinates, whereas the tap helpers accept the world point
    // directly, hence the conversion here.
    TouchDispatcher::sharedDispatcher()->injectTouchCancelled(1, testsupport::toView(on));
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_TRUE(open(ViewIds::kGameMainMenu));
    EXPECT_FALSE(open(ViewIds::kMusicVolumeControl));
    // The next tap opens the entry as ever.
    testsupport::tap(2, on);
    Director::sharedDirector()->step(0);
    EXPECT_FALSE(open(ViewIds::kGameMainMenu));
    EXPECT_TRUE(open(ViewIds::kMusicVolumeControl));
}

TEST_F(GameMainMenuPanelTest, AGuideMarkOnTheMenuIsClearedByATouchThatStillOpensTheEntry) {
    TaskIndexController* tasks = ::tasks();
    tasks->setNumbyTag("markflag", GameMainMenuPanelCell::kGuideMarkFlag);
    // Entry 6 is the volume entry in column 1, so the hand is expected on that column's upper
    // icon. Both numbers must be set before PosToCell, which acts on them.
    tasks->setNumbyTag("t_tag", 6);
    menu->PosToCell();
    Layer* guide = global()->getGuideLayer();
    Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getPosition(), iconPoint(1, 1));
    EXPECT_EQ(tasks->getHandKind(), 6);

    testsupport::tap(1, iconPoint(1, 1));
    // One tap does three things: it resets the mark to 0, takes the hand away and still opens the
    // entry. If the mark consumed the touch, the player would have to tap twice.
    EXPECT_EQ(tasks->getNumbyTag("markflag"), 0);
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    EXPECT_TRUE(open(ViewIds::kMusicVolumeControl));
}

TEST_F(GameMainMenuPanelTest, TheGuideHandGoesOnlyToAnEntryTheMenuShows) {
    TaskIndexController* tasks = ::tasks();
    Layer* guide = global()->getGuideLayer();
    struct Case {
        int mark, entry;
    };
    // Each pair fails for its own reason. Entry 7 is not in the menu. Entry 0 equals the id of the
    // hidden entries, so a plain comparison of numbers would wrongly find one. Entry 6 is shown,
    // but mark 100 does not call for a hand in this menu.
    for (const Case& c : {Case{103, 7}, Case{103, 0}, Case{100, 6}}) {
        SCOPED_TRACE(testing::Message() << c.mark << " " << c.entry);
        tasks->setNumbyTag("markflag", c.mark);
        tasks->setNumbyTag("t_tag", c.entry);
        menu->PosToCell();
        EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    }
}
