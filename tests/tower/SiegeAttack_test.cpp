// The siege panel over the loopback peers: its list as it opens (the choice, the lists' widths, the
// countdown), the buttons by raids left and "CanBuy", a list without opponents emptying the lists, the
// refresh when the countdown ends, the purchase of raids and the raid itself, accepted and refused; and
// the two opponent records as units.
#include "tower/SiegeAttack.h"

#include "GameHooks.h"
#include "arena/ArenaViewIds.h"
#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/HubCalls.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "tower/UserFightCell.h"
#include "tower/model/SnatchInfo.h"
#include "tower/model/SnatchListInfo.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/model/WarCostInfo.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

namespace {

// The cast gives null when the outermost JSON value is not an object, so the text passed in has to
// be one. The tests that build records from it hold the result in a RefPtr for as long as they
// read from it.
engine::Dictionary* parsed(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
}

// Builds a whole list answer, with the numbers sent as quoted strings. The opponents go in as raw
// text, so the caller writes the commas between entries, and an empty string gives "OpList":[].
// The long default countdown keeps tests that are not about its end from reaching it.
std::string list(const std::string& opponents, int rest, int canBuy, int cd = 600) {
    return R"({"OpList":[)" + opponents + R"(],"CanBuy":")" + std::to_string(canBuy) + R"(","RestTimes":")" +
           std::to_string(rest) + R"(","CdTime":")" + std::to_string(cd) + R"("})";
}

// Builds one entry for list(). The rewards are identical copies, since the tests only look at how
// many there are, and 0 rewards leaves an empty array.
std::string opponent(int id, int fighting, int rewards = 1) {
    std::string r;
    // The comma goes before each entry but the first: for 3 rewards i runs 0, 1, 2 and the text
    // becomes entry,entry,entry with no trailing comma.
    for (int i = 0; i < rewards; ++i)
        r += std::string(i ? "," : "") + R"({"GoodsId":"2","GoodsNum":"10","RewardType":"3"})";
    return R"({"Power":"100","UserId":")" + std::to_string(id) + R"(","Fighting":")" +
           std::to_string(fighting) + R"(","UserLevel":"10","NickName":"P","UserIcon":"1","Rewards":[)" + r +
           "]}";
}

// Opens the panel against two peers: "game" answers the list and the purchase, "battle" the raid.
// A test sets the answer it wants before the call that sends the request, then pumps until the
// answer has been taken in.
class SiegeAttackTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // These replies are what a test gets when it sets none of its own; the first test and the
        // raid test depend on their contents. A failed ASSERT here keeps the test body from
        // running.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setCurrScene(kSceneCity);
    }
    // Opens the panel and returns once its first list has been handled. It returns a value, so it
    // cannot use ASSERT; it reports with EXPECT and may return null, which each caller has to
    // check before going on.
    SiegeAttack* open() {
        // Read before opening, because opening is what sends the request; the wait below looks for
        // exactly one more than this.
        const std::size_t asked = game.countOf(SiegeAttack::kListRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kSiegeAttack));
        auto* siege = dynamic_cast<SiegeAttack*>(panels()->getPanelById(ViewIds::kSiegeAttack));
        EXPECT_NE(siege, nullptr);
        if (!siege) return nullptr;
        // Both conditions are needed. The count alone is reached while the answer is still on its
        // way, and "nothing pending" alone could hold before the request has reached the peer.
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(SiegeAttack::kListRequest) == asked + 1 && !siege->isRequestPending();
        }));
        return siege;
    }
    // The discount is worked out in float and then cut to a whole number, so the tests compare
    // with the whole amount that leaves the player's gold.
    static int discounted(int price) {
        return static_cast<int>(global()->getGoldDiscount(static_cast<float>(price)));
    }
    // The record that holds the price and the number of raids per purchase. The tests that read it
    // check it for null first.
    static WarCostInfo* cost() { return global()->getWarCostInfoByType(SiegeAttack::kFightType); }
};

// Runs on the loaded replies: three opponents, the first not raidable. The choice must therefore
// skip index 0 and land on index 1, and the reward list must follow that choice.
TEST_F(SiegeAttackTest, TheListChoosesTheFirstRaidableOpponentAndCentresTheShortLists) {
    SiegeAttack* siege = open();
    ASSERT_NE(siege, nullptr);
    ASSERT_EQ(siege->getOpponents()->count(), 3u);
    EXPECT_EQ(siege->getSelected(), 1) << "the first with \"Fighting\" 1";
    ASSERT_NE(siege->getOpponentList(), nullptr);
    EXPECT_EQ(siege->getOpponentList()->getRowNumber(), 3);
    // Three rows fit without scrolling; the test with five opponents covers the other side.
    EXPECT_FALSE(siege->getOpponentList()->getIsScroll());
    ASSERT_NE(siege->getRewardList(), nullptr);
    EXPECT_EQ(siege->getRewardList()->getRowNumber(), 2) << "the chosen opponent's rewards";
    // One hour, two minutes and five seconds, that is 3600 + 120 + 5 = 3725 seconds, with each
    // part padded to two digits.
    EXPECT_EQ(std::string(siege->getTimeLabel()->getString()), "01:02:05");
    EXPECT_EQ(std::string(siege->getRaidsLabel()->getString()), "2");
    ASSERT_NE(siege->opponentCell(0), nullptr);
    EXPECT_TRUE(siege->opponentCell(0)->isMarked()) << "\"Fighting\" 0 cannot be raided";
    EXPECT_FALSE(siege->opponentCell(1)->isMarked());
    EXPECT_TRUE(siege->opponentCell(1)->isSelected());
    // The tags in the name are shown as plain characters, so a player's name cannot style the
    // label.
    EXPECT_EQ(std::string(siege->opponentCell(0)->getName()->getString()), "<b>Lu</b>");
    // Choosing the third rebuilds its (empty) rewards and moves the highlight.
    siege->TableListCellWithSelected(nullptr, 2);
    EXPECT_EQ(siege->getSelected(), 2);
    // The third opponent has no rewards. Zero rows shows that the list was rebuilt, as the two
    // rows of the earlier choice would otherwise still stand.
    EXPECT_EQ(siege->getRewardList()->getRowNumber(), 0);
    EXPECT_TRUE(siege->opponentCell(2)->isSelected());
    EXPECT_FALSE(siege->opponentCell(1)->isSelected());
    panels()->close(ViewIds::kSiegeAttack);
}

// In these cases the buy button appears only with 0 raids left and "CanBuy" 1. Otherwise the fight
// button is shown, and it is enabled only when the chosen opponent's "Fighting" is 1.
TEST_F(SiegeAttackTest, TheButtonsFollowTheRaidsLeftAndWhetherMoreCanBeBought) {
    // Read {0, 1, 1, true, false, false} as: no raids left, more can be bought, opponent raidable,
    // so buy is shown and fight is neither shown nor enabled. With {0, 0, 1} nothing can be
    // bought, and the fight button stays shown and enabled even though no raids are left.
    const struct {
        int rest, canBuy, fighting;
        bool buy, fightShown, fightOn;
    } cases[] = {
        {2, 0, 1, false, true, true}, {2, 1, 2, false, true, false}, {0, 1, 1, true, false, false},
        {0, 0, 1, false, true, true}, {0, 0, 0, false, true, false}, {-1, 0, 1, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rest) + " " + std::to_string(c.canBuy) + " " +
                     std::to_string(c.fighting));
        // The first opponent is the choice whatever it holds: the one listed.
        game.accept(SiegeAttack::kListRequest, list(opponent(70001, c.fighting), c.rest, c.canBuy));
        SiegeAttack* siege = open();
        ASSERT_NE(siege, nullptr);
        EXPECT_EQ(siege->getBuyButton()->isVisible(), c.buy);
        // Visibility and enabling are checked apart, so that a hidden button which still takes
        // taps would be noticed.
        EXPECT_EQ(siege->getBuyButton()->getEnabled(), c.buy);
        EXPECT_EQ(siege->getFightButton()->isVisible(), c.fightShown);
        EXPECT_EQ(siege->getFightButton()->getEnabled(), c.fightOn);
        // Closed in each round so that the next open() builds a new panel and asks for the next
        // case's list.
        panels()->close(ViewIds::kSiegeAttack);
    }
}

TEST_F(SiegeAttackTest, FiveOpponentsScrollAndAListWithoutOpponentsEmptiesBothLists) {
    // Ids run from 70001 to 70005 and all are raidable, so the first is chosen. It alone carries
    // four rewards, which makes the reward list long enough to scroll.
    std::string five;
    for (int i = 0; i < 5; ++i)
        five += std::string(i ? "," : "") + opponent(70001 + i, 1, i == 0 ? 4 : 1);
    game.accept(SiegeAttack::kListRequest, list(five, 2, 0));
    SiegeAttack* siege = open();
    ASSERT_NE(siege, nullptr);
    EXPECT_TRUE(siege->getOpponentList()->getIsScroll());
    EXPECT_TRUE(siege->getRewardList()->getIsScroll()) << "four rewards scroll";
    // The answer is replaced before refresh() sends the request, otherwise the five opponents
    // would come back.
    game.accept(SiegeAttack::kListRequest, list("", 2, 0));
    siege->refresh();
    // The old list holds five entries, so a count of 0 can only be seen after the new answer has
    // been applied.
    ASSERT_TRUE(pumpUntil([&] { return !siege->isRequestPending() && siege->getOpponents()->count() == 0; }));
    EXPECT_EQ(siege->getOpponentList()->getRowNumber(), 0);
    EXPECT_EQ(siege->getRewardList()->getRowNumber(), 0);
    EXPECT_FALSE(siege->getFightButton()->isVisible());
    // Called directly, since the fight button is hidden by now: the method itself has to cope with
    // having no chosen opponent.
    siege->gotoSiegeFighting();
    // Gives a wrongly sent raid time to reach the peer; without it the count of 0 below would
    // prove nothing.
    settle();
    EXPECT_EQ(battle.countOf(SiegeAttack::kRaidRequest), 0u) << "nobody to raid";
    // An entry whose id is no 32-bit number is no opponent.
    game.accept(SiegeAttack::kListRequest,
                list(opponent(70001, 1) + R"(,{"UserId":"99999999999","Fighting":"1"})", 2, 0));
    siege->refresh();
    // 99999999999 is above 2147483647, the largest 32-bit value, so that entry is dropped while
    // the good one before it is kept: two sent, one listed.
    ASSERT_TRUE(pumpUntil([&] { return !siege->isRequestPending() && siege->getOpponents()->count() == 1; }));
    panels()->close(ViewIds::kSiegeAttack);
}

TEST_F(SiegeAttackTest, TheEndOfTheCountdownAsksForTheListAgain) {
    Singleton<TimerManager>::instance()->openTimer(); // the server clock runs on the game clock
    // A countdown of 2 seconds, short enough to be stepped through.
    game.accept(SiegeAttack::kListRequest, list(opponent(70001, 1), 2, 0, 2));
    SiegeAttack* siege = open();
    ASSERT_NE(siege, nullptr);
    const std::size_t asked = game.countOf(SiegeAttack::kListRequest);
    // One of the two seconds has gone by, so no request may go out yet. The settle() afterwards
    // lets an early one show up in the count.
    stepSeconds(1, 0.5f);
    settle();
    EXPECT_EQ(game.countOf(SiegeAttack::kListRequest), asked);
    // 1 + 2.5 = 3.5 seconds in all, past the end of the 2 second countdown.
    stepSeconds(2.5, 0.5f);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SiegeAttack::kListRequest) == asked + 1; }));
    panels()->close(ViewIds::kSiegeAttack);
}

// A purchase out when the countdown ends keeps the list from going: the countdown asks at its first
// tick after the purchase's answer, once; a refused list is not asked again.
TEST_F(SiegeAttackTest, ACountdownEndingWhileAPurchaseIsOutAsksOnceThePurchaseIsAnswered) {
    ASSERT_NE(cost(), nullptr);
    Singleton<TimerManager>::instance()->openTimer(); // the server clock runs on the game clock
    // No raids left and "CanBuy" 1 is the state in which a purchase is offered; the countdown is 2
    // seconds, so it runs out while the purchase is held.
    game.accept(SiegeAttack::kListRequest, list(opponent(70001, 1), 0, 1, 2));
    SiegeAttack* siege = open();
    ASSERT_NE(siege, nullptr);
    const std::size_t asked = game.countOf(SiegeAttack::kListRequest);
    // Ten more than the price, so that the purchase is not stopped for lack of gold before it is
    // sent.
    player()->setGold(discounted(cost()->getBuyCost()) + 10);
    // The peer still receives and counts requests but keeps its answers back, which leaves the
    // purchase pending for as long as the test needs.
    game.holdReplies(true);
    siege->OkAddSiegeNum();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SiegeAttack::kBuyRequest) == 1; }));
    // Three seconds against a countdown of two: it ends with the purchase still unanswered. The
    // label then has to stand at zero and not run below it.
    stepSeconds(3, 0.5f);
    settle();
    EXPECT_EQ(std::string(siege->getTimeLabel()->getString()), "00:00:00");
    EXPECT_EQ(game.countOf(SiegeAttack::kListRequest), asked) << "not while the purchase is out";
    // Set before the replies are let go, so that the list request which follows the purchase meets
    // a refusal.
    game.refuse(SiegeAttack::kListRequest, R"({"-91018001":"no"})");
    game.holdReplies(false);
    // Exactly one held answer, the purchase's, which also shows that no list request was waiting
    // behind it.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !siege->isRequestPending(); }));
    EXPECT_EQ(siege->getRaidsLeft(), cost()->getPreBuyCount()) << "the purchase was answered";
    // The purchase's answer does not send the list request by itself. That happens at a later
    // tick, which the next step of the clock brings.
    EXPECT_EQ(game.countOf(SiegeAttack::kListRequest), asked);
    stepSeconds(1, 0.5f);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SiegeAttack::kListRequest) == asked + 1; }));
    // The refusal has to be taken in before the clock moves on, or the pending request itself
    // would be what holds back a second one.
    ASSERT_TRUE(pumpUntil([&] { return !siege->isRequestPending(); }));
    // The countdown is still at its end through these five seconds, so a panel that asked at each
    // tick would raise the count well past asked + 1.
    stepSeconds(5, 0.5f);
    settle();
    EXPECT_EQ(game.countOf(SiegeAttack::kListRequest), asked + 1) << "a refused list is not asked again";
    EXPECT_EQ(siege->getOpponents()->count(), 1u) << "the previous list stays";
    panels()->close(ViewIds::kSiegeAttack);
}

// Three attempts in order: short of gold, refused by the peer, accepted. Each starts from what the
// one before left, so gold and raids have to be unchanged until the last.
TEST_F(SiegeAttackTest, RaidsAreBoughtOnlyWithTheGoldAndCountedOnlyWhenAccepted) {
    ASSERT_NE(cost(), nullptr);
    const int price = discounted(cost()->getBuyCost());
    const int per = cost()->getPreBuyCount();
    game.accept(SiegeAttack::kListRequest, list(opponent(70001, 1), 0, 1));
    SiegeAttack* siege = open();
    ASSERT_NE(siege, nullptr);
    // The :: is required: the variable's own name is already in scope in its initialiser and hides
    // the function.
    PlayerInfo* player = ::player();
    const std::size_t asked = game.countOf(SiegeAttack::kBuyRequest);
    // With a price of 0 nobody can be short of gold, and price - 1 would set a negative amount.
    if (price > 0) {
        player->setGold(price - 1);
        siege->OkAddSiegeNum();
        settle();
        EXPECT_EQ(game.countOf(SiegeAttack::kBuyRequest), asked) << "short of gold";
    }
    // The 7 on top makes the sum exact: after one accepted purchase 7 must remain, whatever the
    // discounted price is.
    player->setGold(price + 7);
    game.refuse(SiegeAttack::kBuyRequest, R"({"-91031001":"no"})");
    siege->OkAddSiegeNum();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(SiegeAttack::kBuyRequest) == asked + 1 && !siege->isRequestPending(); }));
    // A refusal takes no gold and adds no raids, so the panel may not book the purchase when it
    // sends it.
    EXPECT_EQ(player->getGold(), price + 7);
    EXPECT_EQ(siege->getRaidsLeft(), 0);
    EXPECT_TRUE(siege->getBuyButton()->isVisible());
    // The accepted answer is an empty object, so the new gold and raid count cannot come from it;
    // the panel works them out from the price and the raids per purchase.
    game.accept(SiegeAttack::kBuyRequest, "{}");
    siege->OkAddSiegeNum();
    // The refused request was counted by the peer as well, hence + 2.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(SiegeAttack::kBuyRequest) == asked + 2 && !siege->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(SiegeAttack::kBuyRequest).back().paraNumber("CdType"), 2);
    EXPECT_EQ(player->getGold(), 7);
    EXPECT_EQ(siege->getRaidsLeft(), per);
    // The number of raids per purchase comes from the cost record. Below 1 the player would still
    // have none, and the buttons would have no reason to change.
    if (per >= 1) {
        EXPECT_FALSE(siege->getBuyButton()->isVisible());
        EXPECT_TRUE(siege->getFightButton()->getEnabled());
    }
    panels()->close(ViewIds::kSiegeAttack);
}

TEST_F(SiegeAttackTest, TheRaidNamesTheChosenOpponentAndARefusalKeepsThePanel) {
    SiegeAttack* siege = open();
    ASSERT_NE(siege, nullptr);
    // With no protection running, gotoFighting() sends the raid straight away and no prompt comes
    // between.
    player()->setProtectEndTime(0);
    battle.refuse(SiegeAttack::kRaidRequest);
    siege->gotoFighting();
    ASSERT_TRUE(pumpUntil(
        [&] { return battle.countOf(SiegeAttack::kRaidRequest) == 1 && !siege->isRequestPending(); }));
    const auto sent = battle.messagesOfType(SiegeAttack::kRaidRequest).back();
    // The id of the opponent chosen from the loaded replies; changing that sample list means
    // changing this number too.
    EXPECT_EQ(sent.paraNumber("targetUserId"), 80012);
    EXPECT_EQ(sent.paraNumber("fromType"), 1);
    // Compared by pointer: the same panel is still open, not one opened anew.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kSiegeAttack), siege) << "a refusal starts nothing";
    battle.refuse(0);
    panels()->close(ViewIds::kSiegeAttack);
}

// The confirmation shown while the player's own protection runs names the opponent chosen then: a list
// that comes while it is up (the count-down's) may choose another or drop him.
TEST_F(SiegeAttackTest, TheProtectionPromptsOkRaidsTheOpponentItNamedWhileHeIsListed) {
    // In the first case 80001 moves from index 0 to index 1 and 80002 takes its place, so a prompt
    // that remembered the index would raid the wrong player. In the second he is gone, and OK must
    // send nothing.
    const struct {
        const char* name;
        std::string next; // the list that comes while the prompt is up
        bool raids;
    } cases[] = {{"listed behind another", opponent(80002, 1) + "," + opponent(80001, 1), true},
                 {"no longer listed", opponent(80002, 1), false}};
    // The tip lies on the top layer, as in the city.
    engine::Layer* top = engine::Layer::create();
    // The layer has to be in the running scene for the tap further down to reach the tip's button.
    engine::Director::sharedDirector()->getRunningScene()->addChild(top, 100);
    global()->setTopLayer(top);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.accept(SiegeAttack::kListRequest, list(opponent(80001, 1) + "," + opponent(80002, 1), 2, 0));
        SiegeAttack* siege = open();
        ASSERT_NE(siege, nullptr);
        ASSERT_EQ(siege->getSelected(), 0);
        // An hour ahead of the server clock, so the protection is certain to be running when the
        // raid is asked for and the prompt comes up.
        player()->setProtectEndTime(Singleton<TimerManager>::instance()->getServerTime() + 3600);
        // Refused so that a raid which does go out starts no battle and the panel stays for the
        // rest of the round.
        battle.refuse(SiegeAttack::kRaidRequest);
        // Read in each round, as the peer goes on counting from one case to the next.
        const std::size_t raids = battle.countOf(SiegeAttack::kRaidRequest);
        siege->gotoFighting();
        auto* tip = dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag));
        ASSERT_NE(tip, nullptr);
        game.accept(SiegeAttack::kListRequest, list(c.next, 2, 0));
        siege->refresh();
        ASSERT_TRUE(pumpUntil([&] { return !siege->isRequestPending(); }));
        // Guards the test itself: unless the selection has moved to 80002, a raid on 80001 would
        // not show that the prompt kept its own opponent.
        ASSERT_EQ(static_cast<SnatchInfo*>(
                      siege->getOpponents()->objectAtIndex(static_cast<unsigned>(siege->getSelected())))
                      ->getUserId(),
                  80002)
            << "the new list chose another";
        // A touch at the centre of the button, so the prompt's OK is reached the way a player
        // reaches it.
        testsupport::tap(1, testsupport::centreOf(tip->getSureButton()));
        settle();
        if (c.raids) {
            ASSERT_TRUE(pumpUntil([&] { return battle.countOf(SiegeAttack::kRaidRequest) == raids + 1; }));
            EXPECT_EQ(battle.messagesOfType(SiegeAttack::kRaidRequest).back().paraNumber("targetUserId"),
                      80001);
            ASSERT_TRUE(pumpUntil([&] { return !siege->isRequestPending(); }));
        } else {
            EXPECT_EQ(battle.countOf(SiegeAttack::kRaidRequest), raids) << "nothing goes";
        }
        // The tip goes away in both cases, also when OK finds the opponent no longer listed.
        EXPECT_EQ(top->getChildByTag(Tip::kTag), nullptr);
        battle.refuse(0);
        player()->setProtectEndTime(0);
        panels()->close(ViewIds::kSiegeAttack);
    }
    // Cleared before the layer is removed, so that the global pointer does not go on naming a
    // layer that may be gone.
    global()->setTopLayer(nullptr);
    top->removeFromParentAndCleanup(true);
}

// The game's city port, but the hub's "open the panel of viewId" is recorded with the panels still open.
struct ReturnRecorder final : MainCityPort {
    // Only records the call and opens nothing, so both panels can be looked up afterwards without
    // another one over them.
    void openViewByViewId(int operation, int viewId, int first, int second, engine::Object* obj) override {
        calls.push_back({operation, viewId, first, second, obj});
        // The sum is 2 with both panels open, 1 with one left and 0 with both closed. It is taken
        // inside the call because afterwards the order of closing and opening could no longer be
        // told.
        openAtCall = (panels()->getPanelById(ViewIds::kSiegeAttack) ? 1 : 0) +
                     (panels()->getPanelById(ViewIds::kPVPSelect) ? 1 : 0);
    }
    std::vector<testsupport::HubCall> calls;
    // -1 tells "never called" from 0, which is the expected result.
    int openAtCall = -1;
};

TEST_F(SiegeAttackTest, ItsReturnClosesEveryPanelAndThenOpensTheBattleModesThroughTheHub) {
    SiegeAttack* siege = open();
    ASSERT_NE(siege, nullptr);
    ASSERT_TRUE(panels()->open(ViewIds::kPVPSelect)) << "a second panel over the siege";
    ASSERT_NE(panels()->getPanelById(ViewIds::kPVPSelect), nullptr);
    ReturnRecorder recorder;
    // The recorder is a local, so the port must be put back before it goes out of scope. No ASSERT
    // stands between here and installGameHooks(), as its early return would leave the port
    // pointing at a dead object.
    installCityPort(&recorder);
    siege->returnfightPanel();
    installGameHooks();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kSiegeAttack), nullptr);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPVPSelect), nullptr);
    ASSERT_EQ(recorder.calls.size(), 1u);
    // Operation 0 with the battle entry's id, both numbers 0 and no object.
    EXPECT_EQ(recorder.calls[0], (testsupport::HubCall{0, ViewIds::kBattleEntry, 0, 0, nullptr}));
    EXPECT_EQ(recorder.openAtCall, 0) << "every panel closed first";
}

TEST_F(SiegeAttackTest, TheCannotBeRaidedMarkerIsTheLayoutsTagSixShownForAnyFightingButOne) {
    // Only 1 means raidable; the negative and the larger values make sure that the test is for 1
    // itself and not for "above zero".
    const struct {
        int fighting;
        bool marked;
    } cases[] = {{1, false}, {0, true}, {2, true}, {-1, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fighting);
        UserFightCell* cell = UserFightCell::create(0);
        ASSERT_NE(cell, nullptr);
        // The lookup below takes child 0 as the root, and tags are searched among direct children,
        // so the layout must be the cell's only child.
        ASSERT_EQ(cell->getChildrenCount(), 1u) << "the layout's root alone";
        auto* root = static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0));
        engine::Node* marker = root->getChildByTag(6);
        ASSERT_NE(marker, nullptr);
        engine::Node* name = root->getChildByTag(5);
        ASSERT_NE(name, nullptr);
        // Shown first, so that hiding it is the cell's doing.
        marker->setVisible(!c.marked);
        engine::RefPtr<engine::Dictionary> row(parsed(opponent(70001, c.fighting)));
        engine::RefPtr<SnatchInfo> info(SnatchInfo::create());
        ASSERT_TRUE(info->setSnatchInfo(row.get()));
        cell->setInfo(info.get());
        EXPECT_EQ(marker->isVisible(), c.marked);
        EXPECT_EQ(cell->isMarked(), c.marked);
        EXPECT_TRUE(name->isVisible()) << "only the marker follows the fighting value";
    }
}

// A plain TEST without the fixture: the records are filled from dictionaries alone and need
// neither peers nor panels.
TEST(SnatchRecords, TheOpponentReplacesItsRewardsAndTheOlderRecordTruncates) {
    engine::RefPtr<engine::Dictionary> first(parsed(opponent(5, 1, 3)));
    engine::RefPtr<SnatchInfo> info(SnatchInfo::create());
    ASSERT_TRUE(info->setSnatchInfo(first.get()));
    EXPECT_EQ(info->getArr()->count(), 3u);
    engine::RefPtr<engine::Dictionary> second(parsed(opponent(5, 1, 1)));
    ASSERT_TRUE(info->setSnatchInfo(second.get()));
    EXPECT_EQ(info->getArr()->count(), 1u) << "replaced, not appended";
    // After null is set the getter still gives an array to count, an empty one, so readers need no
    // null check.
    info->setArr(nullptr);
    EXPECT_EQ(info->getArr()->count(), 0u);
    // The ids are raw JSON text, so "\"12\"" is a string and "12" a number; both are read.
    // 2147483647 is the largest value accepted and 2147483648, one more, is refused, as are
    // fractions and letters.
    const struct {
        const char* id;
        bool read;
    } ids[] = {{"\"12\"", true},   {"12", true},     {"\"-4\"", true},     {"\"99999999999\"", false},
               {"\"1.5\"", false}, {"\"x\"", false}, {"2147483647", true}, {"2147483648", false}};
    for (const auto& c : ids) {
        engine::RefPtr<engine::Dictionary> entry(parsed(std::string(R"({"UserId":)") + c.id + "}"));
        engine::RefPtr<SnatchInfo> row(SnatchInfo::create());
        EXPECT_EQ(row->setSnatchInfo(entry.get()), c.read) << c.id;
    }
    // The fractions are cut, not rounded: 62.9 becomes 62 and 14.99 becomes 14, where rounding
    // would give 63 and 15.
    engine::RefPtr<engine::Dictionary> old(parsed(
        R"({"NickName":"Old","UserId":"7","Fighting":"1","UserIcon":"3","SuccessPro":"62.9","UserLevel":"14.99"})"));
    SnatchListInfo* listed = SnatchListInfo::create(old.get());
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->getNickName(), "Old");
    EXPECT_EQ(listed->getUserId(), 7);
    EXPECT_EQ(listed->getFighting(), 1);
    EXPECT_EQ(listed->getUserIcon(), 3);
    EXPECT_EQ(listed->getSuccessPro(), 62);
    EXPECT_EQ(listed->getUserLevel(), 14);
}

} // namespace
