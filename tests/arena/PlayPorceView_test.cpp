// The rank fight's arena page over the loopback peers: the counters, the opponents' list (its place by
// count, its scrolling, the first fightable opponent selected), look mode, the touch rules, the log
// rows, the challenge (10008, then 94001 with the opponent; refused or with nothing left), the speed-up
// (91030 takes the gold only when accepted) and the magnifier's road to today's board and back.
#include "arena/PlayPorceView.h"

#include "arena/ArenaViewIds.h"
#include "arena/PlayPorceCell.h"
#include "arena/SelectionMoved.h"
#include "battle/scenes/BattleGlobal.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/RankFightModel.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/TransitionScene.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Builds the "Opponent" dictionary with keys from 1 to n, each value derived from its key so that
// a check can tell which opponent it sees. Opponent 2 is "O2" with rank 42, user id 502 and power
// 2000, so row r of the list stands for user id 501 + r. With n = 0 the result is "{}", a section
// that is present but empty.
std::string opponents(int n) {
    std::string r;
    for (int i = 1; i <= n; ++i)
        r += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + R"(":{"NickName":"O)" +
             std::to_string(i) + R"(","RankId":")" + std::to_string(40 + i) + R"(","UserId":")" +
             std::to_string(500 + i) + R"(","UserLevel":"30","UserIcon":"2","Power":")" +
             std::to_string(1000 * i) + "\"}";
    return "{" + r + "}";
}

// Wraps an opponent list in a whole 24001 reply. The defaults matter to the tests below: three
// challenges left, no logs, and a speed-up cost of 20, which turns the fixture's 100 gold into 80.
// The two best players have ranks 1 and 7, so look mode has fewer rows than a list of three
// opponents and two different effect sets.
std::string reply(const std::string& opponentList, int restTimes = 3, const std::string& logs = "{}",
                  int cost = 20) {
    // The three braces at the very end close RankFightInfo, body and the root in that order. A
    // test further down inserts another section by counting back from them, so a change to this
    // nesting has to be followed there.
    return R"({"flag":1,"body":{"RankFightInfo":{"RestTimes":")" + std::to_string(restTimes) +
           R"(","RankId":"57","SpeendCostValue":")" + std::to_string(cost) +
           R"(","WinningStreak":"3","BestPlayers":{"1":{"NickName":"Lu Bu","RankId":"1","UserId":"1"},)"
           R"("2":{"NickName":"Zhao Yun","RankId":"7","UserId":"2"}},"Opponent":)" +
           opponentList + R"(,"LogRecord":)" + logs + "}}}";
}

class PlayPorceViewTest : public PanelNetTest {
protected:
    // The city scene gives the page its magnifier, and 100 gold covers the default speed-up cost.
    // A test that needs another scene or amount sets it after this and before it opens the page or
    // asks for the speed-up.
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setCurrScene(kSceneCity);
        player()->setGold(100);
    }
    void TearDown() override {
        battle.refuse(0);
        PanelNetTest::TearDown();
    }
    // Puts a reply straight into the shared record without any request to the peer. The singleton
    // is created on first use, so this also works after a closing window has taken the previous
    // record away.
    void load(const std::string& json) {
        engine::RefPtr<engine::Object> r(CJsonReader::CJsonToObject(json.c_str()));
        Singleton<RankFightModel>::instance()->getModelInfo(r.get());
    }
    // The arena page of the window opened by id, its list built.
    PlayPorceView* open(const std::string& json) {
        // The record has to be filled before the window opens, because the page takes its counters
        // and its list from there.
        load(json);
        // The checks in this helper are EXPECT and not ASSERT, since a fatal assertion cannot be
        // used in a function that returns a value. The helper returns null instead, and the tests
        // stop on that with their own ASSERT_NE.
        EXPECT_TRUE(panels()->open(ViewIds::kPlayPorce, PanelArgs{.first = PlayPorceView::kArenaPage}));
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
        EXPECT_NE(window, nullptr);
        return window ? dynamic_cast<PlayPorceView*>(window->getViewByIndex(0)) : nullptr;
    }
    // A player with 100 gold, whose speed-ups are accepted or refused from now on.
    void speedUpsAnswered(bool accepted) {
        // Gold is put back to 100 here so that a case in a loop does not start from what an
        // accepted speed-up of the case before left.
        player()->setGold(100);
        if (accepted)
            game.accept(PlayPorceView::kSpeedUpRequest, "{}");
        else
            game.refuse(PlayPorceView::kSpeedUpRequest, R"({"-91030001":"no"})");
    }
    static std::string str(engine::LabelBMFont* l) { return l ? l->getString() : "<none>"; }
    static std::string str(engine::LabelTTF* l) { return l ? l->getString() : "<none>"; }
    // Compares the complete text of each running toast with the panel text of the key. Several
    // toasts may be running at once, so a match on one of them is enough.
    static bool toastShown(const std::string& key) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == panelText(key)) return true;
        return false;
    }
};

// Goes through lists shorter than, equal to and longer than the four opponents that fit in view,
// because the place of the holder and the scrolling depend on that count.
TEST_F(PlayPorceViewTest, TheCountersAndTheListByOpponentCount) {
    const struct {
        int n;
        bool scrolls;
    } cases[] = {{1, false}, {3, false}, {4, false}, {6, true}};
    // Every case opens a window of its own and closes it at the end, so no selection or scroll
    // state passes from one count to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        PlayPorceView* page = open(reply(opponents(c.n)));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getTable(), nullptr);
        EXPECT_EQ(str(page->getRankLabel()), "57");
        // Rest times and streak are both 3 in this reply, so these two lines would not notice the
        // two labels being swapped.
        EXPECT_EQ(str(page->getRestLabel()), "3");
        EXPECT_EQ(str(page->getStreakLabel()), "3");
        EXPECT_EQ(page->getTable()->getRowNumber(), c.n);
        EXPECT_EQ(page->getTable()->getIsScroll(), c.scrolls);
        // A quarter of 880 is 220. One opponent gives (3 - 1) * 15 - 3 * 220 / 2 = 30 - 330 =
        // -300, three give 0 - 110 = -110, and from four on the holder stays at 40.
        const float w = 880.0f / 4; // the holder's width, four in view
        const float expected =
            c.n < 4 ? static_cast<float>((3 - c.n) * 15 - static_cast<int>((4 - c.n) * w / 2)) : 40;
        EXPECT_FLOAT_EQ(page->getHolder()->getPositionX(), expected);
        // Nothing was tapped, so row 0 comes from the page's own first choice, and the opponent id
        // has to follow it: 500 + 1 = 501.
        EXPECT_EQ(page->getSelectedRow(), 0);
        EXPECT_EQ(page->getOpponentId(), 501) << "the selected row's opponent";
        PlayPorceCell* first = page->cellAtRow(0);
        ASSERT_NE(first, nullptr);
        // The challenge button and the power display take turns within a cell: the selected row
        // shows the button, the others show the power.
        EXPECT_TRUE(first->getBtn()->isVisible());
        EXPECT_FALSE(first->getPowerNode()->isVisible());
        if (c.n > 1) {
            PlayPorceCell* second = page->cellAtRow(1);
            ASSERT_NE(second, nullptr);
            EXPECT_FALSE(second->getBtn()->isVisible());
            EXPECT_TRUE(second->getPowerNode()->isVisible());
            // The second opponent's power is 1000 * 2, and its level of 30 comes out with the
            // "Lv." prefix.
            EXPECT_EQ(str(second->getPowerLabel()), "2000");
            EXPECT_EQ(str(second->getLevelLabel()), "Lv.30");
        }
        EXPECT_NE(page->getMagnifier(), nullptr) << "in the city";
        EXPECT_FALSE(page->getSpeedUpButton()->isVisible());
        // A second refresh builds nothing new.
        ZZ_TableView* table = page->getTable();
        // The table pointer is compared across the refresh. A rebuilt table would also throw away
        // the cells and the touch state the player is using.
        page->refresh();
        EXPECT_EQ(page->getTable(), table);
        panels()->close(ViewIds::kPlayPorce);
        // Lets the close run to its end before the next case loads its reply. The closing page
        // takes the shared record with it, and a late removal could hit the new one.
        settle();
    }
}

// Look mode swaps the list to the best players in the same table and has to leave the selection
// among the opponents untouched, so the test selects a row first and looks for it again after the
// return.
TEST_F(PlayPorceViewTest, LookModeShowsTheBestPlayersWhoCannotBeFought) {
    PlayPorceView* page = open(reply(opponents(3)));
    ASSERT_NE(page, nullptr);
    // The row number alone drives the selection; the table argument can be null, which lets a test
    // select without a touch. Row 1 is chosen because it differs from the default row 0.
    page->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(page->getOpponentId(), 502);
    page->btnClickLook();
    EXPECT_TRUE(page->isLookMode());
    // Two rows are the two best players of the reply, against three opponents before, so the count
    // shows that the table really changed its source.
    EXPECT_EQ(page->getTable()->getRowNumber(), 2);
    EXPECT_TRUE(page->getReturnButton()->isVisible());
    EXPECT_FALSE(page->getLookButton()->isVisible());
    EXPECT_FALSE(page->getRestLabel()->isVisible());
    // No cell offers the challenge button in this mode, not even the one in the selected row, and
    // each shows its power and rank effect instead.
    for (int row = 0; row < 2; ++row) {
        PlayPorceCell* cell = page->cellAtRow(row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_FALSE(cell->getBtn()->isVisible()) << row;
        EXPECT_TRUE(cell->getPowerNode()->isVisible()) << row;
        EXPECT_TRUE(cell->getEffectNode()->isVisible()) << row;
    }
    // Rank 1 plays set 1, rank 7 set 4.
    EXPECT_EQ(page->cellAtRow(0)->getEffectFrame(), "PlayPorceEff_Top1_1.png");
    EXPECT_EQ(page->cellAtRow(1)->getEffectFrame(), "PlayPorceEff_Top4_1.png");
    // A tap on a best player is answered with a toast and must not move the selection. It goes to
    // row 0 on purpose: had it been taken, the return below would find row 0 and opponent 501.
    page->TableListCellWithSelected(nullptr, 0);
    EXPECT_TRUE(toastShown("cantFightThis"));
    // Back: the opponent of the selected row again.
    page->btnClickReturn();
    EXPECT_FALSE(page->isLookMode());
    EXPECT_EQ(page->getTable()->getRowNumber(), 3);
    EXPECT_EQ(page->getSelectedRow(), 1);
    EXPECT_EQ(page->getOpponentId(), 502);
    panels()->close(ViewIds::kPlayPorce);
}

// Each case feeds one log and checks up to three labels in a row. For the player's own attack they
// are a fixed text, the opponent's name and the result; for an attack on the player they are the
// attacker's name and the result, with the third label hidden.
TEST_F(PlayPorceViewTest, TheLogRows) {
    // Equal FromRankId and ToRankId mean that the fight moved nobody, which picks a different text
    // from a change of rank. On a change the number added is the new rank for the player's own win
    // (9 to 5 adds "5") but the old one for a rank lost to an attacker (4 to 8 adds "4").
    const struct {
        const char* name;
        const char* log; // the log under key 1
        std::string a, b, c;
        bool cShown;
    } cases[] = {
        {"won, rank kept",
         R"({"iFight":"1","FightResult":"1","FromRankId":"5","ToRankId":"5","PeerName":"Cao"})",
         panelText("challengelog"), "Cao", panelText("logRecordWinL"), true},
        {"won, new rank",
         R"({"iFight":"1","FightResult":"1","FromRankId":"9","ToRankId":"5","PeerName":"Cao"})",
         panelText("challengelog"), "Cao", panelText("logRecordWin") + "5", true},
        {"lost an attack",
         R"({"iFight":"1","FightResult":"0","FromRankId":"9","ToRankId":"9","PeerName":"Cao"})",
         panelText("challengelog"), "Cao", panelText("logRecordFail"), true},
        {"attacked, kept",
         R"({"iFight":"0","FightResult":"1","FromRankId":"4","ToRankId":"4","PeerName":"<b>Sun</b>"})",
         "<b>Sun</b>", panelText("alogRecordFailH"), "", false},
        {"attacked, rank lost",
         R"({"iFight":"0","FightResult":"1","FromRankId":"4","ToRankId":"8","PeerName":"Sun"})", "Sun",
         panelText("alogRecordWin") + "4", "", false},
        {"attacked, held",
         R"({"iFight":"0","FightResult":"0","FromRankId":"4","ToRankId":"4","PeerName":"Sun"})", "Sun",
         panelText("alogRecordFail"), "", false},
    };
    // The name with tags in it has to come out unchanged: the label shows it as plain text and
    // neither strips nor interprets it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayPorceView* page = open(reply(opponents(2), 3, std::string(R"({"1":)") + c.log + "}"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(str(page->getLogLabel(0, 0)), c.a);
        EXPECT_EQ(str(page->getLogLabel(0, 1)), c.b);
        // For attacks on the player the third label is hidden, and its text is then left
        // unchecked, since what a hidden label holds does not matter.
        EXPECT_EQ(page->getLogLabel(0, 2)->isVisible(), c.cShown);
        if (c.cShown) {
            EXPECT_EQ(str(page->getLogLabel(0, 2)), c.c);
        }
        // B after A, C after B, 5 apart.
        engine::LabelTTF* a = page->getLogLabel(0, 0);
        engine::LabelTTF* b = page->getLogLabel(0, 1);
        // The place is worked out from the real width of the first label, so the gap stays 5 for a
        // short name as well as for a long text.
        EXPECT_FLOAT_EQ(b->getPositionX(), a->getPositionX() + a->boundingBox().size.width + 5);
        // Only one log: the second row keeps the layout's texts.
        EXPECT_EQ(str(page->getLogLabel(1, 0)), "");
        panels()->close(ViewIds::kPlayPorce);
        settle();
    }
}

// A challenge takes two steps on the battle peer, a login and then the request that names the
// opponent, and the pending flag covers both. The test follows it through a refusal at the second
// step and then at the first.
TEST_F(PlayPorceViewTest, AChallengeLogsInAndAsksForTheSelectedOpponent) {
    // Refusing the fight keeps the page open after the exchange. An accepted one would leave for
    // the battle scene, and the rest of the test would have no page to work on.
    battle.refuse(PlayPorceView::kChallengeRequest);
    PlayPorceView* page = open(reply(opponents(3)));
    ASSERT_NE(page, nullptr);
    page->TableListCellWithSelected(nullptr, 2);
    // Counts are taken before the action and compared as differences, so messages that reached the
    // peer earlier do not disturb the check.
    const std::size_t logins = battle.countOf(PlayPorceView::kLoginRequest);
    const std::size_t fights = battle.countOf(PlayPorceView::kChallengeRequest);
    page->cellAtRow(2)->onChallenge();
    // The flag is up as soon as the call returns, before any reply has been pumped.
    EXPECT_TRUE(page->isChallengePending());
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(PlayPorceView::kChallengeRequest) == fights + 1; }));
    EXPECT_EQ(battle.countOf(PlayPorceView::kLoginRequest), logins + 1);
    // Row 2 holds the third opponent, so the id sent is 500 + 3 = 503.
    EXPECT_EQ(battle.messagesOfType(PlayPorceView::kChallengeRequest).back().paraNumber("OpUserId"), 503);
    // Refused: no battle, and the pending flag goes.
    ASSERT_TRUE(pumpUntil([&] { return !page->isChallengePending(); }));
    EXPECT_NE(panels()->getPanelById(ViewIds::kPlayPorce), nullptr);
    // A refused login asks nothing further.
    battle.refuse(PlayPorceView::kLoginRequest);
    // This time the challenge starts from the page and not from a cell. The login count goes up to
    // two in total, while the fight count must stay at the one from before.
    page->onChallenge();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(PlayPorceView::kLoginRequest) == logins + 2; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isChallengePending(); }));
    // Gives a wrongly sent fight request time to reach the peer; without this wait the check below
    // could pass just because it ran too early.
    settle();
    EXPECT_EQ(battle.countOf(PlayPorceView::kChallengeRequest), fights + 1);
    panels()->close(ViewIds::kPlayPorce);
}

// An opponent's set-up never answered ends the challenge at its time-out: a speed-up accepted later
// starts no login of its own.
TEST_F(PlayPorceViewTest, AnUnansweredChallengeEndsAtItsTimeOutAndALaterSpeedUpStartsNone) {
    // A silent peer takes the request and sends neither acceptance nor refusal, so the time-out is
    // the one thing left that can end the challenge.
    battle.setSilent(PlayPorceView::kChallengeRequest);
    game.accept(PlayPorceView::kSpeedUpRequest, "{}");
    player()->setGold(100);
    PlayPorceView* page = open(reply(opponents(3)));
    ASSERT_NE(page, nullptr);
    page->TableListCellWithSelected(nullptr, 1);
    const std::size_t fights = battle.countOf(PlayPorceView::kChallengeRequest);
    page->onChallenge();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(PlayPorceView::kChallengeRequest) == fights + 1; }));
    EXPECT_TRUE(page->isChallengePending());
    // One second past the limit, so the result does not hang on how the steps round at the exact
    // moment.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(page->isChallengePending());
    // Taken after the time-out, so the login of the challenge that ended is already counted and
    // any increase from here on would come from the speed-up.
    const std::size_t logins = battle.countOf(PlayPorceView::kLoginRequest);
    page->sureSpeedUp();
    // The gold drops from 100 to 80 when the acceptance is handled, which makes it the sign that
    // the speed-up is through. A challenge still remembered by mistake would go on from that
    // moment, hence the settle before the counts.
    ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == 80; }));
    settle();
    EXPECT_EQ(battle.countOf(PlayPorceView::kLoginRequest), logins);
    EXPECT_EQ(battle.countOf(PlayPorceView::kChallengeRequest), fights + 1);
    panels()->close(ViewIds::kPlayPorce);
}

// Nothing is selected by hand here, so the fight goes to the opponent of row 0, user id 501.
TEST_F(PlayPorceViewTest, AnAcceptedChallengeEntersTheRankFight) {
    PlayPorceView* page = open(reply(opponents(2)));
    ASSERT_NE(page, nullptr);
    page->onChallenge();
    // Both conditions are needed. While the scenes change, the running scene is the transition
    // itself, so the wait goes on until the transition is over and the player's current scene is
    // the battle.
    ASSERT_TRUE(driveUntil([&] {
        engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
        return !engine::TransitionScene::isTransition(scene) && player()->getCurrScene() == kSceneBattle;
    }));
    EXPECT_EQ(battle.messagesOfType(PlayPorceView::kChallengeRequest).back().paraNumber("OpUserId"), 501);
}

// Both cases have to stop before the login, because a login sent for a challenge that cannot take
// place would already count on the peer.
TEST_F(PlayPorceViewTest, NoChallengesLeftOrNoOpponentSendsNothing) {
    const struct {
        const char* name;
        int rest, n;
        const char* toast;
    } cases[] = {{"none left", 0, 2, "noRestTimesTip"}, {"no opponent", 3, 0, nullptr}};
    // With no challenges left the player gets a toast. For the empty list no toast is named, so
    // none is looked for, and the opponent id has to be 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayPorceView* page = open(reply(opponents(c.n), c.rest));
        ASSERT_NE(page, nullptr);
        const std::size_t logins = battle.countOf(PlayPorceView::kLoginRequest);
        page->onChallenge();
        settle();
        EXPECT_EQ(battle.countOf(PlayPorceView::kLoginRequest), logins);
        EXPECT_FALSE(page->isChallengePending());
        if (c.toast) {
            EXPECT_TRUE(toastShown(c.toast));
        }
        if (c.n == 0) {
            EXPECT_EQ(page->getOpponentId(), 0);
        }
        panels()->close(ViewIds::kPlayPorce);
        settle();
    }
}

// The price is taken when the reply accepts the speed-up and not when it is asked for, so a
// refusal needs no refund: 100 stays 100, while an acceptance leaves 100 - 20 = 80.
TEST_F(PlayPorceViewTest, OnlyAnAcceptedSpeedUpTakesTheGold) {
    const struct {
        const char* name;
        bool accepted;
        int gold;
    } cases[] = {{"refused", false, 100}, {"accepted", true, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        speedUpsAnswered(c.accepted);
        PlayPorceView* page = open(reply(opponents(2)));
        ASSERT_NE(page, nullptr);
        const std::size_t asked = game.countOf(PlayPorceView::kSpeedUpRequest);
        page->sureSpeedUp();
        // Waits for the request to arrive and for the page to stop waiting. The count alone would
        // be reached before the reply is handled, and the gold would be read too early.
        ASSERT_TRUE(pumpUntil([&] {
            return game.countOf(PlayPorceView::kSpeedUpRequest) == asked + 1 && !page->isRequestPending();
        }));
        EXPECT_EQ(game.messagesOfType(PlayPorceView::kSpeedUpRequest).back().paraNumber("CdType"), 1);
        EXPECT_EQ(player()->getGold(), c.gold);
        panels()->close(ViewIds::kPlayPorce);
        settle();
    }
    // Short of gold: the shortage prompt, no request.
    player()->setGold(5);
    PlayPorceView* page = open(reply(opponents(2)));
    ASSERT_NE(page, nullptr);
    const std::size_t asked = game.countOf(PlayPorceView::kSpeedUpRequest);
    page->sureSpeedUp();
    settle();
    EXPECT_EQ(game.countOf(PlayPorceView::kSpeedUpRequest), asked);
    EXPECT_NE(panels()->getViewById(1), nullptr) << "the gold shortage prompt";
}

TEST_F(PlayPorceViewTest, TheMagnifierLeadsToTodaysBoardWhoseReturnAsksAgain) {
    // This is the reply to the request made on the way back. Its rank of 33 differs from the 57
    // the window opens with, so the label shows which of the two replies the page was built from.
    game.accept(PlayPorceView::kInfoRequest, R"({"RankFightInfo":{"RankId":"33","RestTimes":"1"}})");
    PlayPorceView* page = open(reply(opponents(2)));
    ASSERT_NE(page, nullptr);
    page->callPanel();
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPlayPorce), nullptr);
    ASSERT_NE(panels()->getPanelById(ViewIds::kTodayRankings), nullptr);
    const std::size_t asked = game.countOf(PlayPorceView::kInfoRequest);
    // Running the board's callback stands for the player pressing return. The arena window comes
    // back after the reply is in, so the test has to pump for it.
    panels()->runCallBack(ViewIds::kTodayRankings);
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kPlayPorce) != nullptr; }));
    EXPECT_EQ(game.countOf(PlayPorceView::kInfoRequest), asked + 1);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTodayRankings), nullptr);
    // The window and its page are looked up again, because the earlier page pointer belongs to the
    // window that was closed.
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
    ASSERT_NE(window, nullptr);
    auto* fresh = dynamic_cast<PlayPorceView*>(window->getViewByIndex(0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(str(fresh->getRankLabel()), "33");
    panels()->close(ViewIds::kPlayPorce);
}

TEST_F(PlayPorceViewTest, OutsideTheCityThereIsNoMagnifier) {
    // The scene has to change before the page opens, since SetUp has already put the player in the
    // city.
    player()->setCurrScene(kSceneBattle);
    PlayPorceView* page = open(reply(opponents(2)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMagnifier(), nullptr);
    panels()->close(ViewIds::kPlayPorce);
}

// The record keeps its logs and reward boxes when a reply lacks those sections. A second reply can
// therefore show none of the first one's data just because the old record goes away with its page,
// and this test guards that link.
TEST_F(PlayPorceViewTest, ASecondReplyWithoutLogsOrBoxesLeavesNoneOfTheFirsts) {
    // The board's return asks 24001 again: this one has neither logs nor reward boxes.
    game.accept(PlayPorceView::kInfoRequest, R"({"RankFightInfo":{"RankId":"33","RestTimes":"1"}})");
    std::string first = reply(opponents(2), 3, R"({"1":{"PeerName":"Cao","iFight":"1","FightResult":"0"}})");
    // Two characters from the end is just behind the brace that closes RankFightInfo and still
    // inside body, so RankReward becomes its neighbour there and not a part of it.
    first.insert(first.size() - 2,
                 R"(,"RankReward":{"RewardRankId":"50","CanGetReward":"1","RewardBoxList":)"
                 R"({"1":{"Bright":"1","RankFrom":"1","RankTo":"9","RewardId":"1","Rewards":[]}}})");
    PlayPorceView* page = open(first);
    ASSERT_NE(page, nullptr);
    RankFightModel* model = Singleton<RankFightModel>::instance();
    // Makes sure that the first reply did fill both lists; otherwise finding them empty at the end
    // would prove nothing.
    ASSERT_EQ(model->getLogRecordModels().size(), 1u);
    ASSERT_EQ(model->getRankRewardModels().size(), 1u);
    EXPECT_EQ(str(page->getLogLabel(0, 0)), panelText("challengelog"));
    page->callPanel();
    settle();
    EXPECT_FALSE(Singleton<RankFightModel>::hasInstance()) << "the window's page took the record with it";
    panels()->runCallBack(ViewIds::kTodayRankings);
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kPlayPorce) != nullptr; }));
    // The instance has to be fetched again. The old pointer refers to a record that no longer
    // exists, and the second reply was read into a new one.
    model = Singleton<RankFightModel>::instance();
    EXPECT_EQ(model->getCurRankId(), 33);
    EXPECT_TRUE(model->getLogRecordModels().empty());
    EXPECT_TRUE(model->getRankRewardModels().empty());
    // The first reply set this to 50, so a 0 shows that the single values start afresh too, not
    // just the lists.
    EXPECT_EQ(model->getRewardRankId(), 0);
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
    ASSERT_NE(window, nullptr);
    auto* fresh = dynamic_cast<PlayPorceView*>(window->getViewByIndex(0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(str(fresh->getLogLabel(0, 0)), panelText("challengelog")) << "no log row of the first reply";
    panels()->close(ViewIds::kPlayPorce);
    settle();
    EXPECT_FALSE(Singleton<RankFightModel>::hasInstance());
}

// The new reply is read into the record while the old page is still up, and the window is then
// asked for once more. If a page that is dropped or replaced took the record along, the data just
// loaded would be lost.
TEST_F(PlayPorceViewTest, AWindowAskedForAgainWhileShownKeepsTheFreshRecord) {
    PlayPorceView* page = open(reply(opponents(2)));
    ASSERT_NE(page, nullptr);
    std::string again = reply(opponents(3));
    // The text replaced is exactly 13 characters long, quotes included. Rank 57 becomes 12, a
    // value that neither the first reply nor the opponents carry.
    again.replace(again.find(R"("RankId":"57")"), 13, R"("RankId":"12")");
    load(again);
    panels()->open(ViewIds::kPlayPorce, PanelArgs{.first = PlayPorceView::kArenaPage});
    settle();
    ASSERT_TRUE(Singleton<RankFightModel>::hasInstance()) << "a page dropped or replaced leaves the record";
    EXPECT_EQ(Singleton<RankFightModel>::instance()->getCurRankId(), 12);
    // Three opponents against two in the first reply confirm that the list as well as the counter
    // is the fresh one.
    EXPECT_EQ(Singleton<RankFightModel>::instance()->getOpponentModels().size(), 3u);
    panels()->close(ViewIds::kPlayPorce);
    settle();
}

// The page's tick leaves the timer on two occasions, when a panel closes, even a different one,
// and when a speed-up is accepted. The test adds the tick by hand each time and watches the number
// of timer objects.
TEST_F(PlayPorceViewTest, AnyPanelClosingAndAnAcceptedSpeedUpTakeThePagesTickOffTheTimer) {
    PlayPorceView* page = open(reply(opponents(2)));
    ASSERT_NE(page, nullptr);
    TimerManager* timer = Singleton<TimerManager>::instance();
    const auto tick = callfuncO_selector(PlayPorceView::coorTime);
    // Read after the page is open, so whatever the window itself put on the timer is part of the
    // base value.
    const unsigned int before = timer->timerObjectCount();
    timer->addTimerObjectForKey(page, tick);
    ASSERT_EQ(timer->timerObjectCount(), before + 1);
    ASSERT_TRUE(panels()->open(ViewIds::kPVPSelect));
    EXPECT_EQ(timer->timerObjectCount(), before + 1) << "opening is no close";
    panels()->close(ViewIds::kPVPSelect);
    EXPECT_EQ(timer->timerObjectCount(), before) << "\"CLOSE_PANEL\"";
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPlayPorce) != nullptr, true) << "the page itself stays";
    // The close above removed the tick, so it has to be added again before the second occasion can
    // be tried.
    timer->addTimerObjectForKey(page, tick);
    game.accept(PlayPorceView::kSpeedUpRequest, "{}");
    page->sureSpeedUp();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(PlayPorceView::kSpeedUpRequest) == 1 && !page->isRequestPending(); }));
    EXPECT_EQ(timer->timerObjectCount(), before) << "an accepted speed-up";
    panels()->close(ViewIds::kPlayPorce);
    settle();
}

} // namespace

// 94001 names the opponent the challenge was asked for; a refused login asks for none, and the player
// can challenge the opponent chosen since.
TEST_F(PlayPorceViewTest, AChallengeGoesToTheOpponentItsLoginWasFor) {
    battle.refuse(PlayPorceView::kChallengeRequest);
    for (const SelectionMoved& c : kSelectionMoved) {
        SCOPED_TRACE(c.name);
        PlayPorceView* page = open(reply(opponents(3)));
        ASSERT_NE(page, nullptr);
        answerBattleLogins(battle, c.flag);
        page->TableListCellWithSelected(nullptr, 2);
        const std::size_t logins = battle.countOf(PlayPorceView::kLoginRequest);
        const std::size_t fights = battle.countOf(PlayPorceView::kChallengeRequest);
        // Holding the replies keeps the login unanswered for as long as the test needs to move the
        // selection; otherwise the fight request could go out before the move.
        battle.holdReplies(true);
        page->cellAtRow(2)->onChallenge();
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(PlayPorceView::kLoginRequest) == logins + 1; }));
        page->TableListCellWithSelected(nullptr, 1);
        ASSERT_EQ(page->getOpponentId(), 502);
        // The case decides how the held login is answered. The two functions passed along let time
        // move on and tell whether the page is still waiting in either of its two ways.
        answerAfterTheMove(
            battle, c, [&](double s) { stepSeconds(s, 0.5f); },
            [&] { return page->isRequestPending() || page->isChallengePending(); });
        if (c.flag == 1) {
            ASSERT_TRUE(
                pumpUntil([&] { return battle.countOf(PlayPorceView::kChallengeRequest) == fights + 1; }));
            EXPECT_EQ(battle.messagesOfType(PlayPorceView::kChallengeRequest).back().paraNumber("OpUserId"),
                      503);
        }
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && !page->isChallengePending(); }));
        settle();
        // An accepted login brings one fight request, any other outcome brings none. The settle
        // before it leaves time for a surplus request to show up.
        const std::size_t asked = fights + (c.flag == 1 ? 1 : 0);
        EXPECT_EQ(battle.countOf(PlayPorceView::kChallengeRequest), asked);
        EXPECT_EQ(page->getOpponentId(), 502) << "the row chosen since stays chosen";
        // The player goes on with the opponent chosen since.
        answerBattleLogins(battle, 1);
        // The first challenge must leave nothing behind: the new one makes its own login, now
        // accepted, and names 502. The refused fight from before has kept the page open for it.
        page->onChallenge();
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(PlayPorceView::kChallengeRequest) == asked + 1; }));
        EXPECT_EQ(battle.messagesOfType(PlayPorceView::kChallengeRequest).back().paraNumber("OpUserId"), 502);
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        panels()->close(ViewIds::kPlayPorce);
        settle();
    }
}

// A challenge asked while a speed-up is out waits for it: accepted (while out or after its time-out), the
// speed-up goes on against the opponent the challenge was asked for, whichever row is chosen by then;
// refused, it asks for no fight.
TEST_F(PlayPorceViewTest, ASpeedUpGoesOnWithTheChallengeAskedWhileItWasOut) {
    battle.refuse(PlayPorceView::kChallengeRequest);
    for (const SelectionMoved& c : kSelectionMoved) {
        SCOPED_TRACE(c.name);
        speedUpsAnswered(c.flag == 1);
        PlayPorceView* page = open(reply(opponents(3)));
        ASSERT_NE(page, nullptr);
        const std::size_t logins = battle.countOf(PlayPorceView::kLoginRequest);
        const std::size_t fights = battle.countOf(PlayPorceView::kChallengeRequest);
        const std::size_t speedUps = game.countOf(PlayPorceView::kSpeedUpRequest);
        // Just the game peer is held. The battle peer stays free to answer, so a login sent too
        // early would show up in the count below.
        game.holdReplies(true);
        page->sureSpeedUp();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(PlayPorceView::kSpeedUpRequest) == speedUps + 1; }));
        page->TableListCellWithSelected(nullptr, 2);
        page->cellAtRow(2)->onChallenge();
        EXPECT_TRUE(page->isChallengePending()) << "the challenge waits for the speed-up";
        // The choice moves away after the challenge was asked, so 503 in the fight request can
        // come from nothing but the remembered opponent.
        page->TableListCellWithSelected(nullptr, 1);
        settle();
        EXPECT_EQ(battle.countOf(PlayPorceView::kLoginRequest), logins);
        answerAfterTheMove(
            game, c, [&](double s) { stepSeconds(s); }, [&] { return page->isRequestPending(); });
        // An acceptance takes the 20 gold and then carries on with login and fight. The other
        // outcome drops the waiting challenge as well, which shows in an unchanged login count and
        // the full 100 gold.
        if (c.flag == 1) {
            ASSERT_TRUE(
                pumpUntil([&] { return battle.countOf(PlayPorceView::kChallengeRequest) == fights + 1; }));
            EXPECT_EQ(battle.messagesOfType(PlayPorceView::kChallengeRequest).back().paraNumber("OpUserId"),
                      503);
            EXPECT_EQ(player()->getGold(), 80);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
            settle();
            EXPECT_EQ(battle.countOf(PlayPorceView::kLoginRequest), logins);
            EXPECT_EQ(player()->getGold(), 100);
        }
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        EXPECT_EQ(page->getOpponentId(), 502);
        panels()->close(ViewIds::kPlayPorce);
        settle();
    }
}
