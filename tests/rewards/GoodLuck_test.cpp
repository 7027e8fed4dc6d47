// The good-luck betting game over the loopback game peer: the opening's shortage rule, a bet accepted
// (the gold lowered by the price at the reply, the reels rolled to "LastGain", "MyCoin" once they rest,
// the next price from the reply before), the gold checked before each bet, one bet at a time, the
// refusals, the end of the game, recharging through the panel manager, and closing mid-roll.
#include "GameHooks.h"
#include "city/MainCityPort.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "rewards/GoodLuck.h"
#include "rewards/RewardsViewIds.h"
#include "rewards/Roll.h"
#include "rewards/RollNum.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Builds the body of an accepted record reply. The numbers travel as quoted strings, and the
// default gain has four digits, so the reels have to pad it with a leading zero.
std::string record(int less, int pay, int gain = 1234) {
    return R"({"Max":"5000","Less":")" + std::to_string(less) + R"(","LastGain":")" + std::to_string(gain) +
           R"(","Pay":")" + std::to_string(pay) + R"("})";
}

// Builds the body of an accepted bet. Pay is the price of the following bet, not of the one being
// answered, and MyCoin is the gold the player ends up with once the reels rest.
std::string bet(int less, int gain, int myCoin, int pay) {
    return R"({"Max":"6000","Less":")" + std::to_string(less) + R"(","LastGain":")" + std::to_string(gain) +
           R"(","MyCoin":")" + std::to_string(myCoin) + R"(","Pay":")" + std::to_string(pay) + R"("})";
}

std::string shown(engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}

// Looks for the exact text among the toasts still running, so a toast left over from an earlier
// case would count as well.
bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

struct ChargeRecorder final : MainCityPort {
    int charges = 0;
    void clickChargeHD() override { ++charges; }
};

class GoodLuckTest : public PanelNetTest {
protected:
    // The base fixture comes first because the peer it sets up receives the sample replies. The
    // starting gold of 1000 is what the later sums build on, such as 1000 - 20 = 980.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        gold(1000);
    }
    void TearDown() override {
        // Puts the game's own hooks back before the base teardown, since a test may have installed
        // a city port that lives only as long as its body.
        installGameHooks();
        PanelNetTest::TearDown();
    }
    static void gold(int amount) { player()->setGold(amount); }
    static int gold() { return player()->getGold(); }
    // Returns once the record reply has been handled, so callers can read labels and reels at
    // once. It uses EXPECT because ASSERT needs a void function; a missing panel therefore comes
    // back as null, and callers check for it.
    GoodLuck* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kGoodLuck));
        auto* panel = dynamic_cast<GoodLuck*>(panels()->getPanelById(ViewIds::kGoodLuck));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    // Waits for the reply only, not for the reels: on return an accepted bet has lowered the gold
    // and is still rolling. Follow with rollOut before looking at the server's gold.
    void press(GoodLuck* panel) {
        panel->onBetButton();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    }
    // Steps at most 300 times by 0.01 s, about 3 s of game time, and stops at the first step that
    // finds the reels at rest. False means they were still turning.
    bool rollOut(GoodLuck* panel) {
        for (int p = 0; p < 300 && panel->isRolling(); ++p)
            stepSeconds(0.01, 0.01f);
        return !panel->isRolling();
    }
};

TEST_F(GoodLuckTest, TheOpeningLetsABetRechargesOrDoesNothingByGoldAndBetsLeft) {
    // Gold equal to the price is enough at the opening: 20 for 20 may bet, 19 must recharge. With
    // no bets left, enough gold still gives Bet but short gold gives None, and a count of -1 gives
    // None even with 100 gold.
    const struct {
        int gold, less, pay;
        GoodLuck::Action action;
    } cases[] = {
        {20, 3, 20, GoodLuck::Action::Bet},    {19, 3, 20, GoodLuck::Action::Recharge},
        {100, 0, 20, GoodLuck::Action::Bet},   {10, 0, 20, GoodLuck::Action::None},
        {100, -1, 20, GoodLuck::Action::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gold << " " << c.less);
        // Gold and record are set before opening, because the button's action is settled when the
        // record reply comes in.
        gold(c.gold);
        game.accept(GoodLuck::kRecordRequest, record(c.less, c.pay));
        GoodLuck* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getAction(), c.action);
        EXPECT_EQ(shown(panel->getLessTimeLabel()), panelText("LessTime", {std::to_string(c.less)}));
        EXPECT_EQ(shown(panel->getBetGoldLabel()), panelText("BetGold", {std::to_string(c.pay)}));
        EXPECT_EQ(shown(panel->getMaxGoldLabel()), panelText("MaxGold", {"5000"}));
        // The still reels show the last gain, 01234.
        ASSERT_NE(panel->getReels(), nullptr);
        auto* window =
            dynamic_cast<engine::Sprite*>(panel->getReels()->reelAt(1)->getChildByTag(Roll::kWindowTag));
        ASSERT_NE(window, nullptr);
        // The digits of 01234 sit 71 apart in the texture, so reel 1, holding the digit 1, has its
        // window at 1 * 71.
        EXPECT_EQ(window->getTextureRect().origin.y, 71);
        panels()->close(ViewIds::kGoodLuck);
    }
}

TEST_F(GoodLuckTest, ABetLowersTheGoldByThePriceRollsToTheGainAndThenTakesTheServersGold) {
    GoodLuck* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel);
    EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), 1u);
    // The record's price (20) at the reply; the reels roll to 00888.
    EXPECT_EQ(gold(), 980);
    EXPECT_TRUE(panel->isRolling());
    EXPECT_FALSE(panel->getBetButton()->getEnabled());
    // A press during the roll has to be ignored. Settling afterwards gives a wrongly sent bet time
    // to reach the peer, without which the count below would prove little.
    panel->onBetButton();
    settle();
    EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), 1u);
    ASSERT_TRUE(rollOut(panel));
    // 980 left after the price plus the gain of 888 makes the server's 1868.
    EXPECT_EQ(gold(), 1868);
    EXPECT_TRUE(panel->getBetButton()->getEnabled());
    EXPECT_EQ(shown(panel->getLessTimeLabel()), panelText("LessTime", {"2"}));
    EXPECT_EQ(shown(panel->getBetGoldLabel()), panelText("BetGold", {"40"}));
    EXPECT_EQ(shown(panel->getMaxGoldLabel()), panelText("MaxGold", {"5000"}));
    RollNum* reels = panel->getReels();
    ASSERT_NE(reels, nullptr);
    // The digits of 00888 give stop offsets 0, 0, 568, 568 and 568, since 8 * 71 = 568.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reels->reelAt(i)->getStopOffset(), 71 * RollNum::digitsOf(888)[i]) << i;
    // The second bet costs the price the first reply gave.
    press(panel);
    EXPECT_EQ(gold(), 1828);
    ASSERT_TRUE(rollOut(panel));
    // The peer gives the same answer again, so the gold returns to 1868. Adding the gain locally
    // would give 1828 + 888 = 2716, which shows that MyCoin replaces the gold.
    EXPECT_EQ(gold(), 1868);
    panels()->close(ViewIds::kGoodLuck);
}

// A second press while a bet is out (sends nothing), and again after its time-out (a second bet at the
// price still shown), then the answers: each accepted bet lowers the gold by the price it was made at,
// not by the next price a reply meanwhile brought; a refused one lowers nothing.
TEST_F(GoodLuckTest, EachBetLowersTheGoldByThePriceItWasMadeAt) {
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        // The case before has changed the gold, so each one starts from 1000 again.
        gold(1000);
        game.accept(GoodLuck::kRecordRequest, record(3, 20));
        // The counter is shared and atomic, so copies of the script count together, even when it
        // runs on another thread than the test.
        auto answered = std::make_shared<std::atomic<int>>(0);
        const bool secondAccepted = c.secondAccepted;
        // The first bet answered raises the next price to 40. The second is refused with flag 0 or
        // accepted, depending on the case.
        game.setScript(GoodLuck::kBetRequest, [answered, secondAccepted](const WirePeer::Message& m) {
            if (++*answered == 1)
                return std::vector<std::string>{WirePeer::replyJson(m, 1, bet(2, 888, 1868, 40))};
            if (!secondAccepted)
                return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"-23008001":"no"})")};
            return std::vector<std::string>{WirePeer::replyJson(m, 1, bet(1, 777, 2605, 60))};
        });
        GoodLuck* panel = open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(askTwice(
            game, GoodLuck::kBetRequest, [&] { panel->onBetButton(); }, [&] { panel->onBetButton(); },
            c.afterTimeOut));
        // One accepted bet leaves 980 and two leave 960. Charging the second at the 40 brought by
        // the first reply would leave 940.
        EXPECT_EQ(gold(), 1000 - 20 - (c.secondTaken() ? 20 : 0))
            << "20 shown at each press, before the reels rest";
        game.clearScript(GoodLuck::kBetRequest);
        panels()->close(ViewIds::kGoodLuck);
    }
}

TEST_F(GoodLuckTest, EveryPressChecksTheGoldAgainstTheNextPriceBeforeSending) {
    GoodLuck* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel);
    // The reels must rest before the gold is set by hand, because the end of the roll writes the
    // server's gold over whatever is there.
    ASSERT_TRUE(rollOut(panel));
    // The next price is 40: with 39 the press turns the button to recharging and sends nothing; so does
    // the second press, which never tested before.
    gold(39);
    panel->onBetButton();
    settle();
    EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), 1u);
    // Changing the gold from outside does not touch the button; it is the press that compares 39
    // with 40 and switches the action.
    EXPECT_EQ(panel->getAction(), GoodLuck::Action::Recharge);
    EXPECT_EQ(gold(), 39);
    panels()->close(ViewIds::kGoodLuck);
}

TEST_F(GoodLuckTest, TheEndOfABetTurnsTheButtonToRechargingWhenTheServersGoldIsShort) {
    // MyCoin is 30 here although 1000 - 20 + 5 would be 985, so the test can tell the server's
    // figure from a local sum.
    game.accept(GoodLuck::kBetRequest, bet(2, 5, 30, 40));
    GoodLuck* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel);
    ASSERT_TRUE(rollOut(panel));
    EXPECT_EQ(gold(), 30);
    EXPECT_EQ(panel->getAction(), GoodLuck::Action::Recharge);
    panels()->close(ViewIds::kGoodLuck);
}

TEST_F(GoodLuckTest, AtTheEndOfABetAGoldEqualToTheNextPriceIsShort) {
    // Unlike at the opening, 40 gold for a price of 40 is short here. The colour is the style key
    // expected on the price label, which changes together with the action.
    const struct {
        int myCoin;
        GoodLuck::Action action;
        int colour;
    } cases[] = {{39, GoodLuck::Action::Recharge, 1006},
                 {40, GoodLuck::Action::Recharge, 1006},
                 {41, GoodLuck::Action::Bet, 32}};
    SystemStyle* style = ::style();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.myCoin);
        game.accept(GoodLuck::kBetRequest, bet(2, 5, c.myCoin, 40));
        GoodLuck* panel = open();
        ASSERT_NE(panel, nullptr);
        press(panel);
        ASSERT_TRUE(rollOut(panel));
        EXPECT_EQ(gold(), c.myCoin);
        EXPECT_EQ(panel->getAction(), c.action);
        EXPECT_EQ(panel->getBetGoldLabel()->getFontFillColor(), style->getColorValue(c.colour));
        panels()->close(ViewIds::kGoodLuck);
        // The case left the server's 39, 40 or 41 on the player.
        gold(1000);
    }
}

TEST_F(GoodLuckTest, FromTheThirdPressAGoldEqualToTheNextPriceIsShortAndSendsNothing) {
    const struct {
        int gold;
        bool sends;
    } cases[] = {{39, false}, {40, false}, {41, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // The peer's count runs on through all cases of this test, so each case measures from
        // where it began.
        const std::size_t before = game.countOf(GoodLuck::kBetRequest);
        // The record's price 20 paid with exactly 20: the first press sends.
        gold(20);
        GoodLuck* panel = open();
        ASSERT_NE(panel, nullptr);
        press(panel);
        EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), before + 1);
        ASSERT_TRUE(rollOut(panel));
        // The second press never counts an equal gold as short: 40 for a price of 40 sends.
        gold(40);
        press(panel);
        EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), before + 2);
        ASSERT_TRUE(rollOut(panel));
        // The roll ended with 1868 against a price of 40, so the button still says Bet. Any change
        // seen after the third press comes from that press.
        ASSERT_EQ(panel->getAction(), GoodLuck::Action::Bet);
        // The third press, the next price 40 again.
        gold(c.gold);
        panel->onBetButton();
        // When the press sends nothing there is no pending request and this returns at once; the
        // settle after it catches a bet sent by mistake.
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        settle();
        EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), before + (c.sends ? 3 : 2));
        EXPECT_EQ(panel->getAction(), c.sends ? GoodLuck::Action::Bet : GoodLuck::Action::Recharge);
        // A sent bet leaves 41 - 40 = 1, while 39 and 40 stay untouched.
        EXPECT_EQ(gold(), c.sends ? c.gold - 40 : c.gold);
        panels()->close(ViewIds::kGoodLuck);
    }
}

TEST_F(GoodLuckTest, ARefusalWithFlagTwoNamesTheEmptyCountFirstAndChangesNothing) {
    const struct {
        int less;
        bool lessTip;
    } cases[] = {{0, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.less);
        // With 0 bets left and 1000 gold the button still offers a bet, so the press does reach
        // the peer and the refusal can be seen.
        game.accept(GoodLuck::kRecordRequest, record(c.less, 20));
        game.refuseWith(GoodLuck::kBetRequest, 2, R"({"-23008001":"no more bets"})");
        GoodLuck* panel = open();
        ASSERT_NE(panel, nullptr);
        press(panel);
        EXPECT_EQ(toastShown(panelText("LessTimeIsZero")), c.lessTip);
        EXPECT_TRUE(toastShown("no more bets"));
        EXPECT_EQ(gold(), 1000);
        EXPECT_FALSE(panel->isRolling());
        EXPECT_TRUE(panel->getBetButton()->getEnabled());
        EXPECT_EQ(panel->getAction(), GoodLuck::Action::Bet);
        panels()->close(ViewIds::kGoodLuck);
        // Lets the toasts run out. Otherwise the empty-count tip of the first case could still be
        // found in the second, which expects none.
        stepSeconds(3);
    }
}

TEST_F(GoodLuckTest, ARefusedRecordBuildsNoButtonAndNoReels) {
    game.refuse(GoodLuck::kRecordRequest, R"({"-23009001":"closed"})");
    GoodLuck* panel = open();
    ASSERT_NE(panel, nullptr);
    // The panel stays open after a refused record but has neither button nor reels, so code using
    // these getters must be ready for null.
    EXPECT_EQ(panel->getBetButton(), nullptr);
    EXPECT_EQ(panel->getReels(), nullptr);
    EXPECT_TRUE(toastShown("closed"));
    panels()->close(ViewIds::kGoodLuck);
}

TEST_F(GoodLuckTest, ANextPriceOfZeroEndsTheGame) {
    game.accept(GoodLuck::kBetRequest, bet(0, 100, 1080, 0));
    GoodLuck* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel);
    ASSERT_TRUE(rollOut(panel));
    EXPECT_TRUE(panel->isFinished());
    // The label for the maximum is reused for the closing text, while the other two are emptied.
    EXPECT_EQ(shown(panel->getMaxGoldLabel()), panelText("TimesFinish"));
    EXPECT_EQ(shown(panel->getLessTimeLabel()), "");
    EXPECT_EQ(shown(panel->getBetGoldLabel()), "");
    EXPECT_FALSE(panel->getBetButton()->getEnabled());
    // Calls the bet directly, going round the disabled button, to show that the finished state
    // itself stops a request.
    panel->callBet();
    settle();
    EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), 1u);
    panels()->close(ViewIds::kGoodLuck);
}

TEST_F(GoodLuckTest, RechargingClosesThePanelThroughTheManagerAndOpensTheShop) {
    ChargeRecorder charge;
    installCityPort(&charge);
    // 5 is below the record's price of 20, so the opening already offers recharging.
    gold(5);
    GoodLuck* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getAction(), GoodLuck::Action::Recharge);
    // The panel closes inside this call, so the pointer must not be used after it. Nothing is
    // pumped before the checks, which means closing and opening the shop both happen at once.
    panel->onBetButton();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kGoodLuck), nullptr);
    EXPECT_EQ(panels()->getViewById(ViewIds::kGoodLuck), nullptr);
    EXPECT_EQ(charge.charges, 1);
    EXPECT_EQ(game.countOf(GoodLuck::kBetRequest), 0u);
}

TEST_F(GoodLuckTest, ClosingMidRollKeepsTheRepliesGoldAndAnIdleCloseWritesNothing) {
    GoodLuck* panel = open();
    ASSERT_NE(panel, nullptr);
    press(panel);
    ASSERT_TRUE(panel->isRolling());
    panels()->close(ViewIds::kGoodLuck);
    // Closing does not wait for the reels: the gold goes straight from 980 to the server's 1868.
    EXPECT_EQ(gold(), 1868);
    // Steps on for longer than the close needs, so a roll callback that outlived the panel would
    // show up as a changed gold.
    stepSeconds(2, 0.01f);
    EXPECT_EQ(gold(), 1868);
    // Opened and closed without a bet, while the gold changes elsewhere.
    panel = open();
    ASSERT_NE(panel, nullptr);
    gold(4321);
    // With no bet made there is no server gold to write, and the 4321 set while the panel was open
    // has to survive the close.
    panels()->close(ViewIds::kGoodLuck);
    EXPECT_EQ(gold(), 4321);
}

} // namespace
