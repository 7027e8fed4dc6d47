// The pacification icon against the loopback game server: its 91017 road (asked once, answered or
// refused, asked again), push "219", the 1800 s window, the guide texts and the touch that opens
// the pacification panel.
#include "city/PingLuanIcon.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/LabelTTF.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "tower/LimitTimeWarView.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZoomEffectButton.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

// Drives the icon by hand: a test sets the reply the loopback server will give, calls updateTime,
// and pumps the network until the request has arrived and the wait is over. The state lives in the
// player's data, not in the icon, so tests can also set the fight state, the end time and the
// finish flag directly and refresh again.
class PingLuanIconTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Level 30 is above the limit of 15, below which the icon shows guide texts only.
        player()->setLevel(30);
        icon = PingLuanIcon::create();
        ASSERT_NE(icon.get(), nullptr);
        popup->addChild(icon.get());
    }
    static int now() { return Singleton<TimerManager>::instance()->getServerTime(); }
    static std::string text(const char* key) { return texts()->getLanguageByKey(key, nullptr, nullptr); }
    // One refresh, then the 91017 it sent answered.
    void refreshAndAnswer() {
        const size_t sent = game.countOf(PingLuanIcon::kRequestType);
        icon->updateTime();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(PingLuanIcon::kRequestType) == sent + 1; }));
        ASSERT_TRUE(pumpUntil([&] { return !icon->isPending(); }));
    }
    // Must be called before the refresh that asks. The rest time is in seconds from now, and the
    // icon turns it into an end time on the server's clock.
    void answer(int rest, int fighting, int finish) {
        game.accept(PingLuanIcon::kRequestType, "{\"RestTime\":" + std::to_string(rest) +
                                                    ",\"Fighting\":" + std::to_string(fighting) +
                                                    ",\"Finish\":" + std::to_string(finish) + "}");
    }
    std::string shown() const { return icon->getLabel()->getString(); }

    RefPtr<PingLuanIcon> icon;
};

} // namespace

TEST_F(PingLuanIconTest, StartsHiddenWithItsButtonOff) {
    EXPECT_FALSE(icon->isVisible());
    ASSERT_NE(icon->getButton(), nullptr);
    ASSERT_NE(icon->getLabel(), nullptr);
    EXPECT_EQ(icon->getButton()->getTouchPriority(), 50);
    icon->setVisible(true);
    EXPECT_TRUE(icon->isVisible());
    // Showing the icon sends nothing; the request comes from updateTime.
    EXPECT_EQ(game.countOf(PingLuanIcon::kRequestType), 0u);
}

TEST_F(PingLuanIconTest, AsksOnceAndTakesTheAnsweredState) {
    answer(600, 1, 1);
    icon->updateTime();
    EXPECT_TRUE(icon->isPending());
    icon->updateTime(); // pending: nothing more is sent
    ASSERT_TRUE(pumpUntil([&] { return icon->isReceived() && !icon->isPending(); }));
    EXPECT_EQ(game.countOf(PingLuanIcon::kRequestType), 1u);
    EXPECT_EQ(player()->getPingLuanFight(), 1);
    EXPECT_TRUE(player()->getPingLuanFinish());
    // The tolerance of 1 allows for the server clock ticking between the reply and this check.
    EXPECT_NEAR(player()->getPingLuanCD(), now() + 600, 1);
    icon->updateTime();
    EXPECT_TRUE(icon->isVisible());
    // 600 seconds left is inside the 1800 s window, so the icon shows, and the finish flag puts
    // this text in place of the countdown's.
    EXPECT_EQ(shown(), text("PINGLUANyiPingDing"));
    EXPECT_TRUE(icon->getButton()->isRuningAct());
}

TEST_F(PingLuanIconTest, ANegativeRestTimeEndsThePeriodWhateverFightingSaid) {
    answer(-5, 1, 0);
    refreshAndAnswer();
    // A period with less than no time left can't be running, so the state becomes 2 even though
    // the reply said 1.
    EXPECT_EQ(player()->getPingLuanFight(), 2);
    EXPECT_FALSE(player()->getPingLuanFinish());
}

TEST_F(PingLuanIconTest, AHugeRestTimeEndsTheLatestAPeriodCanEnd) {
    answer(INT_MAX, 1, 0);
    refreshAndAnswer();
    // Adding the current time to INT_MAX would overflow an int, so the end time stops at the
    // largest value. That is far more than 1800 s away, and the icon stays hidden.
    EXPECT_EQ(player()->getPingLuanCD(), INT_MAX);
    icon->updateTime();
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(PingLuanIconTest, ARefusedReplyChangesNothingAndTheIconAsksAgain) {
    player()->setPingLuanFight(1);
    player()->setPingLuanCD(now() + 100);
    game.refuse(PingLuanIcon::kRequestType, "{\"e\":\"closed\"}");
    refreshAndAnswer();
    // A refusal ends the wait without counting as an answer. That is why the next refresh asks
    // again, although the stored end is still ahead.
    EXPECT_FALSE(icon->isPending());
    EXPECT_EQ(player()->getPingLuanFight(), 1);
    EXPECT_EQ(player()->getPingLuanCD(), now() + 100);
    answer(900, 1, 0);
    refreshAndAnswer();
    EXPECT_EQ(game.countOf(PingLuanIcon::kRequestType), 2u);
    EXPECT_NEAR(player()->getPingLuanCD(), now() + 900, 1);
}

TEST_F(PingLuanIconTest, AnUnansweredAskEndsAtTheTimeOutSoTheIconAsksAgainAndALateAnswerStillCounts) {
    answer(900, 1, 0);
    game.holdReplies(true);
    icon->updateTime();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PingLuanIcon::kRequestType) == 1; }));
    EXPECT_TRUE(icon->isPending());
    // One second past the limit, with the reply still held back at the server.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(icon->isPending()) << "the time-out ended the wait";
    icon->updateTime();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PingLuanIcon::kRequestType) == 2; })) << "asked again";
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return icon->isReceived() && !icon->isPending(); }));
    // The reply arrives after its first request was given up, and its rest time is still taken
    // over.
    EXPECT_NEAR(player()->getPingLuanCD(), now() + 900, 1);
}

TEST_F(PingLuanIconTest, ShowsItselfOnlyWithinTheLast1800Seconds) {
    struct Case {
        int remaining;
        int fight;
        bool shown;
        const char* key;
    };
    // The zoom starts with fight state 1, goes on through state 2 and stops with any other state.
    const Case cases[] = {{1801, 1, false, "PingLuanIconTime"}, {1800, 1, true, "PingLuanIconTime"},
                          {1, 1, true, "PingLuanIconTime"},     {1800, 2, true, "PINGLUANJJKS"},
                          {3600, 0, false, "PINGLUANJJKS"},     {100, 0, true, "PINGLUANJJKS"},
                          {1801, 2, false, "PINGLUANJJKS"}};
    // One answered request first, so that the refreshes below work from the values set here and
    // send nothing more.
    answer(1000, 0, 0);
    refreshAndAnswer();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remaining << " fight " << c.fight);
        player()->setPingLuanFinish(false);
        player()->setPingLuanFight(c.fight);
        player()->setPingLuanCD(now() + c.remaining);
        icon->updateTime();
        EXPECT_EQ(icon->isVisible(), c.shown);
        EXPECT_EQ(shown(), text(c.key));
        // The first four rows expect the zoom. The fifth stops it with state 0, and nothing after
        // that sets state 1 again.
        EXPECT_EQ(icon->getButton()->isRuningAct(), c.fight != 0 && &c < &cases[4]);
    }
    EXPECT_EQ(game.countOf(PingLuanIcon::kRequestType), 1u);
}

TEST_F(PingLuanIconTest, ARunningPeriodThatEndsAsksExactlyOnceForTheNext) {
    answer(1000, 1, 0);
    refreshAndAnswer();
    // An end equal to the present moment already counts as over: no seconds are left, and state 1
    // makes the icon ask for the next period.
    player()->setPingLuanCD(now());
    answer(3000, 1, 0);
    icon->updateTime();
    EXPECT_TRUE(icon->isPending());
    // The request is still waiting, so this refresh sends no second one.
    icon->updateTime();
    ASSERT_TRUE(pumpUntil([&] { return !icon->isPending(); }));
    EXPECT_EQ(game.countOf(PingLuanIcon::kRequestType), 2u);
    EXPECT_NEAR(player()->getPingLuanCD(), now() + 3000, 1);
}

TEST_F(PingLuanIconTest, AnEndedPeriodWithNothingKnownCountsAsOver) {
    answer(1000, 0, 0);
    refreshAndAnswer();
    player()->setPingLuanCD(now() - 1);
    player()->setPingLuanFight(0);
    icon->setVisible(true);
    icon->updateTime();
    // With state 0 there was no running period to follow up, so the icon settles on 2 by itself
    // and the request count stays at 1.
    EXPECT_EQ(player()->getPingLuanFight(), 2);
    EXPECT_EQ(shown(), text("PINGLUANJJKS"));
    EXPECT_TRUE(icon->isVisible()) << "visibility is not touched";
    EXPECT_EQ(game.countOf(PingLuanIcon::kRequestType), 1u);
}

TEST_F(PingLuanIconTest, BelowLevel15ItShowsAGuideTextAndKeepsItsVisibility) {
    player()->setLevel(14); // sets the open state, which forgets what was known
    // 100 seconds left would show the icon at level 30. Here it stays hidden, as it started, and
    // the guide flag alone chooses the text.
    answer(100, 1, 0);
    refreshAndAnswer();
    for (bool passed : {true, false}) {
        player()->setPingLuanIsPassGuide(passed);
        icon->updateTime();
        EXPECT_EQ(shown(), text(passed ? "PingLUanZhanWPL" : "PingLuanIconTime"));
        EXPECT_FALSE(icon->isVisible());
    }
}

TEST_F(PingLuanIconTest, Push219StartsAPeriodAndTheResetAsksAgain) {
    player()->setPingLuanFinish(true);
    player()->setPingLuanFight(2);
    // The push carries the end as a point in time, while the 91017 reply carries the seconds left;
    // 1200 is added here for that reason.
    const int end = now() + 1200;
    ASSERT_TRUE(game.push(219, "{\"EndTime\":" + std::to_string(end) + "}"));
    ASSERT_TRUE(pumpUntil([&] { return player()->getPingLuanFight() == 1; }));
    EXPECT_FALSE(player()->getPingLuanFinish());
    EXPECT_EQ(player()->getPingLuanCD(), end);

    answer(1200, 1, 0);
    // The push alone does not count as an answer, so the icon still sends its first request.
    refreshAndAnswer();
    player()->setPingLuanOpen(true); // "PINGLUAN_RESTETSTATE"
    EXPECT_FALSE(icon->isReceived());
    // The reset makes the icon ask again, although the period has about 1200 seconds to run.
    refreshAndAnswer();
    EXPECT_EQ(game.countOf(PingLuanIcon::kRequestType), 2u);
}

TEST_F(PingLuanIconTest, OnlyAShownIconOpensThePacificationPanel) {
    PopUpViewManager* manager = panels();
    TaskIndexController* tasks = ::tasks();
    // Called directly on a hidden icon, so the refusal comes from openView itself and not from the
    // button ignoring the touch.
    icon->openView(nullptr);
    EXPECT_EQ(manager->getPanelById(ViewIds::kLimitTimeWar), nullptr);
    EXPECT_EQ(tasks->getUpdates(), 0);

    icon->setVisible(true);
    stepFrames(1, 0);
    testsupport::tap(1, testsupport::centreOf(icon->getButton()->getIconObj()));
    auto* view = dynamic_cast<LimitTimeWarView*>(manager->getPanelById(ViewIds::kLimitTimeWar));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getUpdates(), 1);
    // The one tap refreshes the panel and the task guide once each.
    EXPECT_EQ(tasks->getUpdates(), 1);
    EXPECT_EQ(manager->getTitleById(ViewIds::kLimitTimeWar), text("scouring_title"));
}

TEST_F(PingLuanIconTest, AHiddenIconTakesNoTouch) {
    icon->setVisible(true);
    stepFrames(1, 0);
    // The spot is measured while the icon is shown, then tapped once it is hidden, so a miss can't
    // be blamed on a wrong position.
    const Point at = testsupport::centreOf(icon->getButton()->getIconObj());
    icon->setVisible(false);
    testsupport::tap(1, at);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kLimitTimeWar), nullptr);
}
