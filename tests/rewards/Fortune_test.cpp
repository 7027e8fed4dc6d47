// The fortune prayer over the loopback game peer: the panel data, the gold and count tests before a
// prayer, one prayer at a time, the star's laps ending on the server's cell from any start (the lap times
// once the answer is in), the gold changed only by the reply, and a refusal, an index outside the eight
// cells or a late reply ending the run.
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "net/base/CJsonReader.h"
#include "rewards/Fortune.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the Fortune panel against a scripted game peer, from the data request that fills it to
// the star's stop. open() waits for the data reply, so a test that wants its own data reply sets
// it beforehand. A press through callFuncBtn sends the prayer, the reply sets the target and the
// gold, and runOut steps game time until the star stops. The server counts cells from 1 and the
// panel from 0, so index 5 is position 4. Gold is kept in the shared player, so tests that loop
// over cases set it again for each one.
std::string shown(engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}

bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// The numbers travel as JSON strings: pray(2, 5) gives {"RestTimes":"2","Index":"5"}.
std::string pray(int rest, int index) {
    return R"({"RestTimes":")" + std::to_string(rest) + R"(","Index":")" + std::to_string(index) + R"("})";
}

// Cell n is worth 10 * n, so the gold won tells which cell was paid.
std::string data(int rest, int cost) {
    std::string cells;
    for (int n = 1; n <= 8; ++n)
        cells += std::string(n > 1 ? "," : "") + "\"" + std::to_string(n) + R"(":{"GoodsNum":")" +
                 std::to_string(n * 10) + "\"}";
    return R"({"RestTimes":")" + std::to_string(rest) + R"(","Cost":")" + std::to_string(cost) +
           R"(","GoodLuckCfg":{)" + cells + "}}";
}

class FortuneTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        gold(1000);
    }
    static void gold(int amount) { player()->setGold(amount); }
    static int gold() { return player()->getGold(); }
    // Returns null when the panel is not there, so callers assert on the result first. The wait
    // ends on a refused data request too, as a refusal also finishes the request.
    Fortune* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kFortune));
        auto* panel = dynamic_cast<Fortune*>(panels()->getPanelById(ViewIds::kFortune));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    // The lit cell and the game time of each change, frame by frame (0.01 s), until the run ends.
    struct Lit {
        int cell;
        double at;
    };
    // Neighbouring frames with the same cell are merged, so each entry is a change of light.
    // maxLaps may be null; otherwise it is only ever raised, to the highest count seen in a frame.
    std::vector<Lit> runOut(Fortune* panel, int* maxLaps) {
        std::vector<Lit> lit;
        double t = 0;
        // 3000 frames of 0.01 s cap the run at 30 s of game time. A star that never stops
        // therefore leaves isRunning() true for the caller to check instead of hanging the test.
        for (int f = 0; f < 3000 && panel->isRunning(); ++f) {
            stepSeconds(0.01, 0.01f);
            t += 0.01;
            if (maxLaps && panel->getLapCount() > *maxLaps) *maxLaps = panel->getLapCount();
            if (panel->getLitCell() >= 0 && (lit.empty() || lit.back().cell != panel->getLitCell()))
                lit.push_back({panel->getLitCell(), t});
        }
        return lit;
    }
};

TEST_F(FortuneTest, ThePanelDataFillsTheCellsAndFreesTheButton) {
    Fortune* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getPrayButton()->getEnabled());
    EXPECT_EQ(panel->getRestTimes(), 3);
    EXPECT_TRUE(panel->getButtonEffect()->isVisible());
    for (int i = 0; i < Fortune::kCells; ++i)
        EXPECT_EQ(shown(panel->getAmountLabel(i)), "x" + std::to_string(10 * (i + 1))) << i;
    // The expected cost goes through the same discount as the panel's, so the test holds whatever
    // discount applies.
    const int cost = static_cast<int>(global()->getGoldDiscount(20));
    EXPECT_EQ(panel->getCost(), cost);
    EXPECT_EQ(shown(panel->getDescLabel()), panelText("CliffordDesc", {std::to_string(cost), "10"}));
    panels()->close(ViewIds::kFortune);
}

TEST_F(FortuneTest, ARefusedPanelDataLeavesThePrayButtonOff) {
    game.refuse(Fortune::kDataRequest, R"({"-23037001":"not today"})");
    Fortune* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getPrayButton()->getEnabled());
    EXPECT_FALSE(panel->getButtonEffect()->isVisible());
    EXPECT_TRUE(toastShown("not today"));
    panels()->close(ViewIds::kFortune);
}

TEST_F(FortuneTest, TheGoldIsTestedBeforeTheCountAndNeitherShortageSendsAnything) {
    // The first case is short of both gold and prayers; its gold toast is what proves the order of
    // the two tests.
    const struct {
        int gold, rest;
        const char* toast;
    } cases[] = {{5, 0, "noenoughgold"}, {5, 3, "noenoughgold"}, {1000, 0, "noTimes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        game.accept(Fortune::kDataRequest, data(c.rest, 20));
        gold(c.gold);
        Fortune* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->callFuncBtn();
        settle();
        EXPECT_EQ(game.countOf(Fortune::kPrayRequest), 0u);
        EXPECT_TRUE(toastShown(panelText(c.toast)));
        EXPECT_FALSE(panel->isRunning());
        EXPECT_EQ(gold(), c.gold);
        panels()->close(ViewIds::kFortune);
        // Gives the toast time to go. The first two cases expect the same text, so one left over
        // could satisfy the second.
        stepSeconds(3);
    }
}

TEST_F(FortuneTest, TheStarStopsOnTheServersCellAfterThreeCountedLapsFromAnyStart) {
    // The pairs cover a target ahead of the start (0 to position 4), behind it (5 to position 3),
    // a start on the last cell, and targets on the first and last cells.
    const struct { int start, index; } cases[] = {{0, 5}, {7, 5}, {3, 1}, {7, 1}, {0, 8}, {5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " index " << c.index);
        game.accept(Fortune::kPrayRequest, pray(2, c.index));
        gold(1000);
        Fortune* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->setStarPos(c.start);
        const int cost = panel->getCost();
        panel->callFuncBtn();
        EXPECT_TRUE(panel->isRunning());
        EXPECT_EQ(gold(), 1000); // nothing is taken at the press
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        // The gold is settled when the reply comes, while the star still runs: index 5 leaves 1050
        // minus the cost.
        EXPECT_EQ(gold(), 1000 - cost + 10 * c.index);
        EXPECT_EQ(panel->getTargetPos(), c.index - 1);
        EXPECT_FALSE(panel->getPrayButton()->getEnabled());
        int maxLaps = 0;
        const std::vector<Lit> lit = runOut(panel, &maxLaps);
        ASSERT_FALSE(panel->isRunning());
        EXPECT_EQ(maxLaps, 3);
        EXPECT_EQ(panel->getStarPos(), c.index - 1);
        // Besides proving that the star really went round, this keeps the size() - 3 lookup below
        // in range.
        ASSERT_GE(lit.size(), 9u);
        EXPECT_EQ(lit.back().cell, c.index - 1);
        // The last lap runs at 0.3 s a cell.
        const double last = lit[lit.size() - 2].at - lit[lit.size() - 3].at;
        // Changes are seen only at 0.01 s frames, so a measured gap can be off by a frame at
        // either end; the tolerance leaves room for that.
        EXPECT_NEAR(last, 0.3, 0.025);
        EXPECT_TRUE(panel->getPrayButton()->getEnabled());
        EXPECT_TRUE(panel->getCellLight(c.index - 1)->isVisible());
        EXPECT_TRUE(toastShown(panelText("CongratulationsgetGold", {std::to_string(10 * c.index)})));
        // The player's own count follows the RestTimes of 2 in the reply.
        EXPECT_EQ(player()->getFuliHongYun(), 2);
        panels()->close(ViewIds::kFortune);
        stepSeconds(3);
    }
}

TEST_F(FortuneTest, WhileTheAnswerIsOutTheStarCirclesAtATenthAndCountsNoLap) {
    Fortune* panel = open();
    ASSERT_NE(panel, nullptr);
    game.holdReplies(true);
    // Starting on the last cell makes the wrap to cell 0 the first change, which the checks on
    // cells[0] and cells[8] rely on.
    panel->setStarPos(7);
    panel->callFuncBtn();
    settle();
    // A second press while the first is under way sends nothing.
    panel->callFuncBtn();
    settle();
    EXPECT_EQ(game.countOf(Fortune::kPrayRequest), 1u);
    std::vector<int> cells;
    for (int f = 0; f < 200; ++f) {
        stepSeconds(0.01, 0.01f);
        if (cells.empty() || cells.back() != panel->getLitCell()) cells.push_back(panel->getLitCell());
    }
    EXPECT_EQ(panel->getLapCount(), 0);
    // Two seconds at 0.1 s a cell from cell 8: the wrap at once, then round and round.
    ASSERT_GE(cells.size(), 18u);
    EXPECT_EQ(cells[0], 0);
    EXPECT_EQ(cells[1], 1);
    EXPECT_EQ(cells[8], 0);
    game.holdReplies(false);
    game.releaseHeld();
    // The target stays negative until a reply names a cell, so this waits for the answer itself.
    ASSERT_TRUE(pumpUntil([&] { return panel->getTargetPos() >= 0; }));
    runOut(panel, nullptr);
    // No prayer reply is set in this test, so position 4, the server's cell 5, comes from the
    // replies loaded in SetUp.
    EXPECT_EQ(panel->getStarPos(), 4);
    panels()->close(ViewIds::kFortune);
}

// The panel's own handlers on replies at the ends of int: the gold after a prayer saturates.
TEST_F(FortuneTest, APrayersGoldAtTheEndsOfIntSaturatesInsteadOfWrapping) {
    // In the second case 2147483000 + 1000 is 353 above INT_MAX. In the third 0 - 2147483647 -
    // 2147483648 is -4294967295, which 32-bit wrapping would turn into 1, a believable amount,
    // instead of INT_MIN.
    const struct {
        const char* name;
        int gold;
        const char* cost;
        const char* amount;
        int after;
    } cases[] = {
        {"a cell worth INT_MAX", 1000, "0", "2147483647", INT_MAX},
        {"gold near the top", 2147483000, "0", "1000", INT_MAX},
        {"a cost of INT_MAX and a cell of INT_MIN", 0, "2147483647", "-2147483648", INT_MIN},
    };
    Fortune* panel = open();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string cells;
        for (int n = 1; n <= Fortune::kCells; ++n)
            cells += std::string(n > 1 ? "," : "") + "\"" + std::to_string(n) + R"(":{"GoodsNum":")" +
                     c.amount + "\"}";
        const std::string data = std::string(R"({"flag":1,"body":{"RestTimes":"3","Cost":")") + c.cost +
                                 R"(","GoodLuckCfg":{)" + cells + "}}}";
        engine::RefPtr<engine::Object> dataReply(CJsonReader::CJsonToObject(data.c_str(), data.size()));
        const std::string prayed = R"({"flag":1,"body":{"RestTimes":"2","Index":"1"}})";
        engine::RefPtr<engine::Object> prayReply(CJsonReader::CJsonToObject(prayed.c_str(), prayed.size()));
        ASSERT_TRUE(dataReply && prayReply);
        gold(c.gold);
        // The handlers are called directly, with no request sent. The data must go first, since
        // the prayer's reply carries only an index and the cost and amounts come from here.
        panel->getPanelData(dataReply.get());
        ASSERT_EQ(panel->getAmounts().size(), static_cast<std::size_t>(Fortune::kCells));
        // Index 1 picks the first cell, hence target 0 below; every cell holds the same amount
        // anyway.
        panel->getRewardData(prayReply.get());
        EXPECT_EQ(panel->getTargetPos(), 0);
        EXPECT_EQ(gold(), c.after);
    }
    panels()->close(ViewIds::kFortune);
}

TEST_F(FortuneTest, ARefusalOrACellOutsideTheEightEndsTheRunAndKeepsTheGold) {
    // The index of the refused case is not used.
    const struct {
        const char* name;
        bool refuse;
        int index;
    } cases[] = {{"refused", true, 0}, {"index 0", false, 0}, {"index 9", false, 9}, {"index -3", false, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refuse)
            game.refuse(Fortune::kPrayRequest, R"({"-23038001":"busy"})");
        else
            game.accept(Fortune::kPrayRequest, pray(2, c.index));
        gold(1000);
        Fortune* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->setStarPos(2);
        panel->callFuncBtn();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        // Half of the 0.1 s a cell takes, enough for the panel to act on the answer with the star
        // still expected on its starting cell 2.
        stepSeconds(0.05, 0.01f);
        EXPECT_FALSE(panel->isRunning());
        EXPECT_EQ(panel->getTargetPos(), -1);
        EXPECT_TRUE(panel->getPrayButton()->getEnabled());
        EXPECT_EQ(gold(), 1000);
        // The replies with a bad index say 2 prayers are left, but the count stays at 3: nothing
        // of such a reply is taken over.
        EXPECT_EQ(panel->getRestTimes(), 3);
        EXPECT_TRUE(panel->getCellLight(2)->isVisible());
        panels()->close(ViewIds::kFortune);
        stepSeconds(3);
    }
}

// A prayer unanswered at its time-out stops the star and frees the button; its reply, coming later,
// runs the star again to the won cell, which frees the button once more. A prayer that cannot leave
// starts nothing.
TEST_F(FortuneTest, APrayerAnsweredAfterItsTimeOutRunsTheStarToItsCellAndFreesTheButton) {
    // Index 6 means position 5 and a win of 60, the values checked after the late reply.
    game.accept(Fortune::kPrayRequest, pray(2, 6));
    Fortune* panel = open();
    ASSERT_NE(panel, nullptr);
    const int cost = panel->getCost();
    game.holdReplies(true);
    panel->callFuncBtn();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Fortune::kPrayRequest) == 1; }));
    EXPECT_TRUE(panel->isRunning());
    // One second past the time-out, with the reply still held, so the stop here comes from the
    // time-out alone.
    stepSeconds(BaseView::requestTimeout() + 1, 0.05f);
    EXPECT_FALSE(panel->isRunning());
    EXPECT_TRUE(panel->getPrayButton()->getEnabled());
    game.holdReplies(false);
    // The count of 1 shows that the time-out neither dropped the held reply nor sent a second
    // prayer.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return panel->getTargetPos() == 5; }));
    // The late answer is settled like one in time: the cost is taken and the win added, once.
    EXPECT_EQ(gold(), 1000 - cost + 60);
    EXPECT_TRUE(panel->isRunning());
    EXPECT_FALSE(panel->getPrayButton()->getEnabled());
    runOut(panel, nullptr);
    EXPECT_FALSE(panel->isRunning());
    EXPECT_EQ(panel->getStarPos(), 5);
    EXPECT_TRUE(panel->getPrayButton()->getEnabled());
    EXPECT_TRUE(toastShown(panelText("CongratulationsgetGold", {"60"})));

    // With the connection gone the press cannot send, so the star must stay still, the button
    // usable and the gold as the late reply left it.
    ASSERT_TRUE(dropGameConnection());
    panel->callFuncBtn();
    settle();
    EXPECT_FALSE(panel->isRunning());
    EXPECT_TRUE(panel->getPrayButton()->getEnabled());
    EXPECT_EQ(gold(), 1000 - cost + 60);
    panels()->close(ViewIds::kFortune);
}

TEST_F(FortuneTest, ALateReplyReachesNobodyAndChangesNoGold) {
    Fortune* panel = open();
    ASSERT_NE(panel, nullptr);
    game.holdReplies(true);
    panel->callFuncBtn();
    settle();
    // The panel closes with its prayer unanswered, so from here the test looks only at the shared
    // player and no longer uses the panel.
    panels()->close(ViewIds::kFortune);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // Gives the released reply time to arrive and take effect; checked at once, the gold would be
    // unchanged in either case.
    stepSeconds(1, 0.05f);
    EXPECT_EQ(gold(), 1000);
}

} // namespace
