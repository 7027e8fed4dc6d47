// The login-day rewards over the loopback game peer: the days' states at opening by "RecordNum" and
// "RecordLock", tapping a day, a claim on a middle day and on the last, a refused claim, the reward
// amounts' text, and more days or rewards than fit scrolling.
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/CJsonReader.h"
#include "rewards/LoginReward.h"
#include "rewards/LoginRewardCell_Bottom.h"
#include "rewards/LoginRewardCell_Top.h"
#include "rewards/LoginReward_Bottom.h"
#include "rewards/LoginReward_Top.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

namespace {

// Builds the body of a data reply. Reward r of day d is 100 * d + r gold pieces, so an amount
// tells which day and place it came from: days(2, 1, 0, 2) gives day "1" the amounts 100 and 101
// and day "2" 200 and 201. recordNum goes in without a check against count, which lets a test send
// a current day that lies outside the list.
std::string days(int count, int recordNum, int lock, int rewardsADay = 1) {
    std::string info, seq;
    for (int d = 1; d <= count; ++d) {
        std::string rewards;
        // The comma goes before each entry but the first, here and for the days below; a trailing
        // one would make the reply invalid JSON.
        for (int r = 0; r < rewardsADay; ++r)
            rewards += std::string(r ? "," : "") + R"({"GoodsId":"1","RewardType":"3","GoodsNum":")" +
                       std::to_string(100 * d + r) + "\"}";
        info += std::string(d > 1 ? "," : "") + "\"" + std::to_string(d) + "\":[" + rewards + "]";
        seq += std::string(d > 1 ? "," : "") + "\"" + std::to_string(d) + "\"";
    }
    return R"({"RewardInfo":{)" + info + R"(},"RewardStat":{"RecordSeq":[)" + seq + R"(],"RecordNum":")" +
           std::to_string(recordNum) + R"(","RecordLock":")" + std::to_string(lock) + R"("}})";
}

// Compares the whole text with the toasts running at the time of the call, so it has to be asked
// soon after the answer that should have raised one.
bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

class LoginRewardTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // These sample replies serve the tests that set no reply of their own through game.accept.
        // A failure here is fatal, so the test body does not run without them.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setGold(1000);
    }
    // Opens the panel and waits until its data request has been answered, be it accepted or
    // refused. It returns a value, so it can use EXPECT but not ASSERT; callers therefore have to
    // check the result for null before they use it.
    LoginReward* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kLoginReward));
        auto* panel = dynamic_cast<LoginReward*>(panels()->getPanelById(ViewIds::kLoginReward));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    // Calls the claim handler directly, so the button's enabled state plays no part. A failed
    // ASSERT leaves this helper but not the test that called it, and a refusal ends the wait just
    // as an accepted claim does.
    void claim(LoginReward* panel) {
        panel->callReward();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    }
    // Gives null when the list has no table, when the table has no cell for the index, or when the
    // cell's row is of another type, so a test can assert on the result instead of crashing.
    static LoginRewardCell_Bottom* rewardCell(LoginReward* panel, int index) {
        ZZ_TableView* table = panel->getDayRewardList()->getTable();
        engine::TableViewCell* cell = table ? table->cellAtIndex(static_cast<unsigned int>(index)) : nullptr;
        return cell ? dynamic_cast<LoginRewardCell_Bottom*>(cell->getChildByTag(kCellRowTag)) : nullptr;
    }
};

// From 10000 on the amount is divided by ten thousand. 15000 keeps its half as 1.5, but from
// 100000 on the fraction is left out: 123456 reads 12, not 12.3.
TEST(LoginRewardRules, AmountsFromTenThousandOnAreWrittenInTenThousands) {
    const struct {
        int amount;
        std::string text;
    } cases[] = {
        {9999, "x9999"},  {10000, "x1+"},   {15000, "x1.5+"}, {100000, "x10+"},
        {100001, "x10+"}, {123456, "x12+"}, {0, "x0"},
    };
    for (const auto& c : cases) {
        std::string expected = c.text;
        // A "+" at the end of a case stands for the unit word, which comes from the panel texts,
        // so the table holds good whatever that word is.
        if (expected.back() == '+')
            expected = expected.substr(0, expected.size() - 1) + panelText("TenThousand");
        EXPECT_EQ(LoginRewardCell_Bottom::amountText(c.amount), expected) << c.amount;
    }
}

// "RecordNum" counts days from 1 while rows count from 0. Day 2 still to take puts frame and
// enlargement on row 1 with one row claimed; once taken, all of these move one on and the button
// goes off. The taken last day has no row to move to, so its marks become -1 while the reward list
// stays on row 4.
TEST_F(LoginRewardTest, TheOpeningStatesFollowTheCurrentDayAndItsLock) {
    const struct {
        const char* name;
        int count, num, lock;
        // framed and enlarged are row indexes with -1 for none, claimed is a number of rows
        // counted from the top, and shownDay is the index of the day whose rewards are listed.
        int framed, enlarged, claimed, shownDay;
        bool button;
    } cases[] = {
        {"middle day, to take", 5, 2, 0, 1, 1, 1, 1, true}, {"middle day, taken", 5, 2, 1, 2, 2, 2, 2, false},
        {"last day, to take", 5, 5, 0, 4, 4, 4, 4, true},   {"last day, taken", 5, 5, 1, -1, -1, 5, 4, false},
        {"first day, to take", 3, 1, 0, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply has to be in place before open(), which does not return until the panel's
        // request is answered.
        game.accept(LoginReward::kDataRequest, days(c.count, c.num, c.lock));
        LoginReward* panel = open();
        ASSERT_NE(panel, nullptr);
        LoginReward_Top* list = panel->getDayList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getFramedRow(), c.framed);
        EXPECT_EQ(list->getEnlargedRow(), c.enlarged);
        EXPECT_EQ(list->getClaimedRows(), c.claimed);
        EXPECT_EQ(panel->getDayRewardList()->getDayIndex(), c.shownDay);
        EXPECT_EQ(panel->getRewardButton()->getEnabled(), c.button);
        // The cells in view show the same.
        for (int row = 0; row < std::min(c.count, 3); ++row) {
            // At most the first three rows are asked for a cell. With the last day current, the
            // framed row 4 is not among them, so here the three cells must all show claimed and
            // unframed.
            LoginRewardCell_Top* cell = list->cellOf(row);
            ASSERT_NE(cell, nullptr) << row;
            EXPECT_EQ(cell->isFramed(), row == c.framed) << row;
            EXPECT_EQ(cell->isEnlarged(), row == c.enlarged) << row;
            EXPECT_EQ(cell->isClaimedShown(), row < c.claimed) << row;
            EXPECT_EQ(cell->getDayNum(), row + 1) << row;
        }
        panels()->close(ViewIds::kLoginReward);
    }
}

// The handler is called with a row and no table, in place of a real touch. A tap moves the
// enlargement and the listed rewards but leaves the frame on the current day, so the two rows can
// differ.
TEST_F(LoginRewardTest, TappingADayShowsItsRewardsAndOnlyTheUnclaimedCurrentDayCanBeClaimed) {
    LoginReward* panel = open();
    ASSERT_NE(panel, nullptr);
    LoginReward_Top* list = panel->getDayList();
    // The sample: day 2 of 5 is current and still to take.
    list->TableListCellWithSelected(nullptr, 3);
    EXPECT_EQ(list->getEnlargedRow(), 3);
    EXPECT_EQ(list->getFramedRow(), 1);
    EXPECT_EQ(panel->getDayRewardList()->getDayIndex(), 3);
    EXPECT_FALSE(panel->getRewardButton()->getEnabled());
    // Back on the current day the button must come on again: its state follows the tapped row and
    // is not lost by looking at another day.
    list->TableListCellWithSelected(nullptr, 1);
    EXPECT_TRUE(panel->getRewardButton()->getEnabled());
    LoginRewardCell_Bottom* first = rewardCell(panel, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNumLabel()->getString(), "x1.5" + panelText("TenThousand"));
    EXPECT_EQ(first->getGoodsId(), 3);
    panels()->close(ViewIds::kLoginReward);
}

// The panel opens on row 1 as the current day. An accepted claim pays 100 gold on top of the 1000
// from SetUp and moves the current row to 2, so rows 0 and 1 count as claimed.
TEST_F(LoginRewardTest, AClaimTakesTheRewardMovesTheCurrentDayOnAndLocksTheButton) {
    LoginReward* panel = open();
    ASSERT_NE(panel, nullptr);
    claim(panel);
    EXPECT_EQ(game.countOf(LoginReward::kClaimRequest), 1u);
    EXPECT_EQ(player()->getGold(), 1100);
    // The claim also updates the lock in the panel's own day data. The current row is now the next
    // day, so without the lock that day would look ready to take.
    EXPECT_EQ(std::string(panel->getRewardStat()->valueForKey("RecordLock")->getCString()), "1");
    LoginReward_Top* list = panel->getDayList();
    EXPECT_EQ(list->getCurDayIndex(), 2);
    EXPECT_EQ(list->getFramedRow(), 2);
    EXPECT_EQ(list->getClaimedRows(), 2);
    EXPECT_EQ(panel->getDayRewardList()->getDayIndex(), 2);
    EXPECT_FALSE(panel->getRewardButton()->getEnabled());
    // The next day cannot be claimed before the server says it is the current day.
    list->TableListCellWithSelected(nullptr, 2);
    EXPECT_FALSE(panel->getRewardButton()->getEnabled());
    panels()->close(ViewIds::kLoginReward);
}

// Row 4 is current at opening and there is no row 5. The claim must end in the same state as
// opening with the last day already taken.
TEST_F(LoginRewardTest, AClaimOnTheLastDayLeavesItClaimedWithNothingFramed) {
    game.accept(LoginReward::kDataRequest, days(5, 5, 0));
    LoginReward* panel = open();
    ASSERT_NE(panel, nullptr);
    claim(panel);
    LoginReward_Top* list = panel->getDayList();
    EXPECT_EQ(list->getFramedRow(), -1);
    EXPECT_EQ(list->getEnlargedRow(), -1);
    EXPECT_EQ(list->getClaimedRows(), 5);
    EXPECT_EQ(panel->getDayRewardList()->getDayIndex(), 4);
    panels()->close(ViewIds::kLoginReward);
}

// Turning a day number into a row subtracts one and a claim adds one, so the ends of int are where
// either step could overflow, which is undefined for signed values. The largest number gives row
// 2147483646, far past the five rows, hence no frame.
TEST_F(LoginRewardTest, ADayCountAtTheEndsOfIntOpensAndClaimsWithoutWrapping) {
    const struct {
        const char* name;
        // The smallest int is written as a subtraction because 2147483648 does not fit an int
        // before the minus is applied.
        int num;
        int claimedAtOpening, dayAfterClaims, claimedAfterClaims, framedAfterClaims;
    } cases[] = {
        // Every day behind; a claim has no next day to move to.
        {"largest", 2147483647, 2147483646, 2147483646, 2147483646, -1},
        // No day yet, as "0": the two claims move on to the second day.
        {"smallest", -2147483647 - 1, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.accept(LoginReward::kDataRequest, days(5, c.num, 0));
        LoginReward* panel = open();
        ASSERT_NE(panel, nullptr);
        LoginReward_Top* list = panel->getDayList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getClaimedRows(), c.claimedAtOpening);
        claim(panel);
        // Runs the list's step for an accepted claim once more without a request. From "0" the row
        // goes from -1 to 0 with the first claim and to 1 with this one.
        list->callFuncGetReward(); // a second claim's answer
        EXPECT_EQ(list->getCurDayIndex(), c.dayAfterClaims);
        EXPECT_EQ(list->getClaimedRows(), c.claimedAfterClaims);
        EXPECT_EQ(list->getFramedRow(), c.framedAfterClaims);
        panels()->close(ViewIds::kLoginReward);
    }
}

// The refusal still ends the pending request, so claim() returns. The button stays on and lock,
// current row and gold keep their values, which leaves the player free to try again.
TEST_F(LoginRewardTest, ARefusedClaimChangesNothing) {
    game.refuse(LoginReward::kClaimRequest, R"({"-23015001":"already taken"})");
    LoginReward* panel = open();
    ASSERT_NE(panel, nullptr);
    claim(panel);
    EXPECT_TRUE(toastShown("already taken"));
    EXPECT_TRUE(panel->getRewardButton()->getEnabled());
    EXPECT_EQ(panel->getDayList()->getCurDayIndex(), 1);
    EXPECT_EQ(std::string(panel->getRewardStat()->valueForKey("RecordLock")->getCString()), "0");
    EXPECT_EQ(player()->getGold(), 1000);
    panels()->close(ViewIds::kLoginReward);
}

// The panel itself opens even so, but the getters for its button and day list give null, so code
// that uses them must allow for a panel without data.
TEST_F(LoginRewardTest, ARefusedDataLeavesTheEmptyLayout) {
    game.refuse(LoginReward::kDataRequest, R"({"-23014001":"closed"})");
    LoginReward* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRewardButton(), nullptr);
    EXPECT_EQ(panel->getDayList(), nullptr);
    panels()->close(ViewIds::kLoginReward);
}

// Hands a claim's answer straight to the handler while there is no day data. The reply is a full,
// accepted one with a gain of 100, so gold left at 1000 shows that the handler stops before
// paying.
TEST_F(LoginRewardTest, AClaimAnsweredBeforeTheDaysChangesNothing) {
    game.refuse(LoginReward::kDataRequest, R"({"-23014001":"closed"})");
    LoginReward* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObject(
        R"({"flag":1,"body":{"Result":[{"GoodsId":"1","RewardType":"3","GoodsNum":"100","Gain":["100"],"Mailed":"0"}]}})"));
    panel->getReward(reply.get());
    EXPECT_EQ(panel->getRewardStat(), nullptr);
    EXPECT_EQ(player()->getGold(), 1000);
    panels()->close(ViewIds::kLoginReward);
}

// Three days and four rewards fit, seven days and five rewards do not. The row number is the full
// count of rewards, including those that have to be scrolled to.
TEST_F(LoginRewardTest, MoreDaysOrRewardsThanFitScroll) {
    const struct {
        int count, rewards;
        bool daysScroll, rewardsScroll;
    } cases[] = {{3, 4, false, false}, {7, 5, true, true}};
    for (const auto& c : cases) {
        game.accept(LoginReward::kDataRequest, days(c.count, 1, 0, c.rewards));
        LoginReward* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getDayList()->getTable()->getIsScroll(), c.daysScroll) << c.count;
        EXPECT_EQ(panel->getDayRewardList()->getTable()->getIsScroll(), c.rewardsScroll) << c.count;
        EXPECT_EQ(panel->getDayRewardList()->getTable()->getRowNumber(), c.rewards);
        panels()->close(ViewIds::kLoginReward);
    }
}

} // namespace
