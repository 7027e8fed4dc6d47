// The mansion's upgrade (101) and an upgrade under way (106) on the sample assets against the loopback
// game peer: the yield table, the cost and its shortage, 13010 accepted, accepted without "Coin3" and
// refused with flag 2; 15004 and 15003 accepted and refused, the cancellation applied only on its reply;
// the speed-up items (15902) and the countdown's end on the virtual clock.
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingTestData.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/NewBuilding.h"
#include "buildings/TechCell.h"
#include "buildings/UPLevel.h"
#include "buildings/UpGrading.h"
#include "buildings/UpgradeCell.h"
#include "buildings/views/MessCell.h"
#include "city/CityContext.h"
#include "city/NewCityBottomBtn.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "ui/UiViewIds.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/XCustomProgressBar.h"
#include "widgets/ZZ_TableView.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>

using namespace engine;

namespace {

using buildingtest::addRecord;
using buildingtest::now;

// Counts how often an event reaches it and ignores the object passed along. It derives from Object
// because the listener takes a target together with a callfuncO_selector member, so onEvent has to
// keep this exact signature.
class EventProbe : public Object {
public:
    void onEvent(Object*) { ++count; }
    int count = 0;
};

// The tests call a panel's handlers directly, as a tap would, then pump until the loopback peer's
// answer has been handled. What is checked between the call and the wait is therefore the state
// before the reply, and what is checked after it is the effect of the reply.
class UpgradePanelsTest : public PanelNetTest {
protected:
    // The numbers are picked so that each change shows. The copper of 20000 covers the 9000 that
    // level 3 costs, and the free workers start at 0, so a worker given back by a finish or a
    // cancellation reads as 1. Record 41 has no seconds left, which makes it a building that is
    // not upgrading.
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setShugunLevel(2);
        player()->setCopper(20000);
        player()->setGold(5000);
        player()->setWorkerTotal(2);
        player()->setFreeWorker(0);
        // The mansion's own record has id 41; the hub may hand any building.
        addRecord(41, 1, 2, 0);
    }
    // Requests of type answered with "flag" 2 and a message.
    void refuseWithFlag2(long long type) {
        // The script answers each request of this type with one reply and stays in place for later
        // ones, so a test may ask twice and be refused twice. A test that goes through several
        // outcomes for one type has to replace or clear it between passes.
        game.setScript(type, [](const GamePeer::Message& m) {
            return std::vector<std::string>{GamePeer::replyJson(m, 2, "{}", R"({"-1":"refused"})")};
        });
    }
    // Opens through the panel manager and then looks the panel up by its id, so the result is null
    // when nothing was opened or another type stands under that id; callers assert on it first.
    // The first argument is the building's id. The pointer is a plain one and must not be used
    // once the panel has closed.
    UPLevel* openUpgrade(int first) {
        panels()->open(ViewIds::kUPLevel, PanelArgs{.operation = 2, .first = first, .second = 1});
        return dynamic_cast<UPLevel*>(panels()->getPanelById(ViewIds::kUPLevel));
    }
    // Same route as openUpgrade, for the panel of an upgrade under way. The building need not have
    // a record: the panel opens for an unknown id as well, which the test with id 77 relies on.
    // The panel's item section is not filled by this; a test that needs it calls getPropnNum
    // itself.
    UpGrading* openProgress(int first) {
        panels()->open(ViewIds::kUpGrading, PanelArgs{.operation = 2, .first = first, .second = 1});
        return dynamic_cast<UpGrading*>(panels()->getPanelById(ViewIds::kUpGrading));
    }
    bool isOpen(int viewId) const { return panels()->getPanelById(viewId); }
    // Uses one speed-up item and waits for its answer (the panel may close on it).
    bool useSpeedItem(UpGrading* panel) {
        // The count is taken before the use because callers loop over several cases against the
        // same peer, so only the difference of one tells that this call sent its request.
        const std::size_t before = game.countOf(UpGrading::kItemType);
        // An accepted item that ends the upgrade closes the panel during the wait, which would
        // leave the plain pointer dangling. The weak one turns null instead, and the condition
        // reads that as an answer.
        WeakPtr<UpGrading> weak(panel);
        panel->toUseCar();
        const bool answered = pumpUntil([&] {
            // Both halves are needed. Without the count, a use that sent nothing would pass as
            // answered, since nothing would be pending. Without the pending check, the wait would
            // end as soon as the peer had the request, before the panel had handled the reply.
            return game.countOf(UpGrading::kItemType) == before + 1 &&
                   (!weak.get() || !weak.get()->isRequestPending());
        });
        settle();
        return answered;
    }
};

// A missing label becomes a readable mismatch in the test's output instead of a null dereference
// that ends the whole run.
std::string textOf(LabelTTF* label) {
    return label ? label->getString() : "<missing>";
}

// Reads one field of one row as text. A row that is not a dictionary gives the marker text, so the
// comparison fails with the row's index instead of crashing.
std::string valueOf(Array* rows, unsigned int i, const char* key) {
    auto* row = dynamic_cast<Dictionary*>(rows->objectAtIndex(i));
    return row ? row->valueForKey(key)->getString() : "<missing>";
}

} // namespace

TEST_F(UpgradePanelsTest, TheYieldTableHoldsFourRowsInTwoColumnsOfTheLevelTable) {
    UPLevel* panel = openUpgrade(41);
    ASSERT_NE(panel, nullptr);
    Array* rows = panel->getRows();
    ASSERT_NE(rows, nullptr);
    // The row count is asserted, not just expected, because the loop below indexes all four rows.
    ASSERT_EQ(rows->count(), 4u);
    // Level 2 now, 3 next, 30 the highest (tb_cfg_build_up.plist).
    const struct {
        const char* frame;
        const char* cur;
        const char* next;
        const char* max;
        const char* label;
        const char* title;
    } expected[] = {
        {"mintageYield.png", "100", "150", "1500", "outNumber", "copperYieldLabel"},
        {"generalExp.png", "20", "30", "300", "trainAddSpeedLable", "soldierYieldLabel"},
        {"generalTrainSum.png", "60", "90", "900", "expSpeedUpgrade", "trainExpLabel"},
        {"stationTroopsSum.png", "1000", "1500", "15000", "rongliang", "soldierStationLabel"},
    };
    // The sample table grows evenly with the level, which makes the expected values easy to check:
    // copper is 50 a level, so 100 at level 2, 150 at 3 and 1500 at 30; the other rows grow by 10,
    // 30 and 500 a level.
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(valueOf(rows, i, "frameName"), expected[i].frame) << i;
        EXPECT_EQ(valueOf(rows, i, "curValue"), expected[i].cur) << i;
        EXPECT_EQ(valueOf(rows, i, "nextValue"), expected[i].next) << i;
        EXPECT_EQ(valueOf(rows, i, "maxValue"), expected[i].max) << i;
        EXPECT_EQ(valueOf(rows, i, "lable"), expected[i].label) << i;
        EXPECT_EQ(valueOf(rows, i, "title"), expected[i].title) << i;
    }
    ZZ_TableView* table = panel->getTableView();
    ASSERT_NE(table, nullptr);
    // The table's row number counts cells, not yields: four yields at two to a cell make 2.
    EXPECT_EQ(table->getRowNumber(), 2);
    for (int column = 0; column < 2; ++column) {
        TableViewCell* cell = table->cellAtIndex(static_cast<unsigned int>(column));
        ASSERT_NE(cell, nullptr) << column;
        auto* top = dynamic_cast<UpgradeCell*>(cell->getChildByTag(UPLevel::kFirstCellTag));
        auto* bottom = dynamic_cast<UpgradeCell*>(cell->getChildByTag(UPLevel::kSecondCellTag));
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, nullptr);
        // Row 2i on top, 2i + 1 below it.
        EXPECT_GT(top->getPositionY(), bottom->getPositionY());
        ASSERT_NE(top->getBar(), nullptr);
        // The top bar of a column shows which row landed there. Column 0 starts with row 0, whose
        // highest value is 1500, and column 1 with row 2, whose highest is 900; a layout that
        // filled across instead of down would put row 1's 300 on top of column 1.
        EXPECT_EQ(top->getBar()->getMaxValue(), column == 0 ? 1500.0f : 900.0f);
    }
    // The level badge reads the next level; the cost the next level's HomeUpCost.
    ASSERT_NE(panel->getLvelFont(), nullptr);
    EXPECT_EQ(std::string(panel->getLvelFont()->getString()), "L3");
    EXPECT_EQ(textOf(panel->getmiliSupply()), "9000");
}

TEST_F(UpgradePanelsTest, CopperBelowTheCostOpensTheShortagePromptAndSendsNothing) {
    // One below the cost of 9000, the largest amount that must still be turned down. The test of
    // the accepted upgrade uses exactly 9000, so the two together fix the comparison at the
    // boundary.
    player()->setCopper(8999);
    UPLevel* panel = openUpgrade(41);
    ASSERT_NE(panel, nullptr);
    panel->toUPClick();
    settle();
    EXPECT_EQ(game.countOf(UPLevel::kUpgradeType), 0u);
    EXPECT_TRUE(isOpen(ViewIds::kGoodsNotEnough));
    // The shortage branch must leave the button usable, since no reply will come to enable it
    // again.
    EXPECT_TRUE(panel->getUpgradeButton()->getEnabled());
    EXPECT_FALSE(panel->isRequestPending());
}

TEST_F(UpgradePanelsTest, TheClickEndsTheGuideStepUnderWayWhetherTheCopperSufficesOrNot) {
    game.accept(UPLevel::kUpgradeType, R"({"Coin3": "11000"})");
    const struct {
        int copper;
        size_t sent; // 13010 requests after the click
    } cases[] = {{8999, 0}, {20000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copper);
        player()->setShugunLevel(2);
        player()->setCopper(c.copper);
        UPLevel* panel = openUpgrade(41);
        ASSERT_NE(panel, nullptr);
        // Puts a guide step under way after the panel is open, so that the two zeros checked after
        // the click can only come from the click itself.
        guide()->updateNewTask(7, 1);
        ASSERT_EQ(guide()->getNewTaskProcessid(), 7);
        panel->toUPClick();
        EXPECT_EQ(guide()->getNewTaskProcessid(), 0);
        EXPECT_EQ(guide()->getNewTaskProcessidStare(), 0);
        // The spinner stands while the upgrade is asked, and only then.
        EXPECT_EQ(Singleton<LoadingView>::instance()->isLoading(), c.sent == 1);
        // With too little copper nothing is pending and the wait ends at once; with enough it
        // lasts until the reply has been handled. The same line thus serves both cases, and the
        // request count after it tells them apart.
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
        EXPECT_EQ(game.countOf(UPLevel::kUpgradeType), c.sent);
        // Clears the shortage prompt along with the panel, so the next case starts with neither on
        // screen.
        panels()->removeAllView();
        settle();
    }
}

TEST_F(UpgradePanelsTest, AnAcceptedUpgradeRaisesTheMansionNamingItsOwnRecord) {
    game.accept(UPLevel::kUpgradeType, R"({"Coin3": "11000"})");
    player()->setCopper(9000); // equal copper is enough
    EventProbe probe;
    GameEventListener::shareGameEventListener()->addEventListener(
        &probe, callfuncO_selector(EventProbe::onEvent), "SHOGUN_UPGRADE", nullptr);
    // The hub selected building 7; the request names the mansion's record 41.
    UPLevel* panel = openUpgrade(7);
    ASSERT_NE(panel, nullptr);
    panel->toUPClick();
    // Checked before any pumping: the button goes off with the click, not with the reply, so a
    // second tap cannot send a second upgrade meanwhile.
    EXPECT_FALSE(panel->getUpgradeButton()->getEnabled());
    ASSERT_TRUE(pumpUntil([&] { return player()->getShugunLevel() == 3; }));
    // The reply's "Coin3" is the new total and not a difference. Paying 9000 out of 9000 would
    // leave 0, so 11000 can only have been taken from the reply.
    EXPECT_EQ(player()->getCopper(), 11000);
    EXPECT_EQ(probe.count, 1);
    const auto sent = game.messagesOfType(UPLevel::kUpgradeType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("BuildingId"), 41);
    EXPECT_GT(sent[0].paraNumber("StartTimeStamp"), 0);
    // The panel stays open with the rows of the new level.
    ASSERT_TRUE(isOpen(ViewIds::kUPLevel));
    EXPECT_TRUE(panel->getUpgradeButton()->getEnabled());
    // The player's level is now 3, so the current copper yield is 3 times 50, and the badge, which
    // shows the level after the current one, reads L4.
    EXPECT_EQ(valueOf(panel->getRows(), 0, "curValue"), "150");
    EXPECT_EQ(std::string(panel->getLvelFont()->getString()), "L4");
    // The probe is a local object, so it is taken off the shared listener before the test ends;
    // the listener outlives the test and a later event would otherwise be sent to an address that
    // is gone.
    GameEventListener::shareGameEventListener()->removeEventListener(&probe, "SHOGUN_UPGRADE");
}

TEST_F(UpgradePanelsTest, AnAcceptedUpgradeWithoutCoin3KeepsTheCopper) {
    game.accept(UPLevel::kUpgradeType, "{}");
    UPLevel* panel = openUpgrade(41);
    ASSERT_NE(panel, nullptr);
    panel->toUPClick();
    ASSERT_TRUE(pumpUntil([&] { return player()->getShugunLevel() == 3; }));
    // The cost is not subtracted on the client: 20000 stays as it is instead of dropping to 11000,
    // although the level has gone up.
    EXPECT_EQ(player()->getCopper(), 20000);
}

TEST_F(UpgradePanelsTest, AnUpgradeRefusedWithFlag2ChangesNothing) {
    refuseWithFlag2(UPLevel::kUpgradeType);
    UPLevel* panel = openUpgrade(41);
    ASSERT_NE(panel, nullptr);
    panel->toUPClick();
    // The count shows that the peer received the request and the pending check that the panel has
    // handled the refusal. Only then does an unchanged level mean that the refusal changed
    // nothing, and not that the answer was still on its way.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(UPLevel::kUpgradeType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(player()->getShugunLevel(), 2);
    EXPECT_EQ(player()->getCopper(), 20000);
    EXPECT_TRUE(panel->getUpgradeButton()->getEnabled());
    EXPECT_TRUE(isOpen(ViewIds::kUPLevel));
}

TEST_F(UpgradePanelsTest, TheLastUpgradeClosesThePanel) {
    game.accept(UPLevel::kUpgradeType, R"({"Coin3": 1})");
    // One level below the highest, 30. After this upgrade there is no next level whose yields and
    // cost the panel could show, so it closes, while the upgrade from 2 to 3 leaves it open.
    player()->setShugunLevel(29);
    player()->setCopper(900000);
    UPLevel* panel = openUpgrade(41);
    ASSERT_NE(panel, nullptr);
    panel->toUPClick();
    ASSERT_TRUE(pumpUntil([&] { return player()->getShugunLevel() == 30; }));
    EXPECT_FALSE(isOpen(ViewIds::kUPLevel));
}

// --- the upgrade under way ---------------------------------------------------------------------------------

TEST_F(UpgradePanelsTest, GoldFinishesTheUpgradeOnlyOnAnAcceptedReply) {
    BuildingModel* barracks = addRecord(5, 2, 4, 3600);
    game.accept(UpGrading::kQuickenType, R"({"Coin1": "4100"})");
    UpGrading* panel = openProgress(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getLvelFont()->getString()), "L2"); // the mansion's current level
    panel->toCompletedUpgrade();
    EXPECT_FALSE(panel->getGoldButton()->getEnabled());
    ASSERT_TRUE(pumpUntil([&] { return !isOpen(ViewIds::kUpGrading); }));
    // As with copper, the gold comes from the reply as a total. The other effects are the client's
    // own: the level goes from 4 to 5, the upgrade flag clears and the worker is free again.
    EXPECT_EQ(player()->getGold(), 4100);
    EXPECT_EQ(barracks->getBuildLevel(), 5);
    EXPECT_FALSE(barracks->getUpGradeFlag());
    EXPECT_EQ(player()->getFreeWorker(), 1);
    ASSERT_EQ(game.messagesOfType(UpGrading::kQuickenType).size(), 1u);
    EXPECT_EQ(game.messagesOfType(UpGrading::kQuickenType)[0].paraNumber("BuildingId"), 5);
}

TEST_F(UpgradePanelsTest, GoldRefusedWithFlag2ChangesNothingAndGivesTheButtonBack) {
    BuildingModel* barracks = addRecord(5, 2, 4, 3600);
    refuseWithFlag2(UpGrading::kQuickenType);
    UpGrading* panel = openProgress(5);
    ASSERT_NE(panel, nullptr);
    panel->toCompletedUpgrade();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(UpGrading::kQuickenType) == 1 && !panel->isRequestPending(); }));
    EXPECT_TRUE(isOpen(ViewIds::kUpGrading));
    EXPECT_TRUE(panel->getGoldButton()->getEnabled());
    EXPECT_EQ(player()->getGold(), 5000);
    EXPECT_EQ(barracks->getBuildLevel(), 4);
    EXPECT_TRUE(barracks->getUpGradeFlag());
    EXPECT_EQ(player()->getFreeWorker(), 0);
}

TEST_F(UpgradePanelsTest, GoldBelowThePriceOpensThePromptAndTheButtonComesBack) {
    addRecord(5, 2, 4, 3600);
    player()->setGold(0);
    UpGrading* panel = openProgress(5);
    ASSERT_NE(panel, nullptr);
    // The case means something only with a price above zero, as 0 gold would cover a price of 0
    // and the request would go out.
    ASSERT_GT(panel->getGoldCost(), 0);
    panel->toCompletedUpgrade();
    settle();
    EXPECT_EQ(game.countOf(UpGrading::kQuickenType), 0u);
    EXPECT_TRUE(isOpen(ViewIds::kGoodsNotEnough));
    EXPECT_TRUE(panel->getGoldButton()->getEnabled());
}

TEST_F(UpgradePanelsTest, TheCancellationIsAppliedOnItsAcceptedReplyNotBefore) {
    BuildingModel* barracks = addRecord(5, 2, 2, 3600);
    UpGrading* panel = openProgress(5);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->getCancelButton()->getEnabled());
    // The hold has to be set before the request leaves, otherwise the reply could be handled
    // before the state in between is looked at.
    game.holdReplies(true);
    panel->sureMessBox();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(UpGrading::kCancelType) == 1; }));
    // Gives a change made too early the time to show before the checks that nothing has moved.
    settle();
    // Nothing has changed while the reply is held; a second confirmation sends nothing.
    EXPECT_EQ(player()->getCopper(), 20000);
    EXPECT_TRUE(barracks->getUpGradeFlag());
    EXPECT_TRUE(isOpen(ViewIds::kUpGrading));
    EXPECT_TRUE(panel->isCancelling());
    // The first request is still out and the panel is marked as cancelling, so this call must be
    // swallowed. The count of 1 at the end of the test proves it, since a second request would
    // also have reached the peer by then.
    panel->sureMessBox();
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !isOpen(ViewIds::kUpGrading); }));
    // Half of the next level's 9000 comes back.
    EXPECT_EQ(player()->getCopper(), 24500);
    EXPECT_EQ(player()->getFreeWorker(), 1);
    EXPECT_FALSE(barracks->getUpGradeFlag());
    // A cancelled upgrade has its end time moved to the present, so no wait is left on the record.
    EXPECT_EQ(static_cast<int>(barracks->getUpTime()), now());
    EXPECT_EQ(game.countOf(UpGrading::kCancelType), 1u);
}

TEST_F(UpgradePanelsTest, ACancellationRefusedWithFlag2ChangesNothingAndMayBeAskedAgain) {
    BuildingModel* barracks = addRecord(5, 2, 2, 3600);
    refuseWithFlag2(UpGrading::kCancelType);
    UpGrading* panel = openProgress(5);
    ASSERT_NE(panel, nullptr);
    panel->sureMessBox();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(UpGrading::kCancelType) == 1 && !panel->isRequestPending(); }));
    // The refusal has to take the mark off again. If it stayed, the next confirmation would be
    // swallowed like the second one in the test with the held reply, and the count below would
    // never reach 2.
    EXPECT_FALSE(panel->isCancelling());
    EXPECT_EQ(player()->getCopper(), 20000);
    EXPECT_EQ(player()->getFreeWorker(), 0);
    EXPECT_TRUE(barracks->getUpGradeFlag());
    EXPECT_TRUE(isOpen(ViewIds::kUpGrading));
    panel->sureMessBox();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(UpGrading::kCancelType) == 2; }));
}

// Integer halving drops the fraction: 1001 gives 500 and not 501, and a cost of 1 gives nothing
// back.
TEST_F(UpgradePanelsTest, TheRefundIsHalfTheCostCutTowardZero) {
    EXPECT_EQ(UpGrading::refundOf(1001), 500);
    EXPECT_EQ(UpGrading::refundOf(9000), 4500);
    EXPECT_EQ(UpGrading::refundOf(1), 0);
}

TEST_F(UpgradePanelsTest, ACancellationWithoutARecordSendsNothing) {
    // No record 77 has been added, yet the panel opens. The confirmation has to stop before it
    // sends or marks anything, because there is no upgrade to cancel and no cost to refund.
    UpGrading* panel = openProgress(77);
    ASSERT_NE(panel, nullptr);
    panel->sureMessBox();
    settle();
    EXPECT_EQ(game.countOf(UpGrading::kCancelType), 0u);
    EXPECT_FALSE(panel->isCancelling());
    EXPECT_EQ(player()->getCopper(), 20000);
}

TEST_F(UpgradePanelsTest, SpeedUpItemsTakeTwoHoursEachAndFinishAtZero) {
    // One item takes 7200 seconds off. With 7200 left the rest is 0, which already counts as
    // finished; with 7201 one second remains and the upgrade goes on; 9000 leaves 1800. The first
    // two cases stand on either side of the boundary.
    const struct {
        int secondsLeft;
        bool finished;
        int leftAfter;
    } cases[] = {{7200, true, 0}, {7201, false, 1}, {9000, false, 1800}};
    game.accept(UpGrading::kItemType, "{}");
    for (const auto& c : cases) {
        BuildingModel* record = addRecord(5, 2, 3, c.secondsLeft);
        goods()->setPropNumByitemId(UpGrading::kSpeedItemId, 2);
        UpGrading* panel = openProgress(5);
        ASSERT_NE(panel, nullptr);
        // Reads the item count from the inventory into the panel. It has to run after the
        // inventory is set, and by hand, since this panel was not shown by the hub, which fills
        // the section on its own.
        panel->getPropnNum();
        EXPECT_EQ(panel->getItemCount(), 2);
        EXPECT_TRUE(panel->getItemPanel()->isVisible());
        ASSERT_TRUE(useSpeedItem(panel)) << c.secondsLeft;
        EXPECT_EQ(goods()->getPropNumByitemId(UpGrading::kSpeedItemId), 1) << c.secondsLeft;
        EXPECT_EQ(isOpen(ViewIds::kUpGrading), !c.finished) << c.secondsLeft;
        EXPECT_EQ(record->getUpGradeFlag(), !c.finished) << c.secondsLeft;
        // Finishing by items raises the level from 3 to 4 on the client, with no level in the
        // reply, whose body is empty.
        EXPECT_EQ(record->getBuildLevel(), c.finished ? 4 : 3) << c.secondsLeft;
        EXPECT_EQ(static_cast<int>(record->getUpTime()) - now(), c.leftAfter) << c.secondsLeft;
        // Needed for the cases that leave time over, so that the next pass opens a new panel on
        // its own record instead of meeting this one.
        panels()->close(ViewIds::kUpGrading);
    }
}

// An end time at the top of its range ("UpTime" saturated) and a level at the top of its 16 bits: the
// speed-up moves the end two hours earlier from the longest wait int holds, the finish keeps the level.
TEST_F(UpgradePanelsTest, SpeedUpItemsAtTheEndsOfTheRangeNeverWrap) {
    game.accept(UpGrading::kItemType, "{}");
    // In the first case the wait is cut to INT_MAX before the two hours come off: 2147483647 -
    // 7200 = 2147476447 seconds from now. In the second the item takes the wait to 0 and the
    // finish would add a level to 32767, which in 16 signed bits would wrap to a negative number,
    // so the level stays.
    const struct {
        int level;
        bool farEnd;
        bool finished;
        long long upTimeAfter; // less now
        int levelAfter;
    } cases[] = {{3, true, false, INT_MAX - 7200LL, 3}, {SHRT_MAX, false, true, 0, SHRT_MAX}};
    for (const auto& c : cases) {
        BuildingModel* record = addRecord(5, 2, c.level, 7200);
        if (c.farEnd) record->setUpTime(UINT32_MAX);
        goods()->setPropNumByitemId(UpGrading::kSpeedItemId, 2);
        UpGrading* panel = openProgress(5);
        ASSERT_NE(panel, nullptr);
        panel->getPropnNum();
        ASSERT_TRUE(useSpeedItem(panel)) << c.level;
        EXPECT_EQ(record->getUpGradeFlag(), !c.finished) << c.level;
        // Widened before the subtraction, because the end time is set from the top of the unsigned
        // 32-bit range and the result is compared with a long long.
        EXPECT_EQ(static_cast<long long>(record->getUpTime()) - now(), c.upTimeAfter) << c.level;
        EXPECT_EQ(record->getBuildLevel(), c.levelAfter) << c.level;
        panels()->close(ViewIds::kUpGrading);
    }
}

// The count of the speed-up item moves while the panel is up (push 218 writes the inventory's count): an
// accepted use writes and shows one off the count as it stands at the reply, never below zero.
TEST_F(UpgradePanelsTest, AnItemsUseTakesOneOffTheInventorysCountAtTheReply) {
    game.accept(UpGrading::kItemType, "{}");
    // The panel shows 3 in both cases when the push arrives. With 5 in the inventory the result is
    // 5 - 1 = 4, not the 2 that the panel's own count would give; with 0 it stays at 0 and not -1.
    const struct { int atOpening, pushed, after; } cases[] = {{3, 5, 4}, {3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.atOpening) + " then " + std::to_string(c.pushed));
        // Long enough for one item to leave 90000 - 7200 = 82800 seconds, so the panel stays open
        // and its count and label can be read after the reply.
        addRecord(5, 2, 3, 90000);
        goods()->setPropNumByitemId(UpGrading::kSpeedItemId, c.atOpening);
        UpGrading* panel = openProgress(5);
        ASSERT_NE(panel, nullptr);
        panel->getPropnNum();
        ASSERT_EQ(panel->getItemCount(), c.atOpening);
        // Changes the inventory only, behind the panel's back. The use below is still sent when
        // this is 0, because useSpeedItem succeeds only if the peer receives a request.
        goods()->setPropNumByitemId(UpGrading::kSpeedItemId, c.pushed);
        ASSERT_TRUE(useSpeedItem(panel));
        ASSERT_TRUE(isOpen(ViewIds::kUpGrading));
        EXPECT_EQ(goods()->getPropNumByitemId(UpGrading::kSpeedItemId), c.after);
        EXPECT_EQ(panel->getItemCount(), c.after);
        EXPECT_EQ(textOf(panel->getItemCountLabel()), std::to_string(c.after));
        panels()->close(ViewIds::kUpGrading);
    }
}

TEST_F(UpgradePanelsTest, ARefusedItemKeepsTheCount) {
    addRecord(5, 2, 3, 9000);
    refuseWithFlag2(UpGrading::kItemType);
    goods()->setPropNumByitemId(UpGrading::kSpeedItemId, 2);
    UpGrading* panel = openProgress(5);
    ASSERT_NE(panel, nullptr);
    panel->getPropnNum();
    panel->toUseCar();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(UpGrading::kItemType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(panel->getItemCount(), 2);
    EXPECT_EQ(goods()->getPropNumByitemId(UpGrading::kSpeedItemId), 2);
    EXPECT_TRUE(isOpen(ViewIds::kUpGrading));
}

TEST_F(UpgradePanelsTest, WithoutItemsTheSectionHidesAndTheGoldControlsMoveLeft) {
    addRecord(5, 2, 3, 9000);
    goods()->setPropNumByitemId(UpGrading::kSpeedItemId, 0);
    // Built but not yet shown: the layout's places.
    RefPtr<UpGrading> held(UpGrading::create(5));
    UpGrading* panel = held.get();
    ASSERT_NE(panel, nullptr);
    popup->addChild(panel);
    // The positions are noted before the section is filled, since getPropnNum is what moves the
    // controls. The shifts differ: 200 for the label, 180 for the price and its node, 20 for the
    // button.
    const float label = panel->getCreateLabel()->getPositionX();
    const float node = panel->getGoldCostNode()->getPositionX();
    const float gold = panel->getCreateGold()->getPositionX();
    const float button = panel->getGoldButton()->getPositionX();
    panel->getPropnNum();
    EXPECT_FALSE(panel->getItemPanel()->isVisible());
    EXPECT_FALSE(panel->getItemButton()->isVisible());
    EXPECT_FALSE(panel->getItemButton()->getEnabled());
    EXPECT_FLOAT_EQ(panel->getCreateLabel()->getPositionX(), label - 200);
    EXPECT_FLOAT_EQ(panel->getGoldCostNode()->getPositionX(), node - 180);
    EXPECT_FLOAT_EQ(panel->getCreateGold()->getPositionX(), gold - 180);
    EXPECT_FLOAT_EQ(panel->getGoldButton()->getPositionX(), button - 20);
    // Filled again (the panel shown twice by its opener), the controls stay where they went.
    panel->getPropnNum();
    // A shift applied again on each fill would put the label at 400 left of its first place and
    // the button at 40.
    EXPECT_FLOAT_EQ(panel->getCreateLabel()->getPositionX(), label - 200);
    EXPECT_FLOAT_EQ(panel->getGoldButton()->getPositionX(), button - 20);
}

TEST_F(UpgradePanelsTest, TheCountdownEndsTheUpgradeAtZero) {
    // The countdown runs on the shared timer, so without this the stepped seconds would not reach
    // the panel.
    Singleton<TimerManager>::instance()->openTimer();
    // Guide settings are kept per server and user, hence the prefix; the bare key would not be the
    // one the panel reads.
    const std::string hand6 = texts()->getServerIdAndUserId() + "hand6";
    const struct {
        const char* name;
        int level;
        int hand6;
        bool progressStays;
        bool upgradeOpens;
    } cases[] = {
        // R = 0 counts as ended; without the guide's "hand6" nothing opens after it.
        {"a barracks", 3, 0, false, false},
        {"with hand6 the upgrade panel follows", 3, 1, false, true},
        // At the highest level only the state clears and the timer stops.
        {"at the highest level", 30, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault::sharedUserDefault()->setIntegerForKey(hand6.c_str(), c.hand6);
        BuildingModel* record = addRecord(5, 2, c.level, 3);
        UpGrading* panel = openProgress(5);
        ASSERT_NE(panel, nullptr);
        // Of the 3 seconds, 2 pass here and the upgrade must still be running; the next 2 take the
        // clock past zero. Stepping over the end and not exactly onto it keeps the check
        // independent of which tick comes last.
        stepSeconds(2);
        EXPECT_TRUE(isOpen(ViewIds::kUpGrading));
        EXPECT_TRUE(record->getUpGradeFlag());
        stepSeconds(2);
        EXPECT_EQ(isOpen(ViewIds::kUpGrading), c.progressStays);
        EXPECT_FALSE(record->getUpGradeFlag());
        EXPECT_EQ(isOpen(ViewIds::kUPLevel), c.upgradeOpens);
        // Running out does not raise the level on the client, unlike a finish by gold or items:
        // the panel clears the flag and leaves the record's level alone.
        EXPECT_EQ(record->getBuildLevel(), c.level);
        panels()->removeAllView();
    }
    // The settings are shared by the whole test program, so the key goes back to 0 for the tests
    // that follow.
    UserDefault::sharedUserDefault()->setIntegerForKey(hand6.c_str(), 0);
}

// The count-down reaches zero while a cancel, an item's use or the gold is out: the panel stays until the
// request ends, so that its reply writes what the server changed; a refusal's end lets the next tick close.
TEST_F(UpgradePanelsTest, AtZeroTheCountdownWaitsForTheRequestOutAndClosesAfterIt) {
    Singleton<TimerManager>::instance()->openTimer();
    enum Send { Cancel, Item, Gold };
    const struct {
        const char* name;
        Send send;
        int type;
        bool accepted;
        // The expected state after the request has ended. An accepted item or gold finish gives
        // level 3 and a free worker; an accepted cancel gives the worker and 4500 copper but keeps
        // level 2; a refusal leaves all five values as they were at the start.
        int copper, gold, items, workers, level;
    } cases[] = {
        // Half of level 2's next cost (9000) back, a worker free.
        {"an accepted cancel", Cancel, UpGrading::kCancelType, true, 24500, 5000, 2, 1, 2},
        {"an accepted item", Item, UpGrading::kItemType, true, 20000, 5000, 1, 1, 3},
        {"an accepted gold speed-up", Gold, UpGrading::kQuickenType, true, 20000, 4100, 2, 1, 3},
        {"a refused cancel", Cancel, UpGrading::kCancelType, false, 20000, 5000, 2, 0, 2},
        {"a refused item", Item, UpGrading::kItemType, false, 20000, 5000, 2, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player()->setCopper(20000);
        player()->setGold(5000);
        player()->setFreeWorker(0);
        goods()->setPropNumByitemId(UpGrading::kSpeedItemId, 2);
        BuildingModel* record = addRecord(5, 2, 2, 3);
        if (c.accepted)
            game.accept(c.type, c.send == Gold ? R"({"Coin1": "4100"})" : "{}");
        else
            refuseWithFlag2(c.type);
        UpGrading* panel = openProgress(5);
        ASSERT_NE(panel, nullptr);
        panel->getPropnNum();
        WeakPtr<UpGrading> weak(panel);
        // The cancel and the item each occur twice in the table, so the count so far is kept and
        // only the growth by one is checked.
        const std::size_t sent = game.countOf(c.type);
        game.holdReplies(true);
        if (c.send == Cancel) panel->sureMessBox();
        if (c.send == Item) panel->toUseCar();
        if (c.send == Gold) panel->toCompletedUpgrade();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == sent + 1; }));
        // Five seconds on a countdown of three: zero is passed while the reply is held. A panel
        // that closed now would not be there to apply the refund, the item or the gold when the
        // reply came.
        stepSeconds(5);
        EXPECT_TRUE(isOpen(ViewIds::kUpGrading));
        game.holdReplies(false);
        // Exactly one reply was held, so reaching zero has not sent a request of its own in the
        // meantime.
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !weak.get() || !weak.get()->isRequestPending(); }));
        // Closed by the reply itself, or by the first tick after a refusal.
        stepSeconds(1.5);
        EXPECT_FALSE(isOpen(ViewIds::kUpGrading));
        EXPECT_EQ(player()->getCopper(), c.copper);
        EXPECT_EQ(player()->getGold(), c.gold);
        EXPECT_EQ(goods()->getPropNumByitemId(UpGrading::kSpeedItemId), c.items);
        EXPECT_EQ(player()->getFreeWorker(), c.workers);
        EXPECT_EQ(record->getBuildLevel(), c.level);
        // The flag clears in the refused cases too. There it is the countdown that ends the
        // upgrade, after the request, which is why the worker count and the level stay as they
        // were.
        EXPECT_FALSE(record->getUpGradeFlag());
        EXPECT_EQ(game.countOf(c.type), sent + 1);
        panels()->removeAllView();
        // Removes this pass's answer so that a later pass with the same type gets only the one it
        // sets up itself.
        game.clearScript(c.type);
    }
}

TEST_F(UpgradePanelsTest, TheCancelMarkAndTheUpgradeButtonClearOnATimeOut) {
    // The limit is a static of BaseView and applies to every panel, so the last line of the test
    // sets it back to 0.
    BaseView::setRequestTimeout(2);
    // A silent type is still received and counted by the peer but gets no answer, so only the
    // time-out can end the request.
    game.setSilent(UpGrading::kCancelType);
    game.setSilent(UPLevel::kUpgradeType);
    BuildingModel* barracks = addRecord(5, 2, 2, 3600);
    UpGrading* progress = openProgress(5);
    ASSERT_NE(progress, nullptr);
    progress->sureMessBox();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(UpGrading::kCancelType) == 1; }));
    EXPECT_TRUE(progress->isCancelling());
    // Three seconds in half-second steps carry the clock past the limit of 2. The mark must go,
    // but the upgrade itself stays, because no reply has confirmed the cancellation.
    stepSeconds(3, 0.5f);
    EXPECT_FALSE(progress->isCancelling());
    EXPECT_TRUE(barracks->getUpGradeFlag());
    progress->sureMessBox();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(UpGrading::kCancelType) == 2; }));
    panels()->close(ViewIds::kUpGrading);

    UPLevel* upgrade = openUpgrade(41);
    ASSERT_NE(upgrade, nullptr);
    upgrade->toUPClick();
    EXPECT_FALSE(upgrade->getUpgradeButton()->getEnabled());
    stepSeconds(3, 0.5f);
    EXPECT_TRUE(upgrade->getUpgradeButton()->getEnabled());
    EXPECT_EQ(player()->getShugunLevel(), 2);
    BaseView::setRequestTimeout(0);
}

TEST_F(UpgradePanelsTest, TheHubsUpgradeOpensTheProgressPanelOnlyForAnUpgradingBuilding) {
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    addRecord(5, 2, 3, 600);
    addRecord(6, 2, 3, 0);
    goods()->setPropNumByitemId(UpGrading::kSpeedItemId, 3);
    // Building 5 has 600 seconds left and gets the progress panel. Building 6 and the mansion's 41
    // have none left and get the upgrade panel, though all three ask for the same operation, 2.
    const struct {
        int building;
        int viewId;
    } cases[] = {{5, ViewIds::kUpGrading}, {6, ViewIds::kUPLevel}, {41, ViewIds::kUPLevel}};
    for (const auto& c : cases) {
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(2), "operateType");
        params->setObject(Integer::create(c.building), "buildingId");
        params->setObject(Integer::create(1), "viewindex");
        hub->openView(params, 0, 0, nullptr);
        EXPECT_TRUE(isOpen(c.viewId)) << c.building;
        // The cast succeeds only in the pass for building 5; in the other passes no progress panel
        // is open and the block is skipped.
        if (auto* progress = dynamic_cast<UpGrading*>(panels()->getPanelById(ViewIds::kUpGrading))) {
            // Shown by the hub, its item section is filled.
            EXPECT_EQ(progress->getItemCount(), 3);
            EXPECT_EQ(progress->getBuildingId(), 5);
        }
        panels()->removeAllView();
        // Lets go of the autoreleased objects of this pass, such as the parameter dictionary, so
        // that nothing of it lives on into the next.
        AutoreleasePool::current().drain();
    }
    // The context is a singleton while the hub belongs to this test, so it is detached before the
    // hub goes out of scope.
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
}

TEST_F(UpgradePanelsTest, TheMansionsMenuOpensTheUpgradePanelThroughTheHub) {
    // The hub puts the building's menu on the global bottom layer, so that layer has to exist and
    // be registered before the menu is asked for.
    Layer* bottom = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(bottom);
    global()->setBottomMenuLayer(bottom);
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    RefPtr<NewBuilding> mansion(NewBuilding::create(1, true));
    hub->showBuildButtomMenuItem(mansion.get());
    auto* menu = dynamic_cast<NewCityBottomBtn*>(bottom->getChildByTag(NewCityBottomBtn::kTag));
    ASSERT_NE(menu, nullptr);
    MessCell* upgrade = nullptr;
    // Slots are numbered from 1 and the last one is included. A slot may be empty, so the item is
    // checked for null before its type is read; type 2 is the upgrade, the same number as the
    // operation that opens the panels.
    for (int i = 1; i <= NewCityBottomBtn::kSlotCount; ++i)
        if (MessCell* item = menu->getItem(i); item && item->getType() == 2) upgrade = item;
    ASSERT_NE(upgrade, nullptr);
    upgrade->click();
    auto* panel = dynamic_cast<UPLevel*>(panels()->getPanelById(ViewIds::kUPLevel));
    ASSERT_NE(panel, nullptr);
    // Whatever the menu handed on, the request names the mansion's record.
    EXPECT_EQ(panel->requestBuildingId(), 41);
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
}

TEST_F(UpgradePanelsTest, AYieldRowMadeWithoutARowGetsItsBarWhenFilledAndHidesForNone) {
    // A cell made without a row has no bar yet, so the first fill has to create one and not merely
    // update it.
    RefPtr<UpgradeCell> cell(UpgradeCell::create(nullptr));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getBar(), nullptr);
    Dictionary* row = Dictionary::create();
    // The keys are the ones the upgrade panel gives its rows, "lable" included; the cell looks
    // them up by this exact spelling.
    for (const auto& [key, value] :
         std::vector<std::pair<const char*, const char*>>{{"frameName", "generalExp.png"},
                                                          {"curValue", "20"},
                                                          {"nextValue", "30"},
                                                          {"maxValue", "300"},
                                                          {"lable", "trainAddSpeedLable"},
                                                          {"title", "soldierYieldLabel"}})
        row->setObject(String::create(value), key);
    cell->updataCell(row);
    ASSERT_NE(cell->getBar(), nullptr);
    EXPECT_FLOAT_EQ(cell->getBar()->getMaxValue(), 300);
    EXPECT_TRUE(cell->getBar()->isVisible());
    // The bar's text: the value and the gain to the next level.
    ASSERT_NE(cell->getBar()->getLabel(), nullptr);
    EXPECT_NE(std::string(cell->getBar()->getLabel()->getString()).find("20"), std::string::npos);
    // The gain is the next value less the current one: 30 - 20 = 10.
    EXPECT_NE(std::string(cell->getBar()->getLabel()->getString()).find("+10"), std::string::npos);
    // Filling with null hides the bar and the icon but does not remove them, so both can still be
    // reached afterwards.
    cell->updataCell(nullptr);
    EXPECT_FALSE(cell->getBar()->isVisible());
    EXPECT_FALSE(cell->getIcon()->isVisible());
}

TEST_F(UpgradePanelsTest, APictureRowScalesItsPictureToItsFrame) {
    // "techItem.ccbi": a frame 80 wide; the sample logo is 160 wide.
    RefPtr<TechCell> cell(TechCell::create("1024_768/logo/goods/props_1710.jpg"));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getPicture(), nullptr);
    EXPECT_FLOAT_EQ(cell->getPicture()->getScale(), 0.5f);
    // A 32-wide frame of the upgrade sheet: 80 / 32.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        "1024_768/skin1024_768/upgradeinfo.plist");
    // The cell is created from a file path but updated with the name of a sprite frame, so the
    // sheet has to be in the cache before this call. The scale may also go above 1: a small
    // picture is enlarged to fill the frame.
    cell->updataCell("timer.png");
    EXPECT_FLOAT_EQ(cell->getPicture()->getScale(), 2.5f);
}

// The task guide's mark on the upgrade button stands on the button's anchor, its centre, though the
// button is placed by its corner.
TEST_F(UpgradePanelsTest, TheTaskGuidePointsAtTheUpgradeButtonsCentre) {
    Layer* guideLayer = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(guideLayer);
    global()->setGuideLayer(guideLayer);
    // The tab decides which mark appears: 1 gives the spotlight and 0 the hand. The spotlight goes
    // first and leaves 101 in the first temporary value, so that value is put back to 0 at the
    // start of each pass.
    for (int tab : {1, 0}) {
        SCOPED_TRACE(tab);
        guideLayer->removeAllChildrenWithCleanup(true);
        tasks()->setFirstTempValue(0);
        // The task has to be set before the panel opens, as the mark is expected to be there right
        // after opening, with no further call.
        tasks()->updateTaskData(1, 1, 2, tab, 0, 0, 0);
        UPLevel* panel = openUpgrade(41);
        ASSERT_NE(panel, nullptr);
        XButton* button = panel->getUpgradeButton();
        ASSERT_NE(button, nullptr);
        const Size size = button->getContentSize();
        ASSERT_GT(size.width, 0.0f);
        // The button's position is given in its parent's space and is its lower left corner, so it
        // is converted by the parent and half the size is added to reach the centre. Converting by
        // the button itself would count its own offset twice.
        const Point corner = button->getParent()->convertToWorldSpace(button->getPosition());
        const Point centre(corner.x + size.width / 2, corner.y + size.height / 2);
        if (tab == 1) {
            // The spotlight's hole is the button's own box.
            auto* spot = dynamic_cast<ClipLayer*>(guideLayer->getChildByTag(ClipLayer::kTag));
            ASSERT_NE(spot, nullptr);
            EXPECT_EQ(spot->getHole(), Rect(corner, size));
            EXPECT_EQ(tasks()->getFirstTempValue(), 101);
        } else {
            // The hand a third of the button's height above its centre.
            Node* hand = guideLayer->getChildByTag(TaskIndexController::kTaskHandTag);
            ASSERT_NE(hand, nullptr);
            // The hand is a child of the guide layer and the button is not, so both are compared
            // in world coordinates.
            const Point at = guideLayer->convertToWorldSpace(hand->getPosition());
            EXPECT_FLOAT_EQ(at.x, centre.x);
            EXPECT_FLOAT_EQ(at.y, centre.y + size.height / 3);
        }
        EXPECT_EQ(tasks()->getNumbyTag("t_tag"), 0) << "the guide's state is reset";
        panels()->removeAllView();
    }
    tasks()->setFirstTempValue(0);
}

TEST_F(UpgradePanelsTest, TheGuidesGoldStepShadesAllButTheSpeedUpAndLocksTheCancel) {
    Layer* guideLayer = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(guideLayer);
    global()->setGuideLayer(guideLayer);
    const std::string prefix = texts()->getServerIdAndUserId();
    UserDefault* settings = UserDefault::sharedUserDefault();
    const struct {
        int hand4;
        bool shaded;
    } cases[] = {{1, true}, {0, false}};
    // The second pass is the counterpart: without "hand4" there is no shade, no pointer, and the
    // cancel button stays enabled, but the mansion's step is marked in both.
    for (const auto& c : cases) {
        settings->setIntegerForKey((prefix + "hand4").c_str(), c.hand4);
        settings->setIntegerForKey((prefix + "hand6").c_str(), 0);
        settings->setIntegerForKey((prefix + "jjf").c_str(), 0);
        // A shade left over from the first pass would otherwise be found in the second, where none
        // may be present.
        guideLayer->removeAllChildrenWithCleanup(true);
        addRecord(5, 1, 2, 600);
        UpGrading* panel = openProgress(5);
        ASSERT_NE(panel, nullptr);
        auto* shade = dynamic_cast<Shade*>(guideLayer->getChildByTag(Shade::kTag));
        EXPECT_EQ(shade != nullptr, c.shaded) << c.hand4;
        EXPECT_EQ(panel->getCancelButton()->getEnabled(), !c.shaded) << c.hand4;
        // The gold step's pointer stands on the panel's root, over its layout, not on the guide layer.
        Node* root = panel->getGoldButton()->getParent();
        NewIndexCell* pointer = nullptr;
        // The pointer is looked for by type among the children of the gold button's parent,
        // because the tag it would carry on the guide layer is checked separately to be absent
        // there.
        for (Object* child : *root->getChildren())
            if (auto* cell = dynamic_cast<NewIndexCell*>(child)) pointer = cell;
        EXPECT_EQ(pointer != nullptr, c.shaded) << c.hand4;
        if (pointer) {
            EXPECT_EQ(pointer->getZOrder(), 100);
            EXPECT_EQ(pointer->getTipId(), 34);
            // The anchor is the middle of the pointer's right edge, so the pointer extends to the
            // left of the spot it marks.
            EXPECT_EQ(pointer->getAnchorPoint(), Point(1, 0.5f));
            EXPECT_EQ(guideLayer->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
        }
        // While the sixth hand is not done the mansion's step is marked.
        EXPECT_EQ(settings->getIntegerForKey((prefix + "jjf").c_str()), 10) << c.hand4;
        panels()->removeAllView();
    }
    // These settings outlive the test and steer what other panels show, so all the guide keys are
    // put back to 0.
    for (const char* key : {"hand4", "hand5", "hand6", "jjf"})
        settings->setIntegerForKey((prefix + key).c_str(), 0);
}
