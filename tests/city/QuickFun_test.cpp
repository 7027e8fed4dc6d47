// The quick menu on the sample assets: which entries show, their columns, the cells' entries, the
// pictures the guide points at, the touch that picks an entry and the panel each entry opens.
#include "barracks/AssistFight.h"
#include "barracks/BarracksNewScience.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "city/BuffAssetsTest.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/QuickFun.h"
#include "city/QuickFunCell.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "generals/GeneralsInfoControl.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/InventoryViewIds.h"
#include "recruit/RecruitViewIds.h"
#include "resources/LanguageManager.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include "ui/PanelCatalog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Each test sets level and guide progress through player(), then opens the menu, because the
// entries shown depend on both. The helper hides the global player() inside the fixture, which is
// why the global one is written ::player() there.
class QuickFunTest : public BuffAssetsTest {
protected:
    // A player of that level whose guide has come that far.
    void player(int level, int progress) {
        ::player()->setLevel(level);
        ::player()->setGuideProcessId(static_cast<unsigned short>(progress));
    }
    // Hands on whatever openQuickFun() returned after one frame of zero length, so the menu gets a
    // frame while no time passes for timers or animations.
    QuickFun* openMenu() {
        QuickFun* menu = QuickFun::openQuickFun();
        stepFrames(1, 0.0f);
        return menu;
    }
    TaskIndexController* taskGuide() { return tasks(); }
    // The anchor is taken in the node's own space and then turned into world space. The same point
    // serves as the place to tap and as the place where a guide mark is expected.
    static Point worldAnchor(Node* node) { return node->convertToWorldSpace(node->getAnchorPointInPoints()); }
};

} // namespace

// Up to four entries get a column each, five to eight share four columns, and beyond that the
// count is halved and rounded up: 9 entries give 5 columns. The lower row's offset is the column
// count but at least 4, so two entries still give 4.
TEST_F(QuickFunTest, ColumnsAndTheBottomRowFollowTheNumberOfEntries) {
    struct Case {
        int entries, columns, offset;
    };
    const Case cases[] = {{0, 0, 4}, {1, 1, 4}, {2, 2, 4},  {4, 4, 4},  {5, 4, 4},
                          {8, 4, 4}, {9, 5, 5}, {10, 5, 5}, {11, 6, 6}, {12, 6, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(QuickFun::columnCount(c.entries), c.columns) << c.entries;
        EXPECT_EQ(QuickFun::lowerRowOffset(c.entries), c.offset) << c.entries;
    }
}

// A column's upper entry is the one at its own index and its lower entry the one at index plus
// offset. With six entries the offset is 4, so column 0 has entries[0] = 101 above entries[4] = 2,
// and column 1 has 102 above entries[5] = 11.
TEST_F(QuickFunTest, EntriesByLevelAndGuideFillTheColumnsTopRowFirst) {
    struct Case {
        int level, progress;
        std::vector<int> entries;
        // Per column: the upper id and the lower id (-1 hidden).
        std::vector<std::pair<int, int>> columns;
    };
    // Level 12 adds 103, progress 21 adds 1 and 2, and progress 22 adds 11. The order is fixed:
    // the 100s come first, whatever the guide has opened.
    const Case cases[] = {
        {1, 0, {101, 102}, {{101, -1}, {102, -1}}},
        {12, 0, {101, 102, 103}, {{101, -1}, {102, -1}, {103, -1}}},
        {1, 21, {101, 102, 1, 2}, {{101, -1}, {102, -1}, {1, -1}, {2, -1}}},
        {12, 22, {101, 102, 103, 1, 2, 11}, {{101, 2}, {102, 11}, {103, -1}, {1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.progress);
        // The previous case's menu must go first, or the checks could be reading entries built for
        // another level and progress.
        panels()->removeAllView();
        player(c.level, c.progress);
        QuickFun* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kQuickFun), menu);
        EXPECT_EQ(menu->getEntries(), c.entries);
        ASSERT_NE(menu->getTable(), nullptr);
        // A row of the table is one column of the menu, so the row number is compared with the
        // number of columns.
        EXPECT_EQ(menu->getTable()->getRowNumber(), static_cast<int>(c.columns.size()));
        EXPECT_FALSE(menu->getTable()->getIsScroll());
        for (size_t col = 0; col < c.columns.size(); ++col) {
            SCOPED_TRACE(col);
            QuickFunCell* cell = menu->getShownCell(static_cast<int>(col));
            ASSERT_NE(cell, nullptr);
            const int ids[] = {c.columns[col].first, c.columns[col].second};
            for (int which : {0, 1}) {
                Node* entry = cell->getEntry(which);
                // A cell keeps both entry nodes even when it has a single id to show. The unused
                // one is hidden, not absent, so the test asks for visibility and not for null.
                ASSERT_NE(entry, nullptr);
                EXPECT_EQ(entry->isVisible(), ids[which] >= 0);
                if (ids[which] < 0) continue;
                // Text keys count from one below the id: entry 101 reads "quickFun100" and entry 1
                // reads "quickFun0".
                const std::string name =
                    texts()->getLanguageByKey("quickFun" + std::to_string(ids[which] - 1), nullptr, nullptr);
                // rfind with position 0 only matches at the start, so a result of 0 would mean
                // that the label shows a key instead of a translated name.
                EXPECT_NE(name.rfind("quickFun", 0), 0u) << name; // a text of its own
                EXPECT_EQ(cell->getNameLabel(which)->getString(), name);
                // The lookup by id must give the very sprite in the cell, since the guide places
                // its marks by that sprite's position.
                EXPECT_EQ(menu->getLogoByType(ids[which]), cell->getLogoSpr(which));
                Texture2D* picture = cell->getLogoSpr(which)->getTexture();
                ASSERT_NE(picture, nullptr);
            }
        }
    }
}

TEST_F(QuickFunTest, PicturesByEntryIdAndIdsOutsideTheTable) {
    struct Case {
        int id, number;
    };
    // Ids 201 and 215 give the same numbers as 101 and 115. Ids just outside the ranges, such as
    // 13 after 12, or 100 and 116 around 101 to 115, give -1.
    const Case cases[] = {{101, 42},   {102, 7},  {103, 1001}, {1, 40},  {2, 1002}, {11, 25},  {12, 1006},
                          {115, 1006}, {201, 42}, {215, 1006}, {13, -1}, {100, -1}, {116, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(QuickFunCell::getPictureNumber(c.id), c.number) << c.id;
    QuickFunCell* cell = QuickFunCell::create();
    ASSERT_NE(cell, nullptr);
    // 13 has no picture, so the upper entry hides, while the lower one with id 1 still shows: one
    // bad id does not blank the whole cell. Positions other than 0 and 1 have no sprite and give
    // null.
    cell->setData(13, 1);
    EXPECT_FALSE(cell->getEntry(0)->isVisible());
    EXPECT_TRUE(cell->getEntry(1)->isVisible());
    EXPECT_EQ(cell->getLogoSpr(2), nullptr);
}

TEST_F(QuickFunTest, AnIdThatIsNotShownHasNoPicture) {
    player(1, 0);
    QuickFun* menu = openMenu();
    // At level 1 and progress 0 only 101 and 102 show. 103 waits for the level, 1, 2 and 11 for
    // the guide, and 0 and -1 are no entries at all.
    for (int id : {103, 1, 2, 11, 0, -1})
        EXPECT_EQ(menu->getLogoByType(id), nullptr) << id;
    EXPECT_NE(menu->getLogoByType(101), nullptr);
}

TEST_F(QuickFunTest, ATapOpensTheEntryUnderTheFingerAndAHiddenEntryIsNeverHit) {
    player(12, 22);
    QuickFun* menu = openMenu();
    // Column 2 shows the treasure on top and nothing below.
    Node* hiddenLower = menu->getShownCell(2)->getEntry(1);
    // Six entries fill positions 0 to 5, and column 2's lower position is 2 + 4 = 6, one past the
    // end.
    ASSERT_FALSE(hiddenLower->isVisible());
    // The hidden entry's sprite still has a position, so the tap lands exactly where a hit test
    // that ignored visibility would find it. The menu has to stay open.
    testsupport::tap(1, worldAnchor(menu->getShownCell(2)->getLogoSpr(1)));
    stepFrames(1, 0.0f);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kQuickFun), menu);
    // Column 0's lower entry is barracks science.
    testsupport::tap(2, worldAnchor(menu->getLogoByType(2)));
    stepFrames(1, 0.0f);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kQuickFun), nullptr);
    EXPECT_NE(dynamic_cast<BarracksNewScience*>(panels()->getPanelById(ViewIds::kTraining)), nullptr);
}

TEST_F(QuickFunTest, EachEntryClosesTheMenuAndOpensItsPanel) {
    BuildLayerController* hub = BuildLayerController::create();
    scene->addChild(hub);
    Singleton<CityContext>::instance()->setBuildLayerController(hub);
    int treasureOpens = 0;
    // The treasure has no panel to look for here: its opener is replaced by one that counts, and
    // the count is checked after the loop.
    PanelCatalog::Scoped treasure(ViewIds::kArtTreasures, [&](const PanelArgs&) { ++treasureOpens; });
    struct Case {
        int column, tag;
        int viewId; // 0: no panel of the manager
        const char* titleKey;
    };
    // Entries 101, 102, 103, 1 on top and 2, 11 below.
    const Case cases[] = {{0, 2, ViewIds::kGeneralsRecruited, "RecruitGenerals"},
                          {1, 2, ViewIds::kEmbattle, nullptr},
                          {2, 2, 0, nullptr},
                          {3, 2, ViewIds::kSealedNewBook, "sealedPanelTile"},
                          {0, 1, ViewIds::kTraining, "buildName6"},
                          {1, 1, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "/" << c.tag);
        panels()->removeAllView();
        player(12, 22);
        // Set again for every case, so the check after the loop only tells what the last case did
        // to the value.
        taskGuide()->setTempValue(5);
        QuickFun* menu = openMenu();
        menu->toClickEntry(c.column, c.tag);
        // The menu has left the manager by the time toClickEntry() returns, with no frame stepped.
        // The menu pointer is not used after this.
        EXPECT_EQ(panels()->getPanelById(ViewIds::kQuickFun), nullptr);
        if (c.viewId) {
            EXPECT_NE(panels()->getPanelById(c.viewId), nullptr);
            EXPECT_EQ(panels()->getIsShowView(), c.viewId);
            // A null titleKey stands for a panel opened without a title, so the empty string is
            // expected.
            const std::string title =
                c.titleKey ? texts()->getLanguageByKey(c.titleKey, nullptr, nullptr) : std::string();
            EXPECT_EQ(panels()->getTitleById(c.viewId), title);
        }
    }
    EXPECT_EQ(treasureOpens, 1);
    EXPECT_EQ(taskGuide()->getTempValue(), 5); // the last case was not the sealed books
    // Entry 11 opens no panel of the manager. Its effect is this single request, for the detail
    // and skill page.
    EXPECT_EQ(GeneralsInfoControl::instance()->getOpenRequests(), 1);
    EXPECT_EQ(GeneralsInfoControl::instance()->getOpenedType(), kOpenPanelDetailAndSkill);
}

TEST_F(QuickFunTest, TouchesOutsideTheEntriesDoNothing) {
    player(1, 0);
    QuickFun* menu = openMenu();
    menu->toClickEntry(0, 1); // lower position 4 of 2 entries
    // Only tags 1 and 2 name an entry, so 3 is ignored even on a column that exists. Column 7 is
    // ignored because its upper position, 7, lies beyond the two entries.
    menu->toClickEntry(0, 3);
    menu->toClickEntry(7, 2);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kQuickFun), menu);
}

TEST_F(QuickFunTest, TheFormationOpensOnTheTabTheTaskGuideNames) {
    struct Case {
        int markflag, tag, buildType, tab;
    };
    // The second tab needs all three values together: markflag 100, tag 102 and build type 2.
    // Changing the tag to 101 or the build type to 1 or 5 falls back to tab 0.
    const Case cases[] = {
        {0, 0, 0, 0}, {100, 102, 2, 1}, {100, 102, 1, 0}, {100, 101, 2, 0}, {100, 102, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.markflag << "/" << c.tag << "/" << c.buildType);
        panels()->removeAllView();
        player(1, 0);
        taskGuide()->updateTaskData(0, c.buildType, c.tag, 0, c.markflag, 0, 0);
        // A value other than zero beforehand, so that the 0 read after opening shows that the
        // opening cleared it.
        taskGuide()->setRequire(3);
        openMenu()->toClickEntry(1, 2);
        auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kEmbattle));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getCurrentIndex(), c.tab);
        EXPECT_EQ(taskGuide()->getRequire(), 0);
        auto* embattle = dynamic_cast<EmbattleView*>(tab->getViewByIndex(0));
        ASSERT_NE(embattle, nullptr);
        // The formation view asks for its data once, even when the window opens on the other tab.
        EXPECT_EQ(embattle->getDataRequests(), 1);
        EXPECT_NE(dynamic_cast<AssistFight*>(tab->getViewByIndex(1)), nullptr);
    }
}

// Operation 0 sends the data request inside open(). Operation 7 puts it off, so the count is 0
// straight after open() and 1 two frames later.
TEST_F(QuickFunTest, TheQuickMenusFormationAsksAtOnceAndTheHubsOnceTheWindowIsUp) {
    const struct {
        int operation;
        int requestsAtOnce;
    } cases[] = {{0, 1}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        panels()->removeAllView();
        ASSERT_TRUE(panels()->open(ViewIds::kEmbattle, {.operation = c.operation, .first = 1}));
        auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kEmbattle));
        ASSERT_NE(tab, nullptr);
        auto* embattle = dynamic_cast<EmbattleView*>(tab->getViewByIndex(0));
        ASSERT_NE(embattle, nullptr);
        EXPECT_EQ(embattle->getDataRequests(), c.requestsAtOnce);
        for (int frame = 0; frame < 2; ++frame)
            Director::sharedDirector()->step(1.0f / 60);
        // Exactly 1 for both: the delayed request has gone out and the immediate one was not
        // repeated.
        EXPECT_EQ(embattle->getDataRequests(), 1);
    }
}

TEST_F(QuickFunTest, TheGuideMarksLandOnTheirEntryOrNowhere) {
    NewIndexController* newGuide = ::guide();
    struct Case {
        int level, progress, step, markflag, tag;
        int maskOn; // entry id the mask is centred on, 0 none
        int handOn; // entry id the task hand is on, 0 none
        int kind;
    };
    // Step 1 points at 101 and step 14 at entry 1, which shows at 12/22 but not at 1/0, so the
    // third case expects no mark. The task hand follows the tag when markflag is 100, and tag 103
    // at level 1 likewise gets none.
    const Case cases[] = {
        {1, 0, 1, 0, 0, 101, 0, 1},     {12, 22, 14, 0, 0, 1, 0, 6},  {1, 0, 14, 0, 0, 0, 0, 0},
        {1, 0, 0, 100, 102, 0, 102, 0}, {1, 0, 0, 100, 103, 0, 0, 0}, {12, 22, 0, 100, 11, 0, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.markflag << "/" << c.tag);
        panels()->removeAllView();
        // The marks are children of the guide node and not of the menu, so they are cleared
        // separately. One left from the case before would spoil the null checks.
        guide->removeAllChildrenWithCleanup(true);
        player(c.level, c.progress);
        // Both guides get their state before the menu opens, because the marks are expected as
        // soon as openMenu() returns.
        newGuide->updateNewTask(c.step, 0);
        taskGuide()->updateTaskData(0, 0, c.tag, 0, c.markflag, 0, 0);
        QuickFun* menu = openMenu();
        Node* pointer = guide->getChildByTag(NewIndexController::kGuidePointerTag);
        Node* mask = guide->getChildByTag(NewIndexController::kGuideMaskTag);
        EXPECT_EQ(pointer != nullptr, c.maskOn != 0);
        EXPECT_EQ(mask != nullptr, c.maskOn != 0);
        if (pointer) {
            EXPECT_EQ(pointer->getPosition(), worldAnchor(menu->getLogoByType(c.maskOn)));
            EXPECT_EQ(newGuide->getPointerKind(), c.kind);
        }
        Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
        ASSERT_EQ(hand != nullptr, c.handOn != 0);
        if (hand) {
            EXPECT_EQ(hand->getPosition(), worldAnchor(menu->getLogoByType(c.handOn)));
            EXPECT_EQ(taskGuide()->getHandKind(), 1);
        }
    }
}

TEST_F(QuickFunTest, ATouchOnTheMenuTakesTheGuideMarksAway) {
    player(1, 0);
    ::guide()->updateNewTask(1, 0);
    taskGuide()->updateTaskData(0, 0, 102, 0, 100, 0, 0);
    QuickFun* menu = openMenu();
    // Both marks must be up first, or finding them gone after the tap would prove nothing.
    ASSERT_NE(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    ASSERT_NE(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    testsupport::tap(1, worldAnchor(menu->getLogoByType(101)));
    stepFrames(1, 0.0f);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    // The touch that clears the marks is not used up by that: it still opens the entry under it.
    EXPECT_NE(panels()->getPanelById(ViewIds::kGeneralsRecruited), nullptr);
}

TEST_F(QuickFunTest, TheGuideOpensEntriesInCandidateOrderUpToThePlayersProgress) {
    NewIndexController* newGuide = ::guide();
    struct Case {
        int progress;
        std::vector<int> open;
    };
    // Entry 1 is open at progress 20, entry 2 joins at 21, and 11 is open at 99. At 0 the list is
    // empty.
    const Case cases[] = {{0, {}}, {20, {1}}, {21, {1, 2}}, {99, {1, 2, 11}}};
    for (const Case& c : cases) {
        player(1, c.progress);
        EXPECT_EQ(newGuide->getQuickOpenList({1, 2, 11}), c.open) << c.progress;
    }
    player(1, 99);
    // The answer keeps the order of the candidates, 11 before 1, and leaves out 5 even at progress
    // 99.
    EXPECT_EQ(newGuide->getQuickOpenList({11, 5, 1}), (std::vector<int>{11, 1}));
}
