// The online-time lottery over the loopback game peer: its stages, the reel result's form, the countdown
// stage by stage, a draw accepted (the reels spin to the server's stops, the won currency's total, the
// award shown, one draw at a time), refused with flag 2 or another, a reply of the wrong form, and a
// close that writes nothing back and leaves no poll behind.
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/CitySocket.h"
#include "rewards/LotteryOL.h"
#include "rewards/RewardsViewIds.h"
#include "rewards/RollLotteryObj.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

namespace {

// Builds a stage table keyed "1", "2" and so on in the order given. Each value is that stage's own
// length, not a running time: {1800, 3600} means the second stage ends at 5400 s.
engine::Dictionary* table(std::initializer_list<int> needs) {
    auto* t = engine::Dictionary::create();
    int k = 1;
    for (int need : needs) {
        auto* row = engine::Dictionary::create();
        row->setObject(engine::String::create(std::to_string(need)), "NeedTime");
        t->setObject(row, std::to_string(k++));
    }
    return t;
}

// Builds the info reply's body. used is the number of draws already taken, and type 3 with id 1 is
// gold. stops goes in as it is, so a test can send a reel result of the wrong form.
std::string info(int online, int used, const std::string& stops = "2,5,7", int type = 3, int id = 1,
                 int count = 25000) {
    return R"({"AwardId":"1","LotteryCount":")" + std::to_string(used) + R"(","DayOnlineTime":")" +
           std::to_string(online) + R"(","AwardType":")" + std::to_string(type) + R"(","GoodsId":")" +
           std::to_string(id) + R"(","GoodsNum":")" + std::to_string(count) + R"(","LotteryInfo":")" + stops +
           R"("})";
}

// Builds a draw reply's body. total is the player's new balance after the draw, not the amount
// won; "Gain" stays "0", so a balance that changes can come from "TotalNum" alone.
std::string draw(const std::string& stops, int type, int id, int count, int total, int used = 1) {
    return R"({"LotteryInfo":")" + stops + R"(","Award":{"GoodsNum":")" + std::to_string(count) +
           R"(","GoodsId":")" + std::to_string(id) + R"(","Gain":"0","AwardType":")" + std::to_string(type) +
           R"("},"LotteryCount":")" + std::to_string(used) + R"(","TotalNum":")" + std::to_string(total) +
           R"("})";
}

// A missing label gives a text that no expected value equals, so the comparison fails with a
// readable message instead of a crash.
std::string shown(engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}
// With an overload for either label class, a test need not care which of them the panel uses for a
// given text.
std::string shown(engine::LabelBMFont* l) {
    return l ? l->getString() : "<none>";
}

bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

class LotteryOLTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The sample draw wins 50 and names a total of 2050. Starting from 1000, a panel that
        // added the win would end at 1050, so the two ways can be told apart.
        player()->setGold(1000);
    }
    // Waits for the info request's answer, accepted or refused, so the panel returned may have
    // nothing built. Callers assert on the pointer themselves, because a function with a return
    // value cannot use ASSERT.
    LotteryOL* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kLotteryOL));
        auto* panel = dynamic_cast<LotteryOL*>(panels()->getPanelById(ViewIds::kLotteryOL));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    // Presses draw and waits for its answer.
    void drawOn(LotteryOL* panel) {
        panel->callLotteryBut();
        // This waits for the reply and not for the reels: after an accepted draw they are still
        // spinning when the helper returns, and spinOut() takes it from there.
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    }
    // Steps 0.01 s passes until the reels rest and the award shows (bounded by 200 passes).
    bool spinOut(LotteryOL* panel) {
        // 200 passes of 0.01 s make 2 s of game time. The button and the reels' state have to be
        // ready in the same pass, and false tells the caller that the spin did not end within the
        // bound.
        for (int p = 0; p < 200; ++p) {
            stepSeconds(0.01, 0.01f);
            if (panel->getDrawButton()->getEnabled() && panel->getReels() && panel->getReels()->getState())
                return true;
        }
        return false;
    }
};

// With 2000 s online the 1800 s stage is done, 5400 - 2000 = 3400 s remain to the end of the
// second, and one draw is free, or none if one was used. A stage is done only once its time is
// passed: at exactly 1800 the countdown is 0 and no stage is done yet. The total is the exception,
// as 5400 already means all done.
TEST(LotteryOLRules, StagesFollowTheOnlineTimeAndATimePastTheTotalIsAllDone) {
    const struct {
        int online, used;
        bool allDone;
        int done, countdown, draws;
    } cases[] = {
        {0, 0, false, 0, 1800, 0},    {1799, 0, false, 0, 1, 0},    {1800, 0, false, 0, 0, 0},
        {2000, 0, false, 1, 3400, 1}, {2000, 1, false, 1, 3400, 0}, {5399, 0, false, 1, 1, 1},
        {5400, 0, true, 0, 0, 0},     {9000, 1, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online);
        const LotteryOL::Stages s = LotteryOL::stagesOf(table({1800, 3600}), c.online, c.used);
        EXPECT_EQ(s.allDone, c.allDone);
        EXPECT_EQ(s.stageCount, 2);
        EXPECT_EQ(s.total, 5400);
        // Once all is done the remaining fields are not compared, so the zeros in those cases are
        // fillers and promise nothing about what stagesOf leaves there.
        if (c.allDone) continue;
        EXPECT_EQ(s.stagesDone, c.done);
        EXPECT_EQ(s.countdown, c.countdown);
        EXPECT_EQ(s.drawsLeft, c.draws);
    }
    // A missing table counts as all done, so no countdown starts without stages.
    EXPECT_TRUE(LotteryOL::stagesOf(nullptr, 0, 0).allDone);
}

// A digit is read at positions 0, 2 and 4 and lowered by one to give a stop from 0 to 8, so
// "2,5,7" becomes 1, 4, 6. What stands between the digits or after them is not looked at, while
// "1,2" is too short. The full-width one takes several bytes, and its first is no digit.
TEST(LotteryOLRules, AReelResultIsThreeDigitsOneToNineAtPositionsZeroTwoAndFour) {
    const struct {
        const char* text;
        bool ok;
        std::vector<int> stops;
    } cases[] = {
        {"2,5,7", true, {1, 4, 6}},  {"9x9x9", true, {8, 8, 8}},
        {"1,1,1,", true, {0, 0, 0}}, {"1,2", false, {}},
        {"0,2,3", false, {}},        {"1,2,0", false, {}},
        {"a,2,3", false, {}},        {"", false, {}},
        {"１,2,3", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> stops;
        EXPECT_EQ(LotteryOL::readStops(c.text, stops), c.ok) << c.text;
        // After a refusal the contents of stops are left open, so callers must go by the return
        // value.
        if (c.ok) {
            EXPECT_EQ(stops, c.stops) << c.text;
        }
    }
    // Counts the pairs among the three stops that are equal: three alike make three pairs, two
    // alike make one.
    EXPECT_EQ(LotteryOL::equalPairs({1, 1, 1}), 3);
    EXPECT_EQ(LotteryOL::equalPairs({1, 1, 4}), 1);
    EXPECT_EQ(LotteryOL::equalPairs({0, 1, 2}), 0);
}

TEST_F(LotteryOLTest, TheInfoReplyBuildsTheStillReelsTheAwardAndTheCountdown) {
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isBuilt());
    // 600 s online on the sample table (300, 600, 1200, 1800, 3600): the first stage done, 300 s to the next.
    EXPECT_EQ(panel->getStages().stageCount, 5);
    EXPECT_EQ(panel->getStages().stagesDone, 1);
    EXPECT_EQ(shown(panel->getDrawsLabel()), "1");
    EXPECT_EQ(shown(panel->getTimeLabel()), "00:05:00");
    EXPECT_EQ(shown(panel->getHintLabel()), panelText("getCount"));
    // The reels rest on the stops of the info reply, "2,5,7" lowered by one, without a spin.
    EXPECT_EQ(panel->getReelStops(), (std::vector<int>{1, 4, 6}));
    ASSERT_NE(panel->getReels(), nullptr);
    EXPECT_FALSE(panel->getReels()->isRunning());
    EXPECT_EQ(shown(panel->getAwardCountLabel()), "x2.5" + panelText("TenThousand"));
    // The expected name is looked up in the same award configuration by class 3 and type 1, so the
    // test does not depend on its wording.
    AwardConfig* gold = goods()->getAwardConfigByClassAndType(3, 1);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(shown(panel->getAwardNameLabel()), gold->getAwardName());
    // The reply's online time is also stored in the player's data, not just in the panel.
    EXPECT_EQ(player()->getDayOnLineTime(), 600);
    panels()->close(ViewIds::kLotteryOL);
}

// No draw has been used here, so the draws label equals the number of finished stages, and its
// change from 4 to 5 marks the moment the last stage ends.
TEST_F(LotteryOLTest, TheCountdownFinishesStageAfterStageAndStopsWhenTheLastIsDone) {
    game.accept(LotteryOL::kInfoRequest, info(6000, 0));
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    // 6000 s: four stages done (3900 s), the last (3600 s) needs 1500 s more.
    EXPECT_EQ(shown(panel->getDrawsLabel()), "4");
    EXPECT_EQ(shown(panel->getTimeLabel()), "00:25:00");
    std::string before;
    int seconds = 0;
    // 1500 steps are needed; the bound of 1600 makes a countdown that never ends fail the checks
    // below instead of hanging the test.
    while (shown(panel->getDrawsLabel()) == "4" && seconds < 1600) {
        // Taken before the step, so after the loop it holds the last time shown while the stage
        // was still running.
        before = shown(panel->getTimeLabel());
        stepSeconds(1);
        ++seconds;
    }
    // The last stage's countdown ends on its last second; the next tick finishes it.
    EXPECT_EQ(before, "00:00:01");
    EXPECT_EQ(shown(panel->getDrawsLabel()), "5");
    EXPECT_EQ(shown(panel->getTimeLabel()), panelText("OnlineLotteryTip"));
    EXPECT_EQ(shown(panel->getHintLabel()), panelText("TomorrowAgaig"));
    EXPECT_FALSE(panel->isTicking());
    panels()->close(ViewIds::kLotteryOL);
}

TEST_F(LotteryOLTest, AnOnlineTimeAtOrPastTheTotalShowsEverythingDone) {
    // 7500 s is exactly the sum of the sample's five stages and 9000 s is past it. Two of the five
    // draws are used, which leaves 3 in both cases.
    for (int online : {7500, 9000}) {
        SCOPED_TRACE(online);
        game.accept(LotteryOL::kInfoRequest, info(online, 2));
        LotteryOL* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->getStages().allDone);
        EXPECT_EQ(shown(panel->getDrawsLabel()), "3");
        EXPECT_EQ(shown(panel->getTimeLabel()), panelText("OnlineLotteryTip"));
        stepSeconds(3);
        // Opened with everything done, the panel keeps ticking, unlike the countdown that ran out
        // in the test before. The steps above show that these ticks leave the draws label alone.
        EXPECT_TRUE(panel->isTicking());
        EXPECT_EQ(shown(panel->getDrawsLabel()), "3");
        panels()->close(ViewIds::kLotteryOL);
    }
}

// The reply is applied in two parts. Balance, stops and the number of draws left change as soon as
// it arrives; the award's count and frame are checked after the reels have come to rest.
TEST_F(LotteryOLTest, ADrawSpinsToTheServersStopsSetsTheWonTotalAndShowsTheDrawnAward) {
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    drawOn(panel);
    EXPECT_EQ(game.countOf(LotteryOL::kDrawRequest), 1u);
    // The sample draw: 3,3,3, 50 gold, the new total 2050, set at once.
    EXPECT_EQ(player()->getGold(), 2050);
    EXPECT_EQ(panel->getReelStops(), (std::vector<int>{2, 2, 2}));
    ASSERT_NE(panel->getReels(), nullptr);
    EXPECT_TRUE(panel->getReels()->isRunning());
    // One stage is done and the reply says one draw is used, so none is left.
    EXPECT_EQ(shown(panel->getDrawsLabel()), "0");
    // While the reels spin the button is off and a press sends nothing.
    stepSeconds(0.05, 0.01f);
    EXPECT_FALSE(panel->getDrawButton()->getEnabled());
    // Calls the handler directly, past the disabled button, so it is the handler's own check that
    // must hold the second draw back. settle() then gives a request sent by mistake time to be
    // counted.
    panel->callLotteryBut();
    settle();
    EXPECT_EQ(game.countOf(LotteryOL::kDrawRequest), 1u);
    ASSERT_TRUE(spinOut(panel));
    EXPECT_EQ(shown(panel->getAwardCountLabel()), "x50");
    // Three equal stops: the currency's quality-2 frame.
    EXPECT_EQ(panel->getShownFrame(), "e_GreenUnselected.png");
    panels()->close(ViewIds::kLotteryOL);
}

// The info reply shows item 1711 with a count of 3 and the draw wins item 1710 with a count of 4,
// so a panel that kept the old award would fail on both. The stops hold one equal pair, which must
// not choose the picture when the award is an item.
TEST_F(LotteryOLTest, ADrawnItemShowsItsOwnPictureWhateverTheStops) {
    const int item = 1710;
    // Without an entry in the configuration there would be no picture to expect, so the test stops
    // here with a clear cause.
    ASSERT_NE(goods()->getPropConfigByType(item), nullptr);
    game.accept(LotteryOL::kInfoRequest, info(600, 0, "2,5,7", 2, 1711, 3));
    game.accept(LotteryOL::kDrawRequest, draw("2,2,5", 2, item, 4, 0));
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    drawOn(panel);
    ASSERT_TRUE(spinOut(panel));
    EXPECT_NE(panel->getShownPicture().find("props_1710"), std::string::npos) << panel->getShownPicture();
    EXPECT_EQ(shown(panel->getAwardCountLabel()), "x4");
    // The reply carries a total of 0, which must not be taken as a gold balance when the award is
    // an item.
    EXPECT_EQ(player()->getGold(), 1000);
    panels()->close(ViewIds::kLotteryOL);
}

// Types 2 and 4 show the full number, unlike gold, where 25000 is shortened to 2.5 ten thousands.
// The number has to reach the text as an integer: a float holds 24 significant bits, too few for
// these counts.
TEST_F(LotteryOLTest, AnItemsCountShowsEveryDigitUpToTheTopOfInt) {
    const struct {
        int type, count;
        const char* text;
    } cases[] = {
        {2, 2147483647, "x2147483647"}, // the top of int, which a float turned into 2^31
        {2, 16777217, "x16777217"},     // one past 2^24, which a float rounded down
        {4, 2147483647, "x2147483647"},
        {2, 0, "x0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        game.accept(LotteryOL::kInfoRequest, info(600, 0, "2,5,7", c.type, 1710, c.count));
        LotteryOL* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shown(panel->getAwardCountLabel()), c.text);
        panels()->close(ViewIds::kLotteryOL);
    }
}

// Each refusal must end the drawing state, or the button would stay off for good. The flag decides
// just whether the server's message is shown; the draws left and the gold stay as they were.
TEST_F(LotteryOLTest, ARefusedDrawLeavesTheCountsAndFreesTheButtonAndOnlyFlagTwoSaysSo) {
    const struct {
        int flag;
        bool toast;
    } cases[] = {{0, false}, {3, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        game.refuseWith(LotteryOL::kDrawRequest, c.flag, R"({"-23011001":"no draw today"})");
        LotteryOL* panel = open();
        ASSERT_NE(panel, nullptr);
        drawOn(panel);
        EXPECT_EQ(toastShown("no draw today"), c.toast);
        EXPECT_FALSE(panel->isDrawing());
        EXPECT_TRUE(panel->getDrawButton()->getEnabled());
        EXPECT_EQ(shown(panel->getDrawsLabel()), "1");
        EXPECT_FALSE(panel->getReels()->isRunning());
        EXPECT_EQ(player()->getGold(), 1000);
        panels()->close(ViewIds::kLotteryOL);
        // Gives a toast time to go before the next case, which looks for the same text and may
        // expect none.
        stepSeconds(3);
    }
}

// An unanswered draw ends at its time-out: the button is on and a press draws again; the late reply
// still spins. A draw that cannot leave leaves the panel drawing nothing.
TEST_F(LotteryOLTest, AnUnansweredOrUnsentDrawLetsThePlayerDrawAgain) {
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    // The peer takes requests but keeps its replies, so the first draw stays open until the
    // time-out.
    game.holdReplies(true);
    panel->callLotteryBut();
    // With the reply held, the pending state cannot end the wait, so the peer's own count shows
    // when the draw has arrived.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LotteryOL::kDrawRequest) == 1; }));
    EXPECT_TRUE(panel->isDrawing());
    // One second past the time-out, so the check does not fall on the very edge of it.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(panel->isDrawing());
    EXPECT_TRUE(panel->getDrawButton()->getEnabled());
    panel->callLotteryBut();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LotteryOL::kDrawRequest) == 2; }));
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    settle(); // both replies in: the late one and the second draw's
    // Both replies name the same total. As the balance is set and not added to, applying the two
    // of them still gives 2050.
    EXPECT_EQ(player()->getGold(), 2050);
    ASSERT_TRUE(spinOut(panel));
    EXPECT_FALSE(panel->isDrawing());

    // With no connection the press cannot reach the peer, so its count stays at 2. The panel must
    // not be left waiting for a reply that cannot come.
    ASSERT_TRUE(dropGameConnection());
    panel->callLotteryBut();
    settle();
    EXPECT_FALSE(panel->isDrawing());
    EXPECT_TRUE(panel->getDrawButton()->getEnabled());
    EXPECT_EQ(game.countOf(LotteryOL::kDrawRequest), 2u);
    panels()->close(ViewIds::kLotteryOL);
}

// The stops are checked before anything in the reply is used. The total of 9999 would show at once
// in the gold if the balance were set first, and the reels must keep the info reply's 1, 4, 6.
TEST_F(LotteryOLTest, ADrawReplyWhoseStopsAreNotDigitsOneToNineSpinsNothingAndAwardsNothing) {
    for (const char* stops : {"0,2,3", "1,2", ""}) {
        SCOPED_TRACE(stops);
        game.accept(LotteryOL::kDrawRequest, draw(stops, 3, 1, 50, 9999));
        LotteryOL* panel = open();
        ASSERT_NE(panel, nullptr);
        drawOn(panel);
        EXPECT_FALSE(panel->getReels()->isRunning());
        EXPECT_EQ(panel->getReelStops(), (std::vector<int>{1, 4, 6}));
        EXPECT_EQ(player()->getGold(), 1000);
        EXPECT_TRUE(panel->getDrawButton()->getEnabled());
        panels()->close(ViewIds::kLotteryOL);
    }
}

// An empty result raises a toast, while one that is too short or holds zeros is dropped silently.
// In all three cases there are no reels and no tick, so later code has to ask isBuilt() first.
TEST_F(LotteryOLTest, AnInfoReplyWithoutAReelResultBuildsNothing) {
    const struct {
        const char* stops;
        bool toast;
    } cases[] = {{"", true}, {"1,2", false}, {"0,0,0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stops);
        game.accept(LotteryOL::kInfoRequest, info(600, 0, c.stops));
        LotteryOL* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->isBuilt());
        EXPECT_EQ(panel->getReels(), nullptr);
        EXPECT_FALSE(panel->isTicking());
        // toastShown() compares whole strings, so this text has to match the panel's own exactly.
        EXPECT_EQ(toastShown("抽奖信息为空！！！"), c.toast);
        panels()->close(ViewIds::kLotteryOL);
        stepSeconds(3);
    }
}

// A refusal and an empty result both leave the panel unbuilt, but here the toast carries the
// server's text.
TEST_F(LotteryOLTest, ARefusedInfoShowsTheServersMessageAndBuildsNothing) {
    game.refuse(LotteryOL::kInfoRequest, R"({"-23010001":"closed today"})");
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isBuilt());
    EXPECT_TRUE(toastShown("closed today"));
    panels()->close(ViewIds::kLotteryOL);
}

TEST_F(LotteryOLTest, ClosingWritesNoBalanceBackAndLeavesNoTimerBehind) {
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    drawOn(panel);
    EXPECT_EQ(player()->getGold(), 2050);
    // A change from elsewhere while the panel is open stands after it closes.
    player()->setMcoin(777);
    // The weak pointer does not keep the panel alive and reads null once it is destroyed. A timer
    // that still held the panel would show up below as a pointer that is not null.
    engine::WeakPtr<LotteryOL> weak(panel);
    panels()->close(ViewIds::kLotteryOL);
    // The draw's reels were still to spin out when the panel closed; 2 s in passes of 0.01 s give
    // a leftover poll many chances to run.
    stepSeconds(2, 0.01f);
    EXPECT_EQ(player()->getGold(), 2050);
    EXPECT_EQ(player()->getMcoin(), 777);
    EXPECT_EQ(weak.get(), nullptr);
}

// Closing, before any draw and while a draw's reels spin, takes the layout (tag 101) off the panel with
// all it holds; nothing that stays behind reaches for it.
TEST_F(LotteryOLTest, ClosingTakesTheLayoutOffThePanel) {
    for (const bool spinning : {false, true}) {
        SCOPED_TRACE(spinning ? "while the reels spin" : "before any draw");
        LotteryOL* panel = open();
        ASSERT_NE(panel, nullptr);
        if (spinning) {
            drawOn(panel);
            // Makes sure the close really falls into the spin; otherwise this case would repeat
            // the first.
            ASSERT_TRUE(panel->getReels()->isRunning());
        }
        // Keeps the panel alive past close(), which would otherwise free it, so that its children
        // and getters can still be read.
        engine::RefPtr<LotteryOL> held(panel);
        ASSERT_NE(panel->getChildByTag(LotteryOL::kRootTag), nullptr);
        panels()->close(ViewIds::kLotteryOL);
        EXPECT_EQ(panel->getChildByTag(LotteryOL::kRootTag), nullptr);
        EXPECT_EQ(panel->getDrawButton(), nullptr);
        EXPECT_EQ(panel->getTimeLabel(), nullptr);
        EXPECT_EQ(panel->getDrawsLabel(), nullptr);
        EXPECT_FALSE(panel->isTicking());
        // Time goes on after the close to show that no later pass puts the layout back.
        stepSeconds(2, 0.01f);
        EXPECT_EQ(panel->getChildByTag(LotteryOL::kRootTag), nullptr);
    }
}

TEST_F(LotteryOLTest, ALateDrawReplyReachesNobody) {
    LotteryOL* panel = open();
    ASSERT_NE(panel, nullptr);
    game.holdReplies(true);
    panel->callLotteryBut();
    // Lets the request reach the peer before the panel closes, so that there is a held reply to
    // release afterwards.
    settle();
    panels()->close(ViewIds::kLotteryOL);
    game.holdReplies(false);
    game.releaseHeld();
    // A second request on the same connection serves as a marker: when its reply is in, the one
    // released before it has passed through the client too. Checking the gold without this wait
    // could pass simply because the late reply had not arrived yet.
    ReplyProbe late;
    Singleton<CitySocket>::instance()->sendWithType(20001, &late, callfuncO_selector(ReplyProbe::onReply),
                                                    nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !late.replies.empty(); }));
    EXPECT_EQ(player()->getGold(), 1000);
}

} // namespace
