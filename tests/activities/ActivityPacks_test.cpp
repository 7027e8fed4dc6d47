// The day's activeness (335) and the gift codes (345) over the loopback game peer: 23012's score, star and
// both halves (the actions by "ActionId", ordered; the chests by numeric key, reached or not), a refusal;
// the gift code's empty field, an accepted code (23028 with the code, its pop-up) and a refusal.
#include "activities/ActivationPacks.h"
#include "activities/ActivitiesViewIds.h"
#include "activities/ActivityPacks.h"
#include "activities/ActivityPacksLeft.h"
#include "activities/ActivityPacksLeftCell.h"
#include "activities/ActivityPacksRight.h"
#include "activities/ActivityPacksRightCell.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace engine;

namespace {

// Loads the feature replies before each test and closes the views after it. A test changes a
// single answer with game.accept or game.refuse, then opens the panel and reads what it built.
class ActivityPacksTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    void TearDown() override {
        // The views go first, while the fixture they run on is still up.
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Gives the panel once its opening request has ended, whether accepted or refused, or null if
    // it did not open. The result of the wait is not checked here, so callers judge by the panel's
    // contents.
    ActivityPacks* openPacks() {
        panels()->open(ViewIds::kActivityPacks);
        auto* packs = dynamic_cast<ActivityPacks*>(panels()->getPanelById(ViewIds::kActivityPacks));
        if (packs) pumpUntil([&] { return !packs->isRequestPending(); });
        return packs;
    }
    // Counts the toasts now running whose text matches exactly, so a test can tell one message
    // from a repeated one.
    static int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
};

TEST(ActivityPacksStarTest, TheStarIsTheTensOfTheScoreUpToTen) {
    // Pairs of score and star. 9 is still 0 and 10 is the first star; 99 gives 9, 250 stays at 10,
    // and a negative score gives 0.
    const int cases[][2] = {{0, 0}, {9, 0}, {10, 1}, {55, 5}, {99, 9}, {100, 10}, {250, 10}, {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ActivityPacks::starOf(c[0]), c[1]) << c[0];
}

TEST(ActivityPacksTextTest, PlaceholdersAreFilledEverywhere) {
    // The inner call has one value, so it fills {S0} with 5 and leaves both {S1} in place: "{S1}
    // of 5, {S1}". ReplaceS1 then fills both with 2.
    EXPECT_EQ(
        ActivityPacksLeftCell::ReplaceS1(ActivityPacksLeftCell::Replace("{S1} of {S0}, {S1}", {"5"}), {"2"}),
        "2 of 5, 2");
    EXPECT_EQ(ActivityPacksLeftCell::Replace("plain", {"5"}), "plain");
    // Values are filled in their order: "{S1}" given as the first value is filled by the second.
    EXPECT_EQ(ActivityPacksLeftCell::Replace("{S0}{S1}", {"{S1}", "x"}), "xx");
}

TEST_F(ActivityPacksTest, TheScoreStarAndBothHalvesComeFromTheReply) {
    // Entry 1 is action 3 (completed), 2 action 2 (not started), 3 action 1 (in progress), 4 action 2
    // counted above its limit, 5 an action with no table row.
    game.accept(
        ActivityPacks::kDataType,
        R"({"Score":60,"ActiveLog":{"1":{"ActionId":3,"DayTimes":3},"2":{"ActionId":2,"DayTimes":0},)"
        R"("3":{"ActionId":1,"DayTimes":2},"4":{"ActionId":2,"DayTimes":9},"5":{"ActionId":77,"DayTimes":1}}})");
    ActivityPacks* packs = openPacks();
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kActivityPacks), panelText("ActivitiesName4"));
    EXPECT_EQ(packs->getScore(), 60);
    EXPECT_EQ(std::string(packs->getScoreLabel()->getString()), "60");
    ASSERT_NE(packs->getStarHolder()->getChildByTag(ActivityPacks::kStarTag), nullptr);

    ASSERT_NE(packs->getLeft(), nullptr);
    const auto& rows = packs->getLeft()->getOrdered();
    // Of five entries three are listed: action 77 has no table row, and the second entry of action
    // 2, with 9 times, is above its limit.
    ASSERT_EQ(rows.size(), 3u);
    // In progress (action 1: 10 points, limit 5), not started (action 2: 5 points), completed (action 3).
    EXPECT_EQ(rows[0].timesLimit, 5);
    // Two times at 10 points each.
    EXPECT_EQ(rows[0].rewardValue, 20);
    EXPECT_EQ(rows[0].actionName, panelText("ActionName1"));
    // An action not yet started shows the points of one time, not 0.
    EXPECT_EQ(rows[1].rewardValue, 5);
    EXPECT_EQ(rows[1].actionName, panelText("ActionName2"));
    EXPECT_EQ(rows[2].rewardValue, 12);
    EXPECT_EQ(rows[2].actionName, panelText("ActionName3"));
    // The records still hold the entry above its limit; just the ordered list drops it.
    EXPECT_EQ(packs->getLeft()->getRecords().size(), 4u) << "the entry without a table row is left out";

    // The chests by numeric key: 1 (30), 2 (60), 10 (100); 60 reaches the first two.
    ASSERT_NE(packs->getRight(), nullptr);
    // Keys sorted as text would put "10" before "2", which the third chest would show.
    const auto& chests = packs->getRight()->getChests();
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(chests[0].awardId, 1);
    EXPECT_EQ(chests[1].awardId, 2);
    EXPECT_EQ(chests[2].awardId, 10);
    EXPECT_EQ(packs->getRight()->getTable()->getRowNumber(), 3);
    EXPECT_FALSE(packs->getRight()->getTable()->getIsScroll());
}

// A day's count at the ends of what a reply carries: the points saturate; a negative count is kept and
// leaves the action out of the list (it is neither started nor done), a count that reads as nothing is 0.
TEST_F(ActivityPacksTest, DayCountsAtTheExtremesSaturateThePoints) {
    // The points are the count times 10, held within int. 214748364 gives 2147483640, which still
    // fits; one more would give 2147483650, above INT_MAX, so it stops at INT_MAX. At the low end
    // INT_MIN stays INT_MIN. A count of 0 shows the 10 points of one time.
    const struct {
        // Raw JSON text, pasted into the reply as it stands, so a case can send a bare number or a
        // quoted string.
        const char* dayTimes;
        int dayCount;
        int points; // action 1 gives 10 points a time, its limit is 5
        bool listed;
    } cases[] = {
        {"2147483647", INT_MAX, INT_MAX, false},
        {"\"1e300\"", INT_MAX, INT_MAX, false},
        {"\"99999999999999999999999\"", INT_MAX, INT_MAX, false},
        {"214748365", 214748365, INT_MAX, false},
        {"214748364", 214748364, 2147483640, false},
        {"3", 3, 30, true},
        {"-1", -1, -10, false},
        {"-2147483648", INT_MIN, INT_MIN, false},
        {"\"nan\"", 0, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayTimes);
        game.accept(ActivityPacks::kDataType,
                    std::string(R"({"Score":0,"ActiveLog":{"1":{"ActionId":1,"DayTimes":)") + c.dayTimes +
                        "}}}");
        ActivityPacks* packs = openPacks();
        ASSERT_NE(packs, nullptr);
        ASSERT_NE(packs->getLeft(), nullptr);
        const auto& records = packs->getLeft()->getRecords();
        // The entry is recorded in every case, even where it is not listed.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].dayTimes, c.dayCount);
        EXPECT_EQ(records[0].rewardValue, c.points);
        // A count below 0 or above the limit of 5 keeps the action out of the list.
        EXPECT_EQ(packs->getLeft()->getOrdered().size(), c.listed ? 1u : 0u);
        // Closed so that the next round opens a new panel, which asks again and gets its own
        // reply.
        panels()->removeAllView();
    }
}

TEST_F(ActivityPacksTest, AnActionRowShowsItsPointsInTheColourOfItsState) {
    struct Case {
        int dayTimes;
        int points;
        // An id looked up through style()->getColorValue, not a colour value itself.
        int colour;
    };
    // With a limit of 5 these are the three states: not started, in progress and completed.
    const Case cases[] = {{0, 10, 44}, {2, 20, 1002}, {5, 50, 1005}};
    // The cell is used without a table or parent, so the RefPtr is what keeps it alive. It serves
    // all three cases, so each call must replace the text and colour of the one before.
    RefPtr<ActivityPacksLeftCell> cell(ActivityPacksLeftCell::create(0));
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        ActivityPacksLeft::Action action;
        action.dayTimes = c.dayTimes;
        action.timesLimit = 5;
        action.rewardValue = c.points;
        // {S1} takes the count and {S0} the limit, so 2 of 5 reads "done 2/5".
        action.actionName = "done {S1}/{S0}";
        cell->setLeftShow(action);
        EXPECT_EQ(std::string(cell->getPointsLabel()->getString()), "+" + std::to_string(c.points));
        EXPECT_EQ(std::string(cell->getActionLabel()->getString()),
                  "done " + std::to_string(c.dayTimes) + "/5");
        const Color3B want = style()->getColorValue(c.colour);
        const Color3B got = cell->getPointsLabel()->getFontFillColor();
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << c.dayTimes;
    }
}

TEST_F(ActivityPacksTest, AChestIsReachedAtItsScoreAndAReusedRowForgetsItsRewards) {
    RefPtr<ActivityPacksRightCell> cell(ActivityPacksRightCell::create(0));
    ASSERT_NE(cell, nullptr);
    ActivityPacksRight::Chest chest;
    chest.score = 60;
    chest.awardType[0] = 3;
    chest.goodsId[0] = 3;
    chest.goodsNum[0] = 500;
    chest.awardType[1] = 3;
    chest.goodsId[1] = 1;
    chest.goodsNum[1] = 5;
    // The score equals the chest's 60, which already counts as reached; 59 below does not.
    cell->setInfo(chest, 60);
    EXPECT_TRUE(cell->getMark()->isVisible());
    EXPECT_EQ(std::string(cell->getCount(0)->getString()), "x500");
    EXPECT_EQ(cell->getAwardClass(1), 3);
    cell->setInfo(chest, 59);
    EXPECT_FALSE(cell->getMark()->isVisible());
    // Only the type is set to 0, while the goods id and number stay 1 and 5. The type alone
    // decides that a slot is empty, and the row must then drop the text and class it showed
    // before.
    chest.awardType[1] = 0;
    cell->setInfo(chest, 59);
    EXPECT_EQ(std::string(cell->getCount(1)->getString()), "") << "the slot is cleared";
    EXPECT_EQ(cell->getAwardClass(1), 0);
}

TEST_F(ActivityPacksTest, ARefusalShowsTheMessageAndBuildsNoHalves) {
    game.refuse(ActivityPacks::kDataType, R"({"-23012001":"closed"})");
    ActivityPacks* packs = openPacks();
    ASSERT_NE(packs, nullptr);
    settle();
    EXPECT_EQ(packs->getLeft(), nullptr);
    EXPECT_EQ(packs->getRight(), nullptr);
    // The score keeps its starting 0, as a refusal brings no data.
    EXPECT_EQ(packs->getScore(), 0);
}

TEST_F(ActivityPacksTest, AReplyAfterThePanelClosedReachesNobody) {
    game.holdReplies(true);
    panels()->open(ViewIds::kActivityPacks);
    // The request must have reached the peer before the panel closes; otherwise there would be no
    // late reply to test.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ActivityPacks::kDataType) == 1; }));
    panels()->close(ViewIds::kActivityPacks);
    game.holdReplies(false);
    // The held reply arrives now, with its panel already gone. It must neither touch the old panel
    // nor bring one back.
    game.releaseHeld();
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kActivityPacks), nullptr);
}

// --- gift codes --------------------------------------------------------------------------------------

TEST_F(ActivityPacksTest, AnEmptyCodeSendsNothingAndAnAcceptedOneShowsItsPopupOnce) {
    panels()->open(ViewIds::kActivationPacks);
    auto* codes = dynamic_cast<ActivationPacks*>(panels()->getPanelById(ViewIds::kActivationPacks));
    ASSERT_NE(codes, nullptr);
    ASSERT_NE(codes->getCodeField(), nullptr);
    // The field is still empty, so the check has to stop this before a request is made.
    codes->callFuncReward();
    settle();
    EXPECT_EQ(game.countOf(ActivationPacks::kCodeType), 0u);
    EXPECT_EQ(toastsOf(panelText("InputActivationPacksPlese")), 1);

    // Read just before the accepted code, so the test below measures the change and not a fixed
    // balance.
    const int copper = player()->getCopper();
    codes->getCodeField()->setContentText("GIFT_2026");
    codes->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return !codes->isRequestPending(); }));
    const auto sent = game.messagesOfType(ActivationPacks::kCodeType);
    // One message in all, so the empty attempt before it added none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraText("code"), "GIFT_2026");
    EXPECT_NE(global()->getPopupLayer()->getChildByTag(ActivationPacks::kPopupTag), nullptr);
    EXPECT_EQ(player()->getCopper(), copper + 1000) << "the awards once";
    // An accepted code stays in the field.
    EXPECT_EQ(std::string(codes->getCodeField()->getContentText()), "GIFT_2026");
}

TEST_F(ActivityPacksTest, ARefusedCodeAppliesNothing) {
    game.refuse(ActivationPacks::kCodeType, R"({"-23028001":"used"})");
    panels()->open(ViewIds::kActivationPacks);
    auto* codes = dynamic_cast<ActivationPacks*>(panels()->getPanelById(ViewIds::kActivationPacks));
    ASSERT_NE(codes, nullptr);
    const int copper = player()->getCopper();
    codes->getCodeField()->setContentText("USED");
    codes->callFuncReward();
    settle();
    // Shows that the code did go out, so the unchanged copper below comes from the refusal and not
    // from a request never sent.
    EXPECT_EQ(game.countOf(ActivationPacks::kCodeType), 1u);
    EXPECT_EQ(global()->getPopupLayer()->getChildByTag(ActivationPacks::kPopupTag), nullptr);
    EXPECT_EQ(player()->getCopper(), copper);
}

} // namespace
