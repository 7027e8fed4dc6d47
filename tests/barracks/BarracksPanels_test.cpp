/*
 * Exercises the barracks soldier list, the soldier tip and the science tree with its upgrade
 * window, from plain layout and text rules up to taps, scripted server replies and guide steps.
 * The panel fixture builds a list from handmade records, and the guide fixture adds a guide layer
 * and saved settings to it. The science fixture opens a tree that asks a test server for its data,
 * so those tests pump frames until a reply has been handled before they read records. Upgrade
 * windows are children of the tree, and that is how the tests find them.
 */
#include "barracks/BarracksController.h"
#include "barracks/BarracksNewScience.h"
#include "barracks/BarracksPanel.h"
#include "barracks/BarracksUpWindow.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/SoldierInfoTip.h"
#include "barracks/SoldiersItem.h"
#include "barracks/model/tagSOLDIERSINFO.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/tagSOLDIERSSIMPLEINFO.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Gives the parsed root as a plain object. Callers cast it to the dictionary or array they expect,
// and the cast gives null if the text has another kind of root.
engine::Object* json(const std::string& text) {
    return CJsonReader::CJsonToObject(text.c_str());
}
} // namespace

// One grid expectation: n is the number of types, k the index of the item placed. With 13 types
// there are 7 columns, so index 12 falls in the second row at column 12 - 7 = 5. Up to ten types
// the columns stop at five, so with 7 types index 5 already starts the second row.
struct GridCase {
    int n;
    int columns;
    bool scrolls;
    int k;
    int column;
    int row;
};

class BarracksGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(BarracksGrid, ColumnsRowsAndScrolling) {
    const GridCase& c = GetParam();
    EXPECT_EQ(BarracksPanel::columnsFor(c.n), c.columns);
    EXPECT_EQ(BarracksPanel::scrollsFor(c.n), c.scrolls);
    EXPECT_EQ(BarracksPanel::cellOf(c.k, c.n), std::make_pair(c.column, c.row));
}

// More than ten types lay out in two rows of ceil(n / 2) columns.
INSTANTIATE_TEST_SUITE_P(Counts, BarracksGrid,
                         ::testing::Values(GridCase{3, 3, false, 2, 2, 0}, GridCase{7, 5, false, 5, 0, 1},
                                           GridCase{7, 5, false, 6, 1, 1}, GridCase{10, 5, false, 9, 4, 1},
                                           GridCase{11, 6, true, 6, 0, 1}, GridCase{13, 7, true, 12, 5, 1},
                                           GridCase{0, 0, false, 0, 0, 0}));

struct TextCase {
    int amount;
    const char* expected;
};

class BarracksCopperText : public ::testing::TestWithParam<TextCase> {};

// From 100000 on, the amount is divided by 10000 and takes the given suffix, so 250000 reads X25W.
// One less, 99999, is still written out in full.
TEST_P(BarracksCopperText, TenThousandsFromOneHundredThousand) {
    EXPECT_EQ(BarracksUpWindow::copperText(GetParam().amount, "W"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Amounts, BarracksCopperText,
                         ::testing::Values(TextCase{250000, "X25W"}, TextCase{99999, "X99999"},
                                           TextCase{100000, "X10W"}, TextCase{0, "X0"}));

// A gain needs its plus sign added, while a loss brings its own minus. Zero gives an empty text,
// so an unchanged value shows no bracket at all.
TEST(BarracksUpWindowText, IncreasesShowTheirSign) {
    EXPECT_EQ(BarracksUpWindow::increaseText(30), " ( +30 )");
    EXPECT_EQ(BarracksUpWindow::increaseText(-5), " ( -5 )");
    EXPECT_EQ(BarracksUpWindow::increaseText(0), "");
}

// Ids run down the columns while the list runs along the rows: on tab 1 the first row holds 11 and
// 13, the second 12 and 14. Tab 4 starts at 40 and has three rows, so row 2, column 1 is 40 + 2 +
// 3 = 45.
TEST(BarracksScienceIds, GridAndListOrder) {
    EXPECT_EQ(BarracksNewScience::listIdsOf(1), (std::vector<int>{11, 13, 12, 14}));
    EXPECT_EQ(BarracksNewScience::listIdsOf(3), (std::vector<int>{31, 33, 32, 34}));
    EXPECT_EQ(BarracksNewScience::listIdsOf(4), (std::vector<int>{40, 43, 41, 44, 42, 45}));
    EXPECT_EQ(BarracksNewScience::gridIdOf(2, 1, 1), 24);
    EXPECT_EQ(BarracksNewScience::gridIdOf(4, 2, 1), 45);
}

// Counts the draft announcements of the barracks list while it lives.
class DraftCounter {
public:
    // The listener writes through a pointer to this object's own count, so the two must live and
    // die together.
    DraftCounter() {
        m_listener->count = &m_count;
        GameEventListener::shareGameEventListener()->addEventListener(
            m_listener.get(), callfuncO_selector(Listener::on), BarracksController::kDraftEvent, nullptr);
    }
    // Deregisters with the same target and event name as the constructor used. The body runs
    // before the members are destroyed, so the listener still exists here.
    ~DraftCounter() {
        GameEventListener::shareGameEventListener()->removeEventListener(m_listener.get(),
                                                                         BarracksController::kDraftEvent);
    }
    int count() const { return m_count; }
    // The record the last announcement carried (barrack id -1 without one).
    const tagSOLDIERSINFO& last() const { return m_listener->last; }

private:
    // An engine object of its own, because the event system calls a selector on an engine object,
    // which the counter itself is not.
    struct Listener : engine::Object {
        int* count = nullptr;
        tagSOLDIERSINFO last;
        void on(engine::Object* record) {
            ++*count;
            auto* value = dynamic_cast<SoldiersInfoValue*>(record);
            // A record of another kind, or none, resets the copy, so an earlier announcement's
            // record can't be mistaken for the latest one.
            last = value ? value->getValue() : tagSOLDIERSINFO();
        }
    };
    int m_count = 0;
    engine::RefPtr<Listener> m_listener = engine::RefPtr<Listener>::adopt(new Listener());
};

class BarracksPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setShugunLevel(1);
    }
    // n soldier types of building 12, the type of index i opening at level openLevels[i].
    BarracksPanel* panelOf(const std::vector<int>& types, int buildingLevel) {
        // Each call replaces the fixture's model and panel, so a test that calls it again must
        // fetch its items from the new panel.
        model = BarracksModel::create(nullptr);
        std::vector<std::unique_ptr<tagSOLDIERSINFO>> records;
        for (int type : types) {
            auto* state = new tagSOLDIERSSIMPLEINFO();
            state->soldierType = type;
            state->level = 1;
            model->setSoldiersInfo(state);
            auto record = std::make_unique<tagSOLDIERSINFO>();
            record->barrackId = 12;
            // The record points at the same state object the model was just given, not at a copy.
            // Tests can therefore compare pointers to tell which soldier was chosen.
            record->simpleInfo = state;
            records.push_back(std::move(record));
        }
        panel = engine::RefPtr<BarracksPanel>::adopt(new BarracksPanel(std::move(records), buildingLevel));
        return panel.get();
    }
    void TearDown() override {
        // The panel is let go before the model because its records point at state objects that
        // were handed to the model.
        panel = nullptr;
        model = nullptr;
        PanelNetTest::TearDown();
    }
    engine::RefPtr<BarracksModel> model;
    engine::RefPtr<BarracksPanel> panel;
};

// The building is at level 4. Sorted, the types 1, 2, 2, 3, 4 open at levels 2, 3, 3, 4, 5, so
// only the last one is out of reach. Type 3 opens at exactly 4 and counts as open.
TEST_F(BarracksPanelTest, ItemsAreOrderedByOpenLevelAndLockedOnesAreGrey) {
    // Sample soldiers 1 to 4 open at levels 2 to 5.
    panelOf({4, 2, 1, 3, 2}, 4);
    ASSERT_EQ(panel->getItemCount(), 5u);
    std::vector<int> order;
    for (std::size_t i = 0; i < panel->getItemCount(); ++i)
        order.push_back(panel->getRecord(i)->simpleInfo->soldierType);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2, 3, 4}));
    ASSERT_NE(panel->getTable(), nullptr);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 5);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    SoldiersItem* locked = panel->getSoldierItemByIndex(4);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isLocked());
    EXPECT_FALSE(panel->getSoldierItemByIndex(3)->isLocked()); // open level equal to the building's
    EXPECT_EQ(panel->getSoliderIndexByType(3), 3);
    // A type that is not on the panel gives -1 and not an index.
    EXPECT_EQ(panel->getSoliderIndexByType(9), -1);
}

TEST_F(BarracksPanelTest, ElevenTypesScrollInTwoRows) {
    panelOf(std::vector<int>(11, 1), 5);
    ASSERT_NE(panel->getTable(), nullptr);
    // The table's row number is the grid's column count: 11 types need 6 columns to fit in two
    // rows.
    EXPECT_EQ(panel->getTable()->getRowNumber(), 6);
    EXPECT_TRUE(panel->getTable()->getIsScroll());
}

TEST_F(BarracksPanelTest, AnEmptyListHasNoGrid) {
    panelOf({}, 5);
    // With no types no table is created, so callers of getTable must be ready for null.
    EXPECT_EQ(panel->getTable(), nullptr);
}

TEST_F(BarracksPanelTest, ALockedTypeOnlyTellsAnOpenOneClosesAndAnnounces) {
    DraftCounter drafts;
    // Sorting turns the list round: type 1, open from level 2, lands at index 0, and type 4, open
    // from level 5, at index 1 and locked.
    panelOf({4, 1}, 2);
    panels()->PopUpView(panel.get(), ViewIds::kBarracks, {});
    XCustomButton* lockedButton = panel->getSoldierItemByIndex(1)->getTouchButton();
    ASSERT_NE(lockedButton, nullptr);
    // The tag carries the item's index, which is how clickEvent learns which soldier was touched.
    // It is set by hand because the handler is called directly here.
    lockedButton->setTag(1);
    panel->clickEvent(lockedButton);
    EXPECT_NE(panels()->getPanelById(ViewIds::kBarracks), nullptr);
    EXPECT_EQ(drafts.count(), 0);
    XCustomButton* openButton = panel->getSoldierItemByIndex(0)->getTouchButton();
    openButton->setTag(0);
    // Taken before the click, since the click closes the panel. The pointer is later compared with
    // the one in the announced record.
    const tagSOLDIERSSIMPLEINFO* chosen = panel->getSoldierItemByIndex(0)->getSoldiersInfo()->simpleInfo;
    panel->clickEvent(openButton);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBarracks), nullptr);
    EXPECT_EQ(drafts.count(), 1);
    // The announcement carries the chosen record.
    EXPECT_EQ(drafts.last().barrackId, 12);
    EXPECT_EQ(drafts.last().simpleInfo, chosen);
}

// The layout brings a button of its own, tagged 6, which is disabled and must not zoom. The item
// answers through a separate button that is hidden yet still takes touches.
TEST_F(BarracksPanelTest, AFingerOnAnItemReachesTheListThroughItsHiddenButtonNotTheLayoutsButton) {
    DraftCounter drafts;
    panelOf({1}, 5);
    panels()->PopUpView(panel.get(), ViewIds::kBarracks, {});
    stepFrames(2, 0.1f); // the touch registrations take effect
    SoldiersItem* item = panel->getSoldierItemByIndex(0);
    ASSERT_NE(item, nullptr);
    engine::ControlButton* place = nullptr;
    // The layout's root is one of the item's children and the button sits one level deeper, so
    // each child is searched until a button with the tag is found.
    for (engine::Object* child : *item->getChildren())
        if (auto* root = dynamic_cast<engine::Node*>(child); root && !place)
            place = dynamic_cast<engine::ControlButton*>(root->getChildByTag(6));
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->isEnabled());
    EXPECT_FALSE(place->getZoomOnTouchDown());
    ASSERT_NE(item->getTouchButton(), nullptr);
    EXPECT_FALSE(item->getTouchButton()->isVisible());
    // The finger lands on the disabled button's centre. Exactly one announcement means that the
    // hidden button covers that spot and that the touch was not handled twice.
    testsupport::tap(1, testsupport::centreOf(place));
    EXPECT_EQ(drafts.count(), 1);
}

TEST_F(BarracksPanelTest, TheSoldierTipShowsTheLevelAndReplacesItsBars) {
    SoldierInfoTip* tip = SoldierInfoTip::create();
    ASSERT_NE(tip, nullptr);
    tip->setInfo(1, 3);
    EXPECT_EQ(tip->getLevelLabel()->getString(), std::string(" Lv.3"));
    ASSERT_NE(tip->getRoot(), nullptr);
    engine::Node* firstBar = tip->getRoot()->getChildByTag(101);
    ASSERT_NE(firstBar, nullptr);
    // The count is taken with one set of bars in place. If setInfo added bars without removing the
    // old ones, the root would grow with each call and the second count would differ.
    const auto children = tip->getRoot()->getChildrenCount();
    tip->setInfo(1, 3);
    EXPECT_EQ(tip->getRoot()->getChildrenCount(), children);
    for (int tag = 101; tag <= 104; ++tag)
        EXPECT_NE(tip->getRoot()->getChildByTag(tag), nullptr);
    EXPECT_NE(tip->getRoot()->getChildByTag(101), firstBar);
    // The sample row's attack frequency, 1.2, shows with its decimal.
    EXPECT_EQ(tip->getValueLabel(4)->getString(), std::string("1.2"));
}

// Works back from a value and its share of the bar to the full bar: 100 / 0.5 = 200. The fraction
// is dropped, so 100 / 0.3 gives 333. A ratio of 0 cannot divide, and the value then serves as its
// own maximum.
TEST(SoldierInfoTipMaximum, ValueOverRatioOrTheValueItself) {
    EXPECT_FLOAT_EQ(SoldierInfoTip::maximumOf(100, 0.5), 200);
    EXPECT_FLOAT_EQ(SoldierInfoTip::maximumOf(100, 0.3), 333);
    EXPECT_FLOAT_EQ(SoldierInfoTip::maximumOf(100, 0), 100);
}

class BarracksScienceTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The purse the later checks are measured against: an accepted upgrade brings it to 900,
        // and a cost of 250000 is out of reach.
        player()->setCopper(1000);
    }
    void TearDown() override {
        // The tree is let go before the base fixture takes down what it was opened on.
        tree = nullptr;
        PanelNetTest::TearDown();
    }
    // Returns as soon as the tree is on the popup, before its records have come. Tests must pump
    // until a record appears before they use one.
    BarracksNewScience* open() {
        tree = engine::RefPtr<BarracksNewScience>::adopt(new BarracksNewScience());
        popup->addChild(tree.get());
        return tree.get();
    }
    // Gives null when no upgrade window is open. The result should be asked for again after a
    // close, as an earlier pointer then no longer stands for an open window.
    BarracksUpWindow* window() {
        for (engine::Object* child : *tree->getChildren())
            if (auto* up = dynamic_cast<BarracksUpWindow*>(child)) return up;
        return nullptr;
    }
    engine::RefPtr<BarracksNewScience> tree;
};

TEST_F(BarracksScienceTest, TheTreeFillsFromAnAcceptedReplyOnly) {
    game.refuseWith(BarracksNewScience::kTreeType, 2, R"({"-15055001":"No"})");
    open();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BarracksNewScience::kTreeType) == 1; }));
    // The refusal is in: the helper sends one request at a time.
    ASSERT_TRUE(pumpUntil([&] { return !tree->isRequestPending(); }));
    // Leaves time for a late effect of the refusal, so that the missing record below is not just
    // one that has yet to come.
    stepSeconds(0.2);
    EXPECT_EQ(tree->getRecord(10), nullptr);
    EXPECT_FALSE(tree->openUpdataWindow(0, 0));
    game.accept(BarracksNewScience::kTreeType,
                R"({"TechTree":{"PosInfo":{"11":{"Bright":"1","Lv":"1","MaxLv":"5"}}}})");
    // The tree can ask again without being reopened, and this time the server's answer is the
    // accepted one set just above.
    tree->sendMsgBarrackScience();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(11) != nullptr; }));
    // The reply names position 11 alone, so the first tab's list holds one record and not one per
    // grid place.
    EXPECT_EQ(tree->getList(1)->count(), 1u);
}

// Until the first accepted 15055 the tables have no rows and the root icon shows nothing, not even the
// empty look: while the spinner is up, and after a refusal.
TEST_F(BarracksScienceTest, UntilAnAcceptedTreeTheTablesHaveNoRowsAndTheRootIconShowsNothing) {
    // The finders go through the tree on each call and keep no pointers, because the tree is
    // replaced halfway through the test.
    auto tables = [&] {
        std::vector<ZZ_TableView*> out;
        for (engine::Object* o : *tree->getChildren())
            if (auto* t = dynamic_cast<ZZ_TableView*>(o)) out.push_back(t);
        return out;
    };
    auto rootIcon = [&]() -> XItemIcon* {
        for (engine::Object* o : *tree->getStartBtn()->getParent()->getChildren())
            if (auto* icon = dynamic_cast<XItemIcon*>(o)) return icon;
        return nullptr;
    };
    // A failed ASSERT in here leaves only the lambda, not the test, so the steps after the call
    // still run.
    auto showsNothing = [&] {
        // The empty look's frame is the icon sheet's, which the panel has read.
        engine::SpriteFrame* emptyLook =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("equip_Placeholder.png");
        ASSERT_NE(emptyLook, nullptr);
        ASSERT_EQ(tables().size(), 2u);
        for (ZZ_TableView* table : tables())
            EXPECT_EQ(table->getRowNumber(), 0);
        ASSERT_NE(rootIcon(), nullptr);
        EXPECT_FALSE(rootIcon()->getLogo()->isFrameDisplayed(emptyLook));
        EXPECT_STREQ(rootIcon()->getNumberLabel()->getString(), "");
    };
    // Refused.
    game.refuseWith(BarracksNewScience::kTreeType, 2, R"({"-15055001":"No"})");
    open();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BarracksNewScience::kTreeType) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !tree->isRequestPending(); }));
    stepSeconds(0.2);
    showsNothing();
    // The reply out, then accepted.
    game.accept(BarracksNewScience::kTreeType,
                R"({"TechTree":{"PosInfo":{"10":{"Bright":"1","Lv":"1","MaxLv":"5"}}}})");
    // Held before the tree opens, so that the request reaches the server but its answer does not
    // come back. That keeps the waiting state still long enough to be checked.
    game.holdReplies(true);
    // Takes the refused tree off the popup first. open() only replaces the fixture's reference,
    // and the popup would otherwise keep the old tree as a child beside the new one.
    tree->removeFromParentAndCleanup(true);
    open();
    // The count runs over the whole test: the refused tree sent the first request, this one the
    // second.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BarracksNewScience::kTreeType) == 2; }));
    showsNothing();
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(10) != nullptr; }));
    EXPECT_EQ(tables()[0]->getRowNumber(), 2);
    // The number is the level over the maximum level, taken from Lv 1 and MaxLv 5 in the reply.
    EXPECT_STREQ(rootIcon()->getNumberLabel()->getString(), "1/5");
}

TEST_F(BarracksScienceTest, AnEmptyIconOpensNothingAndOneWindowAtATime) {
    open();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(10) != nullptr; }));
    // Position 12 (row 1, column 0: list index 2, offset 1) has no record.
    EXPECT_FALSE(tree->openUpdataWindow(2, 1));
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(tree->openUpdataWindow(0, 0));
    EXPECT_EQ(tree->getSelectedPosition(), 11);
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(tree->openUpdataWindow(1, 2)); // 13 while 11 is open
    // The window is gone as soon as closeWindow returns: no frame is stepped before the next
    // check, and another position can be opened at once.
    window()->closeWindow();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(tree->openUpdataWindow(1, 2));
    EXPECT_EQ(tree->getSelectedPosition(), 13);
    // An unlit position has no button to upgrade with.
    EXPECT_FALSE(window()->getButton()->isVisible());
    // The window honours its anchor (-0.25, -0.25): its corner a quarter of its size above and right of
    // its position.
    const engine::Size size = window()->getContentSize();
    ASSERT_GT(size.width, 0);
    const engine::Rect box = window()->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, window()->getPositionX() + size.width / 4);
    EXPECT_FLOAT_EQ(box.origin.y, window()->getPositionY() + size.height / 4);
}

// Follows one upgrade of position 10 from the window's texts, through the message sent, to the
// copper and the records changed by the reply.
TEST_F(BarracksScienceTest, AnAcceptedUpgradeTakesTheCopperAndMergesTheSelectedTab) {
    open();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(10) != nullptr; }));
    tree->startBtn();
    BarracksUpWindow* up = window();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getLabel(17)->getString(), std::string(": 120"));
    EXPECT_EQ(up->getLabel(21)->getString(), std::string(" ( +30 )"));
    EXPECT_EQ(up->getLabel(22)->getString(), std::string(" ( -5 )"));
    // A stat that the next level leaves unchanged has an empty increase.
    EXPECT_EQ(up->getLabel(23)->getString(), std::string(""));
    up->SendMsgBarrackUpGrage();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BarracksUpWindow::kUpgradeType) == 1; }));
    const auto sent = game.messagesOfType(BarracksUpWindow::kUpgradeType)[0];
    EXPECT_EQ(sent.paraNumber("PosId"), 10);
    EXPECT_EQ(sent.paraNumber("TechId"), 100);
    // The copper is the sign that the reply has been handled. The records are read only after it,
    // since the server counts the message before the client has its answer.
    ASSERT_TRUE(pumpUntil([&] { return player()->getCopper() == 900; }));
    EXPECT_EQ(up->getRecord()->valueForKey("Lv")->intValue(), 3);
    // The window and the tree must agree on the new level. Had only the window's record been
    // updated, the tree would still show level 2 after the window closed.
    EXPECT_EQ(tree->getRecord(10)->valueForKey("Lv")->intValue(), 3);
    EXPECT_EQ(tree->getRecord(12), nullptr); // a grid id without a record stays without one
    EXPECT_TRUE(up->getButton()->getEnabled());
}

TEST_F(BarracksScienceTest, ARefusedUpgradeLeavesTheButtonOffAndTakesNothing) {
    game.refuseWith(BarracksUpWindow::kUpgradeType, 2, R"({"-15056001":"No"})");
    open();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(10) != nullptr; }));
    tree->startBtn();
    BarracksUpWindow* up = window();
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->getButton()->getEnabled());
    up->SendMsgBarrackUpGrage();
    // Waits for two things: the server has the message, and the client is done with the answer.
    // The count alone would be reached while the refusal is still on its way.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BarracksUpWindow::kUpgradeType) == 1 && !up->isRequestPending(); }));
    // The refusal is answered: the server's message shows, the button stays off and nothing is taken.
    EXPECT_EQ(runningToasts().size(), 1u);
    EXPECT_FALSE(up->getButton()->getEnabled());
    EXPECT_EQ(player()->getCopper(), 1000);
    EXPECT_EQ(tree->getRecord(10)->valueForKey("Lv")->intValue(), 2);
    // Closed and opened again, the position can be upgraded once more.
    up->closeWindow();
    tree->startBtn();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->getButton()->getEnabled());
}

TEST_F(BarracksScienceTest, TooLittleCopperSendsNothingAndTheMaximumLevelCloses) {
    open();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(11) != nullptr; }));
    ASSERT_TRUE(tree->openUpdataWindow(0, 0)); // 11 costs 250000 copper
    // Only the start is compared, because the suffix after 25 comes from the language texts.
    EXPECT_EQ(std::string(window()->getLabel(16)->getString()).substr(0, 3), "X25");
    window()->SendMsgBarrackUpGrage();
    // Gives a message time to arrive. Checked at once, a count of 0 would hold even if one had
    // been sent.
    stepSeconds(0.2);
    EXPECT_EQ(game.countOf(BarracksUpWindow::kUpgradeType), 0u);
    window()->closeWindow();
    tree->selectTab(4);
    ASSERT_TRUE(tree->openUpdataWindow(0, 0)); // 40 at its maximum
    EXPECT_TRUE(window()->inCloseMode());
    // At the maximum level the same call closes the window instead of sending an upgrade.
    window()->SendMsgBarrackUpGrage();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(game.countOf(BarracksUpWindow::kUpgradeType), 0u);
}

// Stock is five of 1701 and none of 1702, with 1000 copper. Items are looked at before copper,
// whatever the order of the list, and the first short one is returned as its type and id.
TEST_F(BarracksScienceTest, TheFirstShortItemIsNamedBeforeCopper) {
    goods()->setPropNumByitemId(1701, 5);
    goods()->setPropNumByitemId(1702, 0);
    auto costs = [](const char* text) { return dynamic_cast<engine::Array*>(json(text)); };
    // Copper is short too and stands first, yet 1702 is named: five of 1701 cover the three
    // needed, and 1702 is the first item missing. 1703 comes after it and is not reported.
    EXPECT_EQ(BarracksUpWindow::firstShortage(costs(R"([{"RewardType":"3","GoodsId":"1","GoodsNum":"5000"},
        {"RewardType":"2","GoodsId":"1701","GoodsNum":"3"},{"RewardType":"2","GoodsId":"1702","GoodsNum":"1"},
        {"RewardType":"2","GoodsId":"1703","GoodsNum":"1"}])")),
              std::make_pair(2, 1702));
    // Five of five is enough, so copper is next. For copper the second number is the amount
    // needed, 5000, and not an id.
    EXPECT_EQ(BarracksUpWindow::firstShortage(costs(R"([{"RewardType":"3","GoodsId":"1","GoodsNum":"5000"},
        {"RewardType":"2","GoodsId":"1701","GoodsNum":"5"}])")),
              std::make_pair(3, 5000));
    // Having exactly the 1000 needed is no shortage, and a cost of type 7 is passed over. The pair
    // of zeros means that nothing is short.
    EXPECT_EQ(BarracksUpWindow::firstShortage(costs(R"([{"RewardType":"3","GoodsId":"1","GoodsNum":"1000"},
        {"RewardType":"7","GoodsId":"1","GoodsNum":"99"}])")),
              std::make_pair(0, 0));
}

TEST_F(BarracksScienceTest, TheStartButtonHiddenOnTheFourthTabTakesNoTouch) {
    open();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(10) != nullptr; }));
    XmyButton* start = tree->getStartBtn();
    ASSERT_NE(start, nullptr);
    // Kept from the first tab, so that the same point can be touched after the button is hidden
    // and again once it is back.
    const engine::Point spot = testsupport::centreOf(start);
    // Before a tab is chosen only the first one has the chosen look.
    auto colour = [&](int tab) { return tree->getTabButton(tab)->getLabel()->getFontFillColor(); };
    EXPECT_EQ(colour(2), colour(3));
    EXPECT_EQ(colour(1), style()->getColorValue(1030));
    EXPECT_NE(colour(2), style()->getColorValue(1029));
    testsupport::tap(1, testsupport::centreOf(tree->getTabButton(4)));
    // Lets some frames pass, so that the tab change and the touch handling that goes with it have
    // settled before the next tap.
    stepSeconds(0.1);
    ASSERT_FALSE(start->isVisible());
    testsupport::tap(2, spot);
    stepSeconds(0.1);
    EXPECT_EQ(window(), nullptr); // position 40's window does not open from the blank spot
    testsupport::tap(3, testsupport::centreOf(tree->getTabButton(1)));
    stepSeconds(0.1);
    // The same point works again on the first tab. This shows that the earlier silence came from
    // the hidden button and not from a badly placed tap.
    testsupport::tap(4, spot);
    stepSeconds(0.1);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(tree->getSelectedPosition(), 10);
}

// The stat rows are filled only for type 1 and shown for every type but 0; the skill text the other way.
TEST_F(BarracksScienceTest, TheKindOfAPositionSplitsTheStatRowsFromTheSkill) {
    struct Case {
        const char* isSold;
        const char* next;
        bool statsShown;
        bool statsFilled;
        bool skillFilled;
    };
    // Against the current 120, 25 and 300, this next level means 30 more attack, 5 less defense
    // and the same life.
    const char* stats = R"({"Attack":"150","Defense":"20","Life":"300","AttackFre":"1.5"})";
    // Type 2 is the mixed case: its stat rows are visible but not filled, while the skill text is
    // filled but hidden. Being shown and being filled must therefore be checked apart.
    for (const Case& c : {Case{"1", stats, true, true, false}, Case{"0", "1001", false, false, true},
                          Case{"2", "1001", true, false, true}}) {
        SCOPED_TRACE(c.isSold);
        // The next level is spliced in without quotes, so it can be either a whole stat object or
        // a bare skill number.
        const std::string record =
            std::string(R"({"Bright":"1","Lv":"1","MaxLv":"5","UpInfo":{"IsSold":")") + c.isSold +
            R"(","CurLv":{"Attack":"120","Defense":"25","Life":"300"},"NextLv":)" + c.next + "}}";
        // The window is built straight from a record, with no tree and no request, since only its
        // drawing is under test.
        auto window = engine::RefPtr<BarracksUpWindow>::adopt(
            new BarracksUpWindow(dynamic_cast<engine::Dictionary*>(json(record.c_str())), 11));
        EXPECT_EQ(window->getLabel(17)->isVisible(), c.statsShown);
        EXPECT_EQ(window->getLabel(17)->getString() == std::string(": 120"), c.statsFilled);
        EXPECT_EQ(window->getLabel(28)->isVisible(), !c.statsShown);
        // With an empty description, label 28 could match it without having been filled, and the
        // check below would prove nothing.
        ASSERT_FALSE(texts()->getSkillDesc(1001).empty());
        EXPECT_EQ(window->getLabel(28)->getString() == texts()->getSkillDesc(1001), c.skillFilled);
        EXPECT_EQ(window->getStatPart(0)->isVisible(), c.statsShown);
        EXPECT_EQ(window->getSkillPart()->isVisible(), !c.statsShown);
    }
}

TEST_F(BarracksScienceTest, AtTheMaximumTheTitleMovesTheCostsHideAndTheButtonCloses) {
    // MaxLv is fixed at 5, so "4" gives a position that can still be upgraded and "5" one at its
    // maximum.
    auto record = [](const char* level) {
        return dynamic_cast<engine::Dictionary*>(
            json((std::string(R"({"Bright":"1","Lv":")") + level +
                  R"(","MaxLv":"5","UpInfo":{"IsSold":"0","NextLv":"7"}})")
                     .c_str()));
    };
    auto below = engine::RefPtr<BarracksUpWindow>::adopt(new BarracksUpWindow(record("4"), 11));
    auto top = engine::RefPtr<BarracksUpWindow>::adopt(new BarracksUpWindow(record("5"), 11));
    // The heights are read from the window below the maximum, which keeps the layout's own places.
    // The window at the maximum has already moved its labels and can't serve as the reference.
    const float titleY = below->getLabel(1)->getPositionY();
    const float headingY = below->getLabel(2)->getPositionY();
    const float itemY = below->getLabel(26)->getPositionY();
    EXPECT_FALSE(below->inCloseMode());
    EXPECT_EQ(below->getButton()->getButtonText()->getString(), panelText("BarracksScuenceUpBtnTile"));
    EXPECT_TRUE(top->inCloseMode());
    EXPECT_EQ(top->getButton()->getButtonText()->getString(), panelText("close"));
    EXPECT_FLOAT_EQ(top->getLabel(1)->getPositionY(), (titleY + headingY) / 2);
    EXPECT_FLOAT_EQ(top->getLabel(2)->getPositionY(), (headingY + itemY) / 2);
    for (int tag : {15, 16, 25, 26, 27})
        EXPECT_FALSE(top->getLabel(tag)->isVisible()) << tag;
    // A redraw at the maximum does not move them again.
    top->showBarracksInfo();
    EXPECT_FLOAT_EQ(top->getLabel(1)->getPositionY(), (titleY + headingY) / 2);
}

class BarracksGuideTest : public BarracksPanelTest {
protected:
    void SetUp() override {
        BarracksPanelTest::SetUp();
        guide = engine::Layer::create();
        popup->addChild(guide);
        global()->setGuideLayer(guide);
    }
    void TearDown() override {
        // The global pointer is cleared before the base fixture goes on to tear down, so it does
        // not outlast the layer.
        global()->setGuideLayer(nullptr);
        BarracksPanelTest::TearDown();
    }
    // The key starts with the server and user id, so a setting belongs to one player. Reading and
    // writing must build the same key or they would miss each other.
    static int setting(const char* name) {
        return engine::UserDefault::sharedUserDefault()->getIntegerForKey(
            (texts()->getServerIdAndUserId() + name).c_str());
    }
    static void setSetting(const char* name, int value) {
        engine::UserDefault::sharedUserDefault()->setIntegerForKey(
            (texts()->getServerIdAndUserId() + name).c_str(), value);
    }
    // Looks on the guide layer only; a hand placed on a panel is not found here.
    engine::Node* hand() const { return guide->getChildByTag(TaskIndexController::kTaskHandTag); }
    engine::Layer* guide = nullptr;
};

TEST_F(BarracksGuideTest, TheGuidedSoldierTypeGetsTheHandAmongTheFirstFive) {
    setSetting("hand2", 1);
    TaskIndexController* tasks = ::tasks();
    // The panel holds 1, 1, 1, 2, 3, 4 in that order. Type 3 is fifth, at index 4, and gets the
    // hand, but only for building type 6. Type 9 is not on the panel at all.
    const struct {
        int buildType, soldierType;
        bool points;
    } cases[] = {{6, 3, true}, {6, 9, false}, {8, 3, false}, {6, 4, false}};
    for (const auto& c : cases) {
        tasks->updateTaskData(1, c.buildType, 1, c.soldierType, 0, 0, 0);
        // Type 4 sits at index 5: beyond the first five. The hand goes on the panel.
        BarracksPanel* shown = panelOf({1, 1, 1, 2, 3, 4}, 5);
        EXPECT_EQ(shown->getChildByTag(TaskIndexController::kTaskHandTag) != nullptr, c.points)
            << c.buildType << " " << c.soldierType;
        EXPECT_EQ(hand(), nullptr);
        if (hand()) {
            EXPECT_EQ(tasks->getHandKind(), 2);
        }
    }
}

TEST_F(BarracksGuideTest, UntilTheBarracksGuideIsDoneATouchClosesEveryPanelAndMarksTheStep) {
    PopUpViewManager* popups = panels();
    for (const int done : {1, 0}) {
        setSetting("hand2", done);
        setSetting("barrack", 0);
        // A second panel under another id shows how far the closing goes: with the guide done it
        // stays open, and otherwise it goes together with the barracks.
        engine::RefPtr<BarracksPanel> other = engine::RefPtr<BarracksPanel>::adopt(
            new BarracksPanel(std::vector<std::unique_ptr<tagSOLDIERSINFO>>(), 1));
        popups->PopUpView(other.get(), 9001, {});
        // Seven types make five columns, so index 5 lies under index 0 and the first column has
        // its lower item.
        panelOf({1, 1, 1, 1, 1, 1, 1}, 5);
        // Building the panel is enough to store 10, before it is popped up or touched. The touch
        // then moves the step to 11. With the guide done, the setting stays at 0 throughout.
        EXPECT_EQ(setting("barrack"), done ? 0 : 10);
        // The new-player pointer stands on the first item once its column holds its lower item.
        EXPECT_EQ(::guide()->getPointerStep(), done ? 0 : 7) << done;
        popups->PopUpView(panel.get(), ViewIds::kBarracks, {});
        XCustomButton* button = panel->getSoldierItemByIndex(0)->getTouchButton();
        button->setTag(0);
        panel->clickEvent(button);
        EXPECT_EQ(popups->getPanelById(ViewIds::kBarracks), nullptr);
        EXPECT_EQ(popups->getPanelById(9001) != nullptr, done == 1) << done;
        EXPECT_EQ(setting("barrack"), done ? 0 : 11);
        // Panels and the pointer outlive a round of the loop, so both are removed before the next
        // one starts.
        popups->removeAllView();
        ::guide()->removeNewIndex();
    }
}

// The guide's barracks step counts any touched type, a locked one too, which keeps the panel open.
TEST_F(BarracksGuideTest, ATouchOnALockedTypeMarksTheStepToo) {
    setSetting("hand2", 0);
    setSetting("barrack", 0);
    // At building level 2, type 1 is open at index 0 and type 4, which needs level 5, is locked at
    // index 1.
    panelOf({4, 1}, 2);
    ASSERT_EQ(setting("barrack"), 10);
    panels()->PopUpView(panel.get(), ViewIds::kBarracks, {});
    XCustomButton* locked = panel->getSoldierItemByIndex(1)->getTouchButton();
    locked->setTag(1);
    panel->clickEvent(locked);
    EXPECT_EQ(setting("barrack"), 11);
    EXPECT_NE(panels()->getPanelById(ViewIds::kBarracks), nullptr);
    // The locked touch left the panel up, so the test has to take it down itself.
    panels()->removeAllView();
    ::guide()->removeNewIndex();
}

TEST_F(BarracksScienceTest, TheScienceGuideMasksStartThenTheUpgradeAndEndsWhenTheTreeCloses) {
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    // The layer and the task are set before the tree opens, because the mask and the pointer are
    // expected as soon as the first records are in.
    global()->setGuideLayer(guide);
    tasks()->updateTaskData(0, 6, 1, 0, 0, 0, 0);
    NewIndexController* pointer = ::guide();
    open();
    ASSERT_TRUE(pumpUntil([&] { return tree->getRecord(10) != nullptr; }));
    EXPECT_NE(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    EXPECT_EQ(pointer->getPointerTipId(), 66);
    // Opening the window hands the guide over: the mask stays, but the pointer's tip changes from
    // 66 to 77.
    tree->startBtn();
    BarracksUpWindow* up = window();
    ASSERT_NE(up, nullptr);
    // The window's own guide masks all but its enabled button.
    ASSERT_TRUE(up->getButton()->getEnabled());
    EXPECT_NE(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    EXPECT_EQ(pointer->getPointerKind(), 2);
    EXPECT_EQ(pointer->getPointerTipId(), 77);
    // A refused upgrade ends the task guide.
    game.refuseWith(BarracksUpWindow::kUpgradeType, 2, R"({"-15056001":"No"})");
    up->SendMsgBarrackUpGrage();
    // Checked straight after the call, with no pumping in between: the mask goes when the upgrade
    // is sent, without waiting for the server's answer.
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BarracksUpWindow::kUpgradeType) == 1 && !up->isRequestPending(); }));
    EXPECT_FALSE(up->getButton()->getEnabled());
    // The build type was set to 6 above; 0 means the task data has been cleared.
    EXPECT_EQ(tasks()->getNumbyTag("t_buildtype"), 0);
    // Guided again, closing the tree ends the step and points on at the task icon.
    tasks()->updateTaskData(0, 6, 1, 0, 0, 0, 0);
    // The pointer keeps a running count, so the close is judged by its growing by one and not by a
    // fixed number.
    const int pointings = pointer->getTaskIconPointings();
    tree->close();
    EXPECT_EQ(tasks()->getNumbyTag("t_buildtype"), 0);
    EXPECT_EQ(pointer->getTaskIconPointings(), pointings + 1);
    // The science fixture knows nothing of the guide layer, so the test clears the global pointer
    // itself before the layer's parent is torn down.
    global()->setGuideLayer(nullptr);
}
