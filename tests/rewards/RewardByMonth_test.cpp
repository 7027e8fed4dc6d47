// The month cards (356) over the loopback peer: 15161's cards in their rows (titles, descriptions, days
// line, rewards, the button by "Flag"), the welfare flag from the claimable cards, a claim (15160) on its
// own card with the row number riding back, the count falling only for a claimable card, a refusal of
// either request, the recharge card, and a claim answered after the panel closed.
#include "rewards/RewardByMonth.h"

#include "city/CityViewIds.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "rewards/RewardByMonthCell.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Opens the month cards panel against the scripted peer and checks that four things stay in step:
// the stored card dictionaries, the row widgets, the count of claimable cards and the player's
// welfare flag. The list reply fills all four; an accepted claim then changes the one card it was
// sent for, lowers the count if that card was claimable, and the flag goes off when the count
// reaches 0. Table rows count from 0 while the dictionary's keys start at "1", so row 1 is card
// "2". Some tests build a cell of their own with the panel's callback, to press a card without
// going through the table.
class RewardByMonthTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setGold(1000);
        // The flag starts off, so a test that finds it on knows the panel turned it on.
        player()->setFuliYueKa(false, false);
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Returns once the list request is no longer pending, whether it was answered or refused, so
    // getCards may still be null in a panel that is returned. Null means the panel itself did not
    // open.
    RewardByMonth* open() {
        panels()->open(ViewIds::kRewardByMonth);
        auto* cards = dynamic_cast<RewardByMonth*>(panels()->getPanelById(ViewIds::kRewardByMonth));
        if (cards) pumpUntil([&] { return !cards->isRequestPending(); });
        return cards;
    }
    // Reaches the card widget through the table's cell, where it sits as the child with tag 0;
    // null when there is no such cell.
    static RewardByMonthCell* row(RewardByMonth* cards, int r) {
        TableViewCell* cell = cards->getTable()->cellAtIndex(static_cast<unsigned>(r));
        return cell ? dynamic_cast<RewardByMonthCell*>(cell->getChildByTag(0)) : nullptr;
    }
    static std::string caption(RewardByMonthCell* cell) {
        return cell->getButton()->getButtonText()->getString();
    }
};

TEST_F(RewardByMonthTest, TheCardsFillTheirRowsAndTheWelfareFlag) {
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(cards->getCards(), nullptr);
    EXPECT_EQ(cards->getTable()->getRowNumber(), 4);
    EXPECT_TRUE(cards->getTable()->getIsScroll()) << "four cards scroll in a list of three";
    // Of the four sample cards the first two have "Flag" 1; the third is taken and the fourth not
    // bought, so neither counts.
    EXPECT_EQ(cards->getClaimable(), 2);
    EXPECT_TRUE(player()->getFuliYueKa());
    EXPECT_NE(cards->getRechargeButton(), nullptr);
    EXPECT_EQ(std::string(cards->getInfoLabel()->getString()), panelText("CardInfo"));
    RewardByMonthCell* first = row(cards, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->getTitle()->getString()), "1" + panelText("eMonthCardType1"));
    EXPECT_EQ(std::string(first->getDesc()->getString()), panelText("eMonthCardDesc1", {"30", "5", "30"}));
    EXPECT_EQ(std::string(first->getDaysLabel()->getString()), "");
    // The days line is rich text, so the 5 is looked for between the end of one tag and the start
    // of the next.
    EXPECT_NE(std::string(first->getDaysLine()->getString()).find(">5<"), std::string::npos)
        << first->getDaysLine()->getString();
    EXPECT_EQ(std::string(first->getCount(0)->getString()), "x100");
    EXPECT_NE(std::string(first->getName(1)->getString()), "") << "an award with no amount keeps its name";
    EXPECT_EQ(std::string(first->getCount(1)->getString()), "");
    EXPECT_EQ(std::string(first->getName(2)->getString()), "") << "a slot past the rewards is cleared";
}

// One sample card and what its row should show; the keys are looked up with panelText, so the
// cases do not depend on the wording.
struct CardCase {
    int row;
    const char* title; // before the card's name
    const char* nameKey;
    bool enabled;
    const char* captionKey;
    const char* daysKey; // the plain days label, or "" for none
    bool daysLine;       // the rich-text days line shows
};

TEST_F(RewardByMonthTest, EachCardStateHasItsButtonAndDaysLine) {
    const CardCase cases[] = {
        {0, "1", "eMonthCardType1", true, "getFirstRecharge", "", true}, // kind 1, 5 days, claimable
        {1, "", "eMonthCardType2", true, "getFirstRecharge", "", false}, // kind 2: no days line
        {2, "3", "eMonthCardType1", false, "haveGetReward", "lastDay",
         false},                                                // kind 1 on its last day, taken
        {3, "", "eMonthCardType2", true, "buyText", "", false}, // not bought
    };
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    // One cell refilled from row to row, as the list reuses its cells.
    engine::RefPtr<RewardByMonthCell> cell(RewardByMonthCell::create(nullptr, nullptr));
    ASSERT_NE(cell, nullptr);
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.row);
        cell->setInfo(c.row, cards->getCards());
        EXPECT_EQ(std::string(cell->getTitle()->getString()), c.title + panelText(c.nameKey));
        EXPECT_EQ(cell->getButton()->getEnabled(), c.enabled);
        EXPECT_EQ(caption(cell.get()), panelText(c.captionKey));
        // An empty key means no label at all, so it is compared with an empty string and not
        // looked up.
        EXPECT_EQ(std::string(cell->getDaysLabel()->getString()), *c.daysKey ? panelText(c.daysKey) : "");
        EXPECT_EQ(std::string(cell->getDaysLine()->getString()).empty(), !c.daysLine);
        EXPECT_EQ(std::string(cell->getName(1)->getString()).empty(), c.row != 0)
            << "only the first card has a second reward; the others clear what it showed";
    }
}

TEST_F(RewardByMonthTest, AClaimSendsItsOwnCardAndStoresTheNewState) {
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    RewardByMonthCell* second = row(cards, 1);
    ASSERT_NE(second, nullptr);
    second->callFuncReward();
    // The first claim is still pending, so this press is turned away: one message below, and the
    // gold added once.
    second->callFuncReward(); // one claim at a time
    ASSERT_TRUE(pumpUntil([&] { return !cards->isRequestPending(); }));
    settle();
    const auto sent = game.messagesOfType(RewardByMonth::kClaimType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("RewardType"), 2);
    EXPECT_EQ(sent[0].paraNumber("RewardLevel"), 2);
    EXPECT_FALSE(second->getButton()->getEnabled());
    EXPECT_EQ(caption(second), panelText("haveGetReward"));
    auto* card = dynamic_cast<Dictionary*>(cards->getCards()->objectForKey("2"));
    EXPECT_EQ(card->valueForKey("Flag")->intValue(), 2) << "the reply's state, under the row sent";
    // The neighbouring card must keep its state, which shows that the reply was stored under one
    // key only.
    EXPECT_EQ(
        dynamic_cast<Dictionary*>(cards->getCards()->objectForKey("1"))->valueForKey("Flag")->intValue(), 1);
    EXPECT_EQ(cards->getClaimable(), 1);
    // One claimable card is left, so the flag stays on; it goes off below when the second claim
    // brings the count from 1 to 0.
    EXPECT_TRUE(player()->getFuliYueKa());
    EXPECT_EQ(player()->getGold(), 1100) << "the reward applied once";
    // This claim can go out because the wait above ended the first one.
    row(cards, 0)->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return !cards->isRequestPending(); }));
    EXPECT_EQ(cards->getClaimable(), 0);
    EXPECT_FALSE(player()->getFuliYueKa());
}

TEST_F(RewardByMonthTest, AClaimOnACardThatWasNotClaimableLeavesTheCount) {
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    // Card 3 was taken ("Flag" 2); its claim is answered all the same.
    engine::RefPtr<RewardByMonthCell> taken(
        RewardByMonthCell::create(cards, callfuncND_selector(RewardByMonth::callFuncGetReward)));
    taken->setInfo(2, cards->getCards());
    taken->callFuncReward();
    ASSERT_TRUE(pumpUntil([&] { return !cards->isRequestPending(); }));
    settle();
    EXPECT_EQ(game.countOf(RewardByMonth::kClaimType), 1u);
    // Had the count followed each accepted claim and not the card's earlier state, it would be 1
    // here.
    EXPECT_EQ(cards->getClaimable(), 2);
    EXPECT_TRUE(player()->getFuliYueKa());
}

// Card 2 claimed while card 1's claim is out (turned away), and again after its time-out (sent), then
// the answers: each accepted claim stores its state in its own card and turns its own row's button off;
// a refused one leaves its card and row as they were.
TEST_F(RewardByMonthTest, EachClaimsReplyLandsOnItsOwnCard) {
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        // Copied to a local so that the script below captures a plain value and not the loop's
        // reference.
        const bool secondAccepted = c.secondAccepted;
        game.setScript(RewardByMonth::kClaimType, [secondAccepted](const WirePeer::Message& m) {
            // Only the claim for level 2 can be refused; the others are accepted with state 2 and
            // an empty reward list, so just the card states change.
            if (m.paraNumber("RewardLevel") == 2 && !secondAccepted)
                return std::vector<std::string>{
                    WirePeer::replyJson(m, 0, "{}", R"({"-15160001":"not yet"})")};
            return std::vector<std::string>{WirePeer::replyJson(m, 1, R"({"RewardInfo":[],"Flag":"2"})")};
        });
        RewardByMonth* cards = open();
        ASSERT_NE(cards, nullptr);
        // Presses row 0 and then row 1; afterTimeOut decides whether the second press comes while
        // the first claim is out or after it has timed out.
        ASSERT_TRUE(askTwice(
            game, RewardByMonth::kClaimType, [&] { row(cards, 0)->callFuncReward(); },
            [&] { row(cards, 1)->callFuncReward(); }, c.afterTimeOut));
        // The second card changes only when its claim was both sent and accepted, and every
        // expectation on row 1 and on the count follows from that.
        const bool secondClaimed = c.secondTaken();
        auto flagOf = [&](const char* key) {
            return dynamic_cast<Dictionary*>(cards->getCards()->objectForKey(key))
                ->valueForKey("Flag")
                ->intValue();
        };
        EXPECT_EQ(flagOf("1"), 2);
        EXPECT_EQ(flagOf("2"), secondClaimed ? 2 : 1);
        EXPECT_FALSE(row(cards, 0)->getButton()->getEnabled()) << "the first card's own button";
        EXPECT_EQ(caption(row(cards, 0)), panelText("haveGetReward"));
        EXPECT_EQ(row(cards, 1)->getButton()->getEnabled(), !secondClaimed);
        // The count starts at 2 and the first claim is accepted in each case, which leaves 1, or 0
        // when the second one lands too.
        EXPECT_EQ(cards->getClaimable(), secondClaimed ? 0 : 1);
        // Script and panel are both dropped, so the next case starts with a newly requested list
        // and the sample card states.
        game.clearScript(RewardByMonth::kClaimType);
        panels()->removeAllView();
    }
}

TEST_F(RewardByMonthTest, ARefusedClaimChangesNothing) {
    // The list is still answered as usual; the refusal applies to claims only.
    game.refuse(RewardByMonth::kClaimType, R"({"-15160001":"not yet"})");
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    row(cards, 0)->callFuncReward();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !cards->isRequestPending(); }));
    EXPECT_EQ(game.countOf(RewardByMonth::kClaimType), 1u);
    EXPECT_TRUE(row(cards, 0)->getButton()->getEnabled());
    // Button, count and gold are all as they were before the press, so the card can be claimed
    // again.
    EXPECT_EQ(cards->getClaimable(), 2);
    EXPECT_EQ(player()->getGold(), 1000);
}

TEST_F(RewardByMonthTest, ARefusedListKeepsThreeEmptyRowsAndNoRechargeButton) {
    game.refuse(RewardByMonth::kCardsType, R"({"-15161001":"closed"})");
    // Turned on beforehand, because with the fixture's default of off a panel that wrongly cleared
    // the flag would go unnoticed.
    player()->setFuliYueKa(true, false);
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    settle();
    EXPECT_EQ(cards->getCards(), nullptr);
    // Three is the row count the table has without any card data, not a number taken from a reply.
    EXPECT_EQ(cards->getTable()->getRowNumber(), 3);
    EXPECT_EQ(cards->getRechargeButton(), nullptr);
    EXPECT_TRUE(player()->getFuliYueKa()) << "a refusal leaves the flag";
}

TEST_F(RewardByMonthTest, NoClaimableCardTurnsTheFlagOff) {
    game.accept(
        RewardByMonth::kCardsType,
        R"({"CardInfo":{"1":{"CardType":"1","Flag":"2","Reward":{}},"2":{"CardType":"2","Flag":"0"}}})");
    // The flag starts on so that the change to off can be seen. Neither a taken card (2) nor one
    // not bought (0) counts as claimable.
    player()->setFuliYueKa(true, false);
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    settle();
    EXPECT_EQ(cards->getClaimable(), 0);
    EXPECT_FALSE(player()->getFuliYueKa());
    EXPECT_FALSE(cards->getTable()->getIsScroll());
    // With cards present the row count follows them, even below the three rows of an empty list.
    EXPECT_EQ(cards->getTable()->getRowNumber(), 2);
}

// Three and four cards are the two sides of the limit; one and six check that it holds further
// away.
TEST_F(RewardByMonthTest, TheListScrollsFromTheFourthCardOn) {
    const struct {
        int cards;
        bool scrolls;
    } cases[] = {{1, false}, {3, false}, {4, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        std::string info;
        // Builds the entries with keys from "1" and a comma before each one but the first; two
        // cards give "1":{...},"2":{...}.
        for (int k = 1; k <= c.cards; ++k)
            info += (k > 1 ? "," : "") + std::string("\"") + std::to_string(k) +
                    R"(":{"CardType":"2","Flag":"2"})";
        game.accept(RewardByMonth::kCardsType, R"({"CardInfo":{)" + info + "}}");
        RewardByMonth* cards = open();
        ASSERT_NE(cards, nullptr);
        settle();
        ASSERT_NE(cards->getCards(), nullptr);
        EXPECT_EQ(cards->getTable()->getRowNumber(), c.cards);
        EXPECT_EQ(cards->getTable()->getIsScroll(), c.scrolls);
        // Closed so that the next pass opens a new panel, which asks for the list with the new
        // card count.
        panels()->close(ViewIds::kRewardByMonth);
    }
}

TEST_F(RewardByMonthTest, TheRechargeCardClosesThePanelsSendingNothing) {
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    engine::RefPtr<RewardByMonthCell> buy(
        RewardByMonthCell::create(cards, callfuncND_selector(RewardByMonth::callFuncGetReward)));
    // Row 3 is the card not bought, whose button shows the buy caption; pressing it leads away
    // from the panel instead of to a claim.
    buy->setInfo(3, cards->getCards());
    buy->callFuncReward();
    settle();
    EXPECT_EQ(game.countOf(RewardByMonth::kClaimType), 0u);
    // The press closed the panel, so the test looks it up by id and does not use the cards pointer
    // again.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kRewardByMonth), nullptr);
}

TEST_F(RewardByMonthTest, AClaimAnsweredAfterThePanelClosedReachesNobody) {
    RewardByMonth* cards = open();
    ASSERT_NE(cards, nullptr);
    // Held before the press, so that the answer cannot come in before the panel is closed.
    game.holdReplies(true);
    row(cards, 0)->callFuncReward();
    // Gives the claim time to leave while the panel is still open.
    settle();
    panels()->close(ViewIds::kRewardByMonth);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // The player's gold is what a late reward would change; the panel pointer is not used after
    // the close.
    EXPECT_EQ(player()->getGold(), 1000);
}

// In the sign-in tabs, the month cards' 15161 is dropped by a switch away before its reply: shown again,
// the page asks again and its reply fills the rows; once the cards came, coming back asks nothing.
TEST_F(RewardByMonthTest, TheCardsTabAsksAgainWhenShownWithoutItsList) {
    // Replies are held before the tabs open, since opening them already sends the cards request.
    game.holdReplies(true);
    panels()->open(ViewIds::kSignInTabs);
    auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kSignInTabs));
    ASSERT_NE(tabs, nullptr);
    auto* cards = dynamic_cast<RewardByMonth*>(tabs->getViewByIndex(1));
    ASSERT_NE(cards, nullptr);
    // The first request must have reached the peer before the tabs are switched, or the counts
    // below would not tell a second ask from a late first one.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RewardByMonth::kCardsType) == 1; }));
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(1));
    settle();
    EXPECT_EQ(game.countOf(RewardByMonth::kCardsType), 1u) << "its first ask is still out";
    // Leaving the page gives up the pending request, so coming back without a list sends the
    // second one.
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(0));
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(1));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RewardByMonth::kCardsType) == 2; }));
    game.holdReplies(false);
    // Both requests were held and are let go together; the rows have to be filled even though the
    // first request was given up.
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return cards->getCards() != nullptr; }));
    EXPECT_GT(cards->getRowCount(), 0);
    EXPECT_NE(cards->getRechargeButton(), nullptr);
    // The same switch away and back as before, now with a list in hand, so the count stays at 2.
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(0));
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(1));
    settle();
    EXPECT_EQ(game.countOf(RewardByMonth::kCardsType), 2u) << "the cards held are kept";
}

} // namespace
