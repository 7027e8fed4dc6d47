// The recharge gift tiers (351 gold recharged, 352 gold spent) over the loopback peer: 23035's tiers with
// their captions, period and summary, the claim button by the chosen tier's state, the rewards four a
// row (a last row of fewer shown), a claim (23036) of the chosen tier one at a time, refusals of either
// request, an empty tier list, and a claim answered after the panel closed.
#include "rewards/RechargeGiftPanel.h"

#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Opens the panel by view id against a scripted loopback peer, lets the tier list arrive, then
// drives the tier list by direct calls in place of taps. A chosen tier decides three things
// together: the button state, the reward rows and the gold amount a claim sends. The tests read
// results from four places: the messages the peer logged, the tier dictionaries, the widgets and
// the player's gold. Replies or refusals have to be set up before the call that sends the request.
class RechargeGiftPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // A known balance, so a reward that was applied, or wrongly applied, shows as a difference
        // from 1000.
        player()->setGold(1000);
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Opening the view sends the list request, and the pump then runs until its reply or refusal
    // has been handled. Returns null when the view is not a RechargeGiftPanel or has no tier list.
    // The pump's result is not checked here, so a caller that needs the list tests for it.
    RechargeGiftType* open(int viewId) {
        panels()->open(viewId);
        auto* panel = dynamic_cast<RechargeGiftPanel*>(panels()->getPanelById(viewId));
        if (!panel || !panel->getTypes()) return nullptr;
        RechargeGiftType* tiers = panel->getTypes();
        pumpUntil([&] { return !tiers->isRequestPending(); });
        return tiers;
    }
    // The row's own widget is the child with tag 0 inside the table's cell; the result is null
    // when the table gives no cell for that row.
    static RechargeGiftTypeCell* tierRow(RechargeGiftType* tiers, int r) {
        TableViewCell* cell = tiers->getList()->cellAtIndex(static_cast<unsigned>(r));
        return cell ? dynamic_cast<RechargeGiftTypeCell*>(cell->getChildByTag(0)) : nullptr;
    }
    // Reads the stored tier data and not the button, so a test can tell a changed state from a
    // changed display.
    static int statusOf(RechargeGiftType* tiers, int r) {
        return dynamic_cast<Dictionary*>(tiers->getTiers()->objectAtIndex(static_cast<unsigned>(r)))
            ->valueForKey("Status")
            ->intValue();
    }
};

TEST_F(RechargeGiftPanelTest, TheTiersShowTheirCaptionsPeriodAndSummary) {
    RechargeGiftType* tiers = open(ViewIds::kRechargeGiftRecharge);
    ASSERT_NE(tiers, nullptr);
    const auto sent = game.messagesOfType(RechargeGiftType::kListType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("ActivityId"), 14);
    ASSERT_NE(tiers->getList(), nullptr);
    EXPECT_EQ(tiers->getList()->getRowNumber(), 4);
    EXPECT_FALSE(tiers->getList()->getIsScroll());
    EXPECT_EQ(std::string(tierRow(tiers, 1)->getCaption()->getString()), panelText("RechargeGold", {"500"}));
    EXPECT_TRUE(tierRow(tiers, 0)->getMark()->isVisible());
    EXPECT_FALSE(tierRow(tiers, 1)->getMark()->isVisible());
    EXPECT_EQ(std::string(tiers->getPeriod()->getString()),
              panelText("RechargeGiftTopTo", {"2026-12-01", "2026-12-31"}));
    EXPECT_EQ(std::string(tiers->getSummary()->getString()),
              panelText("RechargeGiftTop14", {"100", "150", "100"}));
    EXPECT_FALSE(tiers->getClaimButton()->getEnabled()) << "the first tier was taken";
}

TEST_F(RechargeGiftPanelTest, ChoosingATierSetsTheButtonAndItsRewards) {
    RechargeGiftType* tiers = open(ViewIds::kRechargeGiftRecharge);
    ASSERT_NE(tiers, nullptr);
    RechargeGiftPanel* panel =
        dynamic_cast<RechargeGiftPanel*>(panels()->getPanelById(ViewIds::kRechargeGiftRecharge));
    // The cases run in order on one panel, and the order matters for tier 3: its state does not
    // touch the button, so it shows true after tier 1 and false after tier 0. Six rewards at four
    // a row make rows of 4 and 2, hence two list rows; one reward still takes one row.
    const struct {
        int tier;
        bool enabled;     // after choosing it
        unsigned rewards; // rows of rewards held
        int rewardRows;   // list rows: four rewards a row, a last row of fewer too
    } cases[] = {
        {1, true, 6, 2},  // claimable
        {2, false, 0, 0}, // not reached
        {1, true, 6, 2},  // back
        {3, true, 0, 0},  // state 3 leaves the button as the tier before had it
        {0, false, 1, 1}, // taken
        {3, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        tiers->TableListCellWithSelected(nullptr, c.tier);
        EXPECT_EQ(tiers->getSelected(), c.tier);
        EXPECT_EQ(tiers->getClaimButton()->getEnabled(), c.enabled);
        EXPECT_EQ(panel->getRewards()->getRows()->count(), c.rewards);
        EXPECT_EQ(panel->getRewards()->getList()->getRowNumber(), c.rewardRows);
    }
    tiers->TableListCellWithSelected(nullptr, 1);
    // Row 1 starts at reward index 4, so its slot 1 is index 5, the sixth reward, and its slot 2
    // would be index 6, which the tier does not have.
    TableViewCell* second = panel->getRewards()->getList()->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    auto* row = dynamic_cast<RechargeGiftRewardInfoCell*>(second->getChildByTag(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->getCount(1)->getString()), "x7") << "the sixth reward, second on its row";
    EXPECT_EQ(std::string(row->getName(2)->getString()), "") << "past the tier's rewards";
}

TEST_F(RechargeGiftPanelTest, AClaimSendsTheChosenTierOnceAndStoresItsState) {
    RechargeGiftType* tiers = open(ViewIds::kRechargeGiftRecharge);
    ASSERT_NE(tiers, nullptr);
    tiers->TableListCellWithSelected(nullptr, 1);
    tiers->getReward();
    tiers->getReward(); // one claim at a time
    ASSERT_TRUE(pumpUntil([&] { return !tiers->isRequestPending(); }));
    settle();
    const auto sent = game.messagesOfType(RechargeGiftType::kClaimType);
    ASSERT_EQ(sent.size(), 1u);
    // 500 is the amount in row 1's caption: the claim names its tier by gold, not by row number.
    EXPECT_EQ(sent[0].paraNumber("GoldNum"), 500);
    EXPECT_EQ(sent[0].paraNumber("ActivityId"), 14);
    EXPECT_EQ(statusOf(tiers, 1), 2);
    EXPECT_FALSE(tiers->getClaimButton()->getEnabled());
    // The reply's 50 gold is added once to the starting 1000.
    EXPECT_EQ(player()->getGold(), 1050);
    // Leaving for tier 2 and returning makes the button be worked out again from the stored state,
    // which is now 2 and no longer 1.
    tiers->TableListCellWithSelected(nullptr, 2);
    tiers->TableListCellWithSelected(nullptr, 1);
    EXPECT_FALSE(tiers->getClaimButton()->getEnabled()) << "the stored state shows on coming back";
}

TEST_F(RechargeGiftPanelTest, ARefusedClaimKeepsTheTier) {
    // The refusal covers the claim type alone, so the list still loads and tier 1 can be chosen.
    game.refuse(RechargeGiftType::kClaimType, R"({"-23036001":"not yet"})");
    RechargeGiftType* tiers = open(ViewIds::kRechargeGiftRecharge);
    ASSERT_NE(tiers, nullptr);
    tiers->TableListCellWithSelected(nullptr, 1);
    tiers->getReward();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !tiers->isRequestPending(); }));
    EXPECT_EQ(game.countOf(RechargeGiftType::kClaimType), 1u);
    // State 1 is still claimable, so the button stays on and the player can try again.
    EXPECT_EQ(statusOf(tiers, 1), 1);
    EXPECT_TRUE(tiers->getClaimButton()->getEnabled());
    EXPECT_EQ(player()->getGold(), 1000);
}

TEST_F(RechargeGiftPanelTest, ARefusedOrEmptyListLeavesTheButtonOff) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        if (refused)
            game.refuse(RechargeGiftType::kListType, R"({"-23035001":"closed"})");
        else
            game.accept(RechargeGiftType::kListType, R"({"StartTime":"a","EndTime":"b","Gifts":[]})");
        RechargeGiftType* tiers = open(ViewIds::kRechargeGiftRecharge);
        ASSERT_NE(tiers, nullptr);
        settle();
        EXPECT_EQ(tiers->getList(), nullptr);
        EXPECT_FALSE(tiers->getClaimButton()->getEnabled());
        // Closing the view lets the next pass open a new panel that sends its own list request and
        // meets the other answer.
        panels()->removeAllView();
    }
}

TEST_F(RechargeGiftPanelTest, TheSpendingTiersHaveTheirOwnCaptionsAndSummary) {
    RechargeGiftType* tiers = open(ViewIds::kRechargeGiftSpend);
    ASSERT_NE(tiers, nullptr);
    // Both views use the same message type; the activity id, 15 here and 14 for recharging, is
    // what tells their requests apart.
    EXPECT_EQ(game.messagesOfType(RechargeGiftType::kListType)[0].paraNumber("ActivityId"), 15);
    EXPECT_EQ(std::string(tierRow(tiers, 0)->getCaption()->getString()), panelText("TakesGold", {"100"}));
    EXPECT_EQ(std::string(tiers->getSummary()->getString()),
              panelText("RechargeGiftTop15", {"100", "150", "100"}));
}

TEST_F(RechargeGiftPanelTest, AClaimAnsweredAfterThePanelClosedReachesNobody) {
    RechargeGiftType* tiers = open(ViewIds::kRechargeGiftRecharge);
    ASSERT_NE(tiers, nullptr);
    tiers->TableListCellWithSelected(nullptr, 1);
    // Replies are held before the claim goes out, otherwise the answer could arrive while the
    // panel is still open.
    game.holdReplies(true);
    tiers->getReward();
    settle();
    // From here the test reads the player alone and leaves tiers untouched, since its panel has
    // been closed.
    panels()->close(ViewIds::kRechargeGiftRecharge);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // An applied reward would have made this 1050, as in the accepted claim above.
    EXPECT_EQ(player()->getGold(), 1000);
}

} // namespace
