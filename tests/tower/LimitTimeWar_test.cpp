// The timed war over the loopback peers: its states from the 91016 reply and the game clock, push "219"
// opening it, the reward counts scaled by the level, the attack (login, 97001 with the war id, the war
// entered with "LimitTimeWarId"), and the finish panel's losses and its ways on.
#include "tower/LimitTimeWarView.h"

#include "battle/scenes/BattleLimitTimeScene.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TransitionScene.h"
#include "net/CAsyncSocket.h"
#include "net/base/CJsonReader.h"
#include "support/BattleDriver.h"
#include "support/PanelNetTest.h"
#include "support/SetupBody.h"
#include "support/TouchCounter.h"
#include "tower/LimitTimeFinish.h"
#include "tower/model/LimitTimeRewardInfo.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <climits>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Builds a 91016 body with war id 2 and leader 101 fixed. The numbers go out as JSON strings, so
// the view has to read them from text. The rest and period stand apart: war(100, 0, 20) and
// war(100, 0, 0) differ only in FightTime, yet give different layouts in the table below.
std::string war(int rest, int fighting, int period, int finish = 0, int rewards = 3) {
    std::string r;
    // The comma goes before the second and later entries, so one reward has none and a count of 0
    // leaves a valid empty array.
    for (int i = 0; i < rewards; ++i)
        r += std::string(i ? "," : "") + R"({"GoodsId":"2","GoodsNum":"10","RewardType":"3"})";
    return R"({"WarId":"2","RestTime":")" + std::to_string(rest) + R"(","Fighting":")" +
           std::to_string(fighting) + R"(","FightTime":")" + std::to_string(period) +
           R"(","NpcLeader":"101","Finish":")" + std::to_string(finish) + R"(","NeedPoint":"5","Rewards":[)" +
           r + "]}";
}

class LimitTimeWarTest : public PanelNetTest {
protected:
    // The base sets up first, since the peer used on the next line belongs to it. Level 15 is
    // chosen because a count stays as sent there (10 gives 10), so scaling shows only in tests
    // that set another level.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setLevel(15);
    }
    // Opens the panel and returns it once its reply is handled, or null if it did not open. It
    // uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value,
    // so the caller has to assert on the pointer.
    LimitTimeWarView* open() {
        // Read before opening, because the peer goes on counting over a whole test: several tests
        // open the panel more than once, and the check is for exactly one request more than
        // before.
        const std::size_t asked = game.countOf(LimitTimeWarView::kInfoRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kLimitTimeWar));
        auto* view = dynamic_cast<LimitTimeWarView*>(panels()->getPanelById(ViewIds::kLimitTimeWar));
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        // The count alone would be met as soon as the peer has the request. The pending flag is
        // needed as well, so that the labels are read after the reply and not before it.
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(LimitTimeWarView::kInfoRequest) == asked + 1 && !view->isRequestPending();
        }));
        return view;
    }
    static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
    static std::string shown(engine::LabelBMFont* l) { return l ? l->getString() : "<none>"; }
    static std::string shown(engine::LabelTTF* l) { return l ? l->getString() : "<none>"; }
};

TEST(LimitTimeWarRules, RewardCountsScaleByLevelOnlyWithAFightPeriodAndTimesReadAsHours) {
    // The expected values all fit count * (level / 10 + 1) / 2 in whole numbers, held inside int:
    // 10 at level 23 is 10 * 3 / 2 = 15, and 3 at level 7 is 3 * 1 / 2 = 1. With a period of 0 or
    // less the count stays as it is.
    const struct {
        int count, level, period, scaled;
    } cases[] = {{10, 23, 20, 15},
                 {3, 7, 20, 1},
                 {10, 15, 20, 10},
                 {10, 31, 20, 20},
                 {10, 23, 0, 10},
                 {10, 23, -1, 10},
                 // A count the server sends near the ends of int stays inside it when doubled.
                 {INT_MAX, 31, 20, INT_MAX},
                 {INT_MIN, 31, 20, INT_MIN},
                 {INT_MAX, 7, 20, 1073741823}};
    for (const auto& c : cases)
        EXPECT_EQ(LimitTimeWarView::scaledCount(c.count, c.level, c.period), c.scaled)
            << c.count << " " << c.level << " " << c.period;
    // A time below zero reads as zero, and 3725 splits into 3600 + 2 * 60 + 5.
    EXPECT_EQ(LimitTimeWarView::timeText(-5), "00:00:00");
    EXPECT_EQ(LimitTimeWarView::timeText(3725), "01:02:05");
    EXPECT_EQ(LimitTimeWarView::timeText(0), "00:00:00");
}

TEST_F(LimitTimeWarTest, TheReplySetsTheStateTheButtonAndTheSlots) {
    // The replies carry three rewards except where six are asked for, yet four slots are expected:
    // the list is padded to four and grows, and scrolls, only beyond that. A rest of 100 without
    // fighting hides the button when the period is 20 but shows it, enabled, when the period is 0.
    const struct {
        const char* name;
        std::string body;
        bool button, buttonOn, noWar, stamp;
        const char* title;
        int slots;
    } cases[] = {
        {"no war", war(-1, 0, 20), true, false, true, false, "next_scouring", 4},
        {"waiting", war(100, 0, 20), false, false, true, false, "next_scouring", 4},
        {"waiting, period 0", war(100, 0, 0), true, true, false, false, "next_scouring", 4},
        {"open", war(100, 1, 20), true, true, false, false, "scouring_end", 4},
        {"open, six rewards", war(100, 1, 20, 0, 6), true, true, false, false, "scouring_end", 6},
        {"finished", war(100, 1, 20, 1), true, false, false, true, "scouring_end", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted before the panel opens, since opening it is what sends the request.
        game.accept(LimitTimeWarView::kInfoRequest, c.body);
        LimitTimeWarView* view = open();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->getButton(), nullptr);
        EXPECT_EQ(view->getButton()->isVisible(), c.button);
        EXPECT_EQ(view->getButton()->getEnabled(), c.buttonOn);
        EXPECT_EQ(view->getNoWar()->isVisible(), c.noWar);
        EXPECT_EQ(view->getStamp()->isVisible(), c.stamp);
        EXPECT_EQ(shown(view->getTitleLabel()), panelText(c.title));
        EXPECT_EQ(view->getRewardList()->getRowNumber(), c.slots);
        EXPECT_EQ(view->getRewardList()->getIsScroll(), c.slots > 4);
        // One side is made a std::string so that the text is compared; two const char pointers
        // would be compared by address.
        EXPECT_EQ(view->getWarName()->isVisible(), c.title == std::string("scouring_end"));
        panels()->close(ViewIds::kLimitTimeWar);
    }
}

TEST_F(LimitTimeWarTest, ARefusedReplyLeavesTheWaitingLayoutAndTheCountsScaleByLevel) {
    game.refuse(LimitTimeWarView::kInfoRequest, R"({"-91016001":"closed"})");
    LimitTimeWarView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(shown(view->getTimeLabel()), "00:00:00");
    EXPECT_FALSE(view->getButton()->isVisible());
    // The refused reply leaves no war id behind, so 0 stands for no war known.
    EXPECT_EQ(view->getWarId(), 0);
    panels()->close(ViewIds::kLimitTimeWar);
    // With the refusal gone the peer answers from the replies loaded in SetUp. The level is
    // changed before the second opening because the counts are scaled when the reply is read.
    game.clearScript(LimitTimeWarView::kInfoRequest);
    player()->setLevel(23);
    view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getRewards()->count(), 3u);
    // Each is multiplied by 3 and halved: 30 / 2 = 15, 3 / 2 = 1 with the half dropped, and 12 / 2
    // = 6.
    const int counts[] = {15, 1, 6}; // 10, 1 and 4 at level 23
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<LimitTimeRewardInfo*>(view->getRewards()->objectAtIndex(i))->GoodsNum,
                  counts[i]);
    EXPECT_EQ(shown(view->getTimeLabel()), "01:02:05");
    panels()->close(ViewIds::kLimitTimeWar);
}

TEST_F(LimitTimeWarTest, TheWaitsEndWaitsForThePushWhichOpensTheWar) {
    // A wait of two seconds, which the 3.5 seconds stepped below outlast with some to spare.
    game.accept(LimitTimeWarView::kInfoRequest, war(2, 0, 20));
    LimitTimeWarView* view = open();
    ASSERT_NE(view, nullptr);
    stepSeconds(3.5, 0.5f);
    // Two states are kept apart here: the clock alone makes the war a fighting one, but it is
    // live, with its button enabled, only after the push.
    EXPECT_TRUE(view->isFighting());
    EXPECT_FALSE(view->isLive());
    EXPECT_TRUE(view->getWaitLabel()->isVisible()) << "\"PINGLUANJJKS\" instead of the time";
    EXPECT_FALSE(view->getTimeLabel()->isVisible());
    EXPECT_TRUE(view->getButton()->isVisible());
    EXPECT_FALSE(view->getButton()->getEnabled());
    // The time left comes from the push's own span, 1030 - 1000 = 30 seconds, and its id 3 takes
    // the place of the reply's 2.
    ASSERT_TRUE(game.push(219, R"({"WarId":"3","StartTime":"1000","EndTime":"1030","NpcLeader":"102",)"
                               R"("Rewards":[{"GoodsId":"2","GoodsNum":"2","RewardType":"3"}]})"));
    ASSERT_TRUE(pumpUntil([&] { return view->isLive() && view->getWarId() == 3; }));
    EXPECT_EQ(view->getRemaining(), 30);
    EXPECT_TRUE(view->getButton()->getEnabled());
    EXPECT_TRUE(view->getTimeLabel()->isVisible());
    EXPECT_FALSE(view->getWaitLabel()->isVisible());
    // The push's single reward replaces the three of the reply and is not added to them.
    EXPECT_EQ(view->getRewards()->count(), 1u);
    // The end of the war: the button goes (the period is above 0).
    stepSeconds(31.5, 0.5f);
    // 31.5 seconds were stepped against the 30 left, so the end is reached whichever step starts
    // the count.
    EXPECT_FALSE(view->isCounting());
    EXPECT_FALSE(view->getButton()->isVisible());
    EXPECT_EQ(shown(view->getTimeLabel()), "00:00:00");
    panels()->close(ViewIds::kLimitTimeWar);
}

TEST_F(LimitTimeWarTest, APushWhoseSpanDoesNotFitCountsFromTheTopOfInt) {
    LimitTimeWarView* view = open();
    ASSERT_NE(view, nullptr);
    // The span is end less start, held inside int. INT_MAX - (-5) and INT_MIN - 7 would both
    // overflow and stop at the ends. 1e300 is first cut to INT_MAX and then loses the 10. Each
    // expected value differs from the one before it, so a push that was dropped cannot pass on
    // what is already there.
    const struct {
        const char* push;
        int remaining;
    } cases[] = {{R"({"WarId":"3","EndTime":2147483647,"StartTime":-5})", INT_MAX},
                 {R"({"WarId":"4","EndTime":-2147483648,"StartTime":"7"})", INT_MIN},
                 {R"({"WarId":"5","EndTime":"1e300","StartTime":"10"})", INT_MAX - 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push);
        ASSERT_TRUE(game.push(219, c.push));
        EXPECT_TRUE(pumpUntil([&] { return view->getRemaining() == c.remaining; })) << view->getRemaining();
    }
    panels()->close(ViewIds::kLimitTimeWar);
}

// Both outcomes run in one test on the same panel: the refusal must leave it open and usable,
// because the second attack is started from it.
TEST_F(LimitTimeWarTest, TheAttackLogsInThenEntersTheWarWithItsIdOnlyWhenAccepted) {
    LimitTimeWarView* view = open();
    ASSERT_NE(view, nullptr);
    battle.refuse(LimitTimeWarView::kEnterRequest);
    // Counted before the attack, so the check below sees just the login (10008) that the attack
    // itself makes ahead of 97001.
    const std::size_t logins = battle.countOf(10008);
    view->onBtnScouring();
    ASSERT_TRUE(pumpUntil(
        [&] { return battle.countOf(LimitTimeWarView::kEnterRequest) == 1 && !view->isRequestPending(); }));
    EXPECT_EQ(battle.countOf(10008), logins + 1);
    EXPECT_EQ(battle.messagesOfType(LimitTimeWarView::kEnterRequest).back().paraNumber("WarId"), 2);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kLimitTimeWar), view) << "a refusal starts nothing";
    battle.refuse(0);
    // This body is the answer to the accepted 97001 and the battle is built from it, so it has to
    // be in place before the second attack.
    battle.setBattleSetup(testsupport::setupBodyOf(
        testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/setup_type17.json")));
    view->onBtnScouring();
    // The scene is looked at only when the change is over; while a transition runs, the running
    // scene may be the transition itself. The cast proved here is what makes the static_cast below
    // valid.
    ASSERT_TRUE(driveUntil([&] {
        return dynamic_cast<BattleLimitTimeScene*>(running()) &&
               !engine::TransitionScene::isTransition(running());
    }));
    EXPECT_EQ(static_cast<BattleLimitTimeScene*>(running())->getLimitTimeWarId(), 2);
}

// The war entered is the one 97001 asked for, even when the next war's push comes before the reply.
TEST_F(LimitTimeWarTest, TheWarEnteredIsTheOneAskedForThoughTheNextWarsPushCameFirst) {
    LimitTimeWarView* view = open();
    ASSERT_NE(view, nullptr);
    // The rest of the test tells war 2 from war 3, so it starts by making sure that the panel
    // holds 2.
    ASSERT_EQ(view->getWarId(), 2);
    std::mutex lock;
    std::vector<WirePeer::Message> asked;
    // An empty list of answers keeps 97001 open, which leaves room for the push to come in
    // between. The script and the test both use the list of messages, so both take the lock.
    battle.setScript(LimitTimeWarView::kEnterRequest, [&](const WirePeer::Message& m) {
        std::lock_guard<std::mutex> hold(lock);
        asked.push_back(m);
        return std::vector<std::string>{};
    });
    view->onBtnScouring();
    ASSERT_TRUE(pumpUntil([&] {
        std::lock_guard<std::mutex> hold(lock);
        return asked.size() == 1;
    }));
    ASSERT_TRUE(game.push(219, R"({"WarId":"3","StartTime":"1000","EndTime":"1030","NpcLeader":"102"})"));
    // Waiting until the panel holds 3 fixes the order: the push has been handled before the reply
    // is sent.
    ASSERT_TRUE(pumpUntil([&] { return view->getWarId() == 3; }));
    const std::string setup = testsupport::setupBodyOf(
        testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/setup_type17.json"));
    WirePeer::Message first;
    {
        std::lock_guard<std::mutex> hold(lock);
        first = asked[0];
    }
    EXPECT_EQ(first.paraNumber("WarId"), 2);
    // The reply is made from the recorded message, so it answers that very request, though the
    // panel's id has moved on to 3.
    ASSERT_TRUE(battle.sendJson(WirePeer::replyJson(first, 1, setup)));
    ASSERT_TRUE(driveUntil([&] {
        return dynamic_cast<BattleLimitTimeScene*>(running()) &&
               !engine::TransitionScene::isTransition(running());
    }));
    EXPECT_EQ(static_cast<BattleLimitTimeScene*>(running())->getLimitTimeWarId(), 2);
    // The script refers to the mutex and the list of this test, so it is taken off before they go
    // out of scope.
    battle.clearScript(LimitTimeWarView::kEnterRequest);
}

TEST_F(LimitTimeWarTest, TheFinishAddsTheLossesAndFightsAgainWithoutALogin) {
    // The losses are the sum of the Expend values, given as text or as numbers: 120 + 30 = 150,
    // and INT_MAX + 30 stops at INT_MAX. A result without Expend, or without a body, counts as no
    // loss.
    const struct {
        const char* result;
        int lost;
    } cases[] = {{R"({"body":{"0":{"Expend":{"1":"120","2":"30"}}}})", 150},
                 {R"({"body":{"0":{"Expend":{"1":"2147483647","2":30}}}})", INT_MAX},
                 {R"({"body":{"0":{}}})", 0},
                 {R"({"flag":1})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        engine::RefPtr<LimitTimeFinish> finish(LimitTimeFinish::create());
        ASSERT_NE(finish, nullptr);
        engine::RefPtr<engine::Object> result(CJsonReader::CJsonToObject(c.result));
        finish->initWithData(dynamic_cast<engine::Dictionary*>(result.get()), 480, 2);
        EXPECT_EQ(shown(finish->getLostLabel()), std::to_string(c.lost));
        EXPECT_EQ(shown(finish->getHurtLabel()), "480");
    }
    // Inside the battle the battle connection is logged in already.
    CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
    const std::size_t replies = probe.replies.size();
    // The login has to be answered before the count of logins is taken below; otherwise it could
    // be mistaken for one made by the continue button.
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() > replies; }));
    engine::RefPtr<LimitTimeFinish> finish(LimitTimeFinish::create());
    popup->addChild(finish.get());
    // A null result is allowed. The last argument is the war id, which the continue button sends
    // with its 97001.
    finish->initWithData(nullptr, 10, 4);
    battle.refuse(LimitTimeFinish::kEnterRequest);
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    const std::size_t logins = battle.countOf(10008);
    finish->onBtnContinue();
    ASSERT_TRUE(pumpUntil([&] { return left.count == 1; })) << "a refusal goes back to the city";
    EXPECT_EQ(battle.countOf(10008), logins) << "no new login";
    EXPECT_EQ(battle.messagesOfType(LimitTimeFinish::kEnterRequest).back().paraNumber("WarId"), 4);
    // The listener was registered by its address and lives on the stack, so it is removed before
    // the test ends.
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
    battle.refuse(0);
}

} // namespace
