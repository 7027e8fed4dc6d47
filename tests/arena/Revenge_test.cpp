// The foe list over the loopback peers: the list (91021) and its counts, the cool-down clock, the
// siege (the speed-up first during a cool-down, then only an accepted battle login sends 93001 with
// "fromType" 6 and closes 349), the paid speed-up (91030, gold taken only on acceptance) and the
// removal (19020, the count never below 0).
#include "arena/Revenge.h"

#include "GameHooks.h"
#include "arena/RevengeCell.h"
#include "arena/SelectionMoved.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "legion/model/RevengeModel.h"
#include "support/HeldScreen.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

// Runs the foe page against scripted game and battle peers. A test sets the reply for a message
// type, calls the handlers behind the page's buttons, pumps until the answer has been handled, and
// then checks labels, rows, gold and the messages the peers recorded. SetUp leaves the page with
// its first list loaded, and reload swaps in another. Several tests hold the replies back, so that
// the selection, the list or the tab changes between a request and its answer.
class RevengeTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        // The replies must be in place before the page exists, because its first refresh below
        // already asks for the list.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        std::vector<std::string> paths = FileUtils::sharedFileUtils()->getSearchPaths();
        paths.push_back(std::string(VELMO_TEST_DATA) + "/scenes/");
        FileUtils::sharedFileUtils()->setSearchPaths(paths);
        city = CityScene::create();
        Director::sharedDirector()->getRunningScene()->addChild(city.get());
        Singleton<CityContext>::instance()->setCityScene(city.get());
        player()->setProtectEndTime(0);
        page = new Revenge();
        // The RefPtr has taken its own reference, so the one from new is given back here;
        // otherwise the page would outlive the test.
        page->release();
        popup->addChild(page.get());
        page->refresh();
        // Each test starts with the list read and no request out. This first request also counts
        // at the peer, so a later one is number 2.
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp. The context must let go of the city before the
        // next test sets its own.
        page = nullptr;
        Singleton<CityContext>::instance()->setCityScene(nullptr);
        city = nullptr;
        PanelNetTest::TearDown();
    }
    // The list again from this body.
    void reload(const std::string& body) {
        // The new body is set before the page asks, so that this request is answered with it.
        game.accept(Revenge::kListType, body);
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    // Row i gets the user id 700 + i, so row 1 is 701. The foe count is given apart from the rows,
    // which allows a reply whose count disagrees with its list, and the cool-down is in seconds.
    static std::string foes(int n, int now, int cool) {
        std::string list;
        for (int i = 0; i < n; ++i)
            list += std::string(i ? "," : "") + R"({"UserId":")" + std::to_string(700 + i) +
                    R"(","NickName":"F)" + std::to_string(i) +
                    R"(","Power":"100","UserLevel":"9","UserIcon":"1"})";
        return R"({"FoeList":[)" + list + R"(],"RestRevengeTimes":"3","NowFoe":")" + std::to_string(now) +
               R"(","MaxFoe":"5","NeedActPoint":"2","RevengeCdTime":")" + std::to_string(cool) + R"("})";
    }
    // The remove tip of the selected row, shown (null without one).
    static Tip* removeTip() {
        // Without a top layer there is nothing for a tip to stand on, so the answer is null here
        // too.
        engine::Layer* layer = global()->getTopLayer();
        return layer ? dynamic_cast<Tip*>(layer->getChildByTag(Tip::kTag)) : nullptr;
    }
    // The remove button, then the tip's OK.
    void confirmRemoval() {
        page->removePoe();
        Tip* tip = removeTip();
        // Leaves the helper before a missing tip is used.
        ASSERT_NE(tip, nullptr);
        tip->sureHandler();
    }
    // Takes the ids themselves, so a test can move or drop a given foe. The name repeats the id
    // ("N602"), which lets a tip's message be matched to its foe. The cool-down is 0.
    static std::string listOf(std::initializer_list<int> ids) {
        std::string list;
        for (int id : ids)
            list += std::string(list.empty() ? "" : ",") + R"({"UserId":")" + std::to_string(id) +
                    R"(","NickName":"N)" + std::to_string(id) +
                    R"(","Power":"1","UserLevel":"9","UserIcon":"1"})";
        return R"({"FoeList":[)" + list + R"(],"RestRevengeTimes":"3","NowFoe":")" +
               std::to_string(ids.size()) + R"(","MaxFoe":"5","NeedActPoint":"2","RevengeCdTime":"0"})";
    }
    RefPtr<CityScene> city;
    RefPtr<Revenge> page;
};

TEST_F(RevengeTest, TheListFillsTheCountsAndTheCoolDownCounts) {
    ASSERT_EQ(page->getFoes()->count(), 2u);
    EXPECT_EQ(page->foeAt(0)->getNickName(), "Sun Quan");
    EXPECT_EQ(page->foeAt(0)->getPower(), 8800);
    EXPECT_STREQ(page->getrevengeNum()->getString(), "4");
    EXPECT_EQ(page->getmyrevenge()->getString(), panelText("myfoe", {"2", "5"}));
    EXPECT_EQ(page->getconsumeAction()->getString(), panelText("consumeAction", {"2"}));
    // 3725 seconds: 1 x 3600 + 2 x 60 + 5. The speed-up button is enabled for as long as the clock
    // runs.
    EXPECT_STREQ(page->getcollTime()->getString(), "01:02:05");
    EXPECT_TRUE(page->getSpeedUpButton()->getEnabled());
    ASSERT_NE(page->cellAt(0), nullptr);
    // The first row is chosen without any click, and the visible background marks it.
    EXPECT_TRUE(page->cellAt(0)->get_bg()->isVisible());
    EXPECT_FALSE(page->cellAt(1)->get_bg()->isVisible());

    // Each reply sets the clock from its server time, so the clock is read against the cool-down's end.
    const int end = page->getCoolEnd();
    // The page works out the rest from the server time and does not subtract the seconds passed
    // in: a single call with 1 takes the clock from over an hour to one second.
    Singleton<TimerManager>::instance()->setServerTime(end - 1);
    page->updateTime(1);
    EXPECT_STREQ(page->getcollTime()->getString(), "00:00:01");
    // The end itself already counts as over: the clock shows zero and the speed-up is disabled.
    Singleton<TimerManager>::instance()->setServerTime(end);
    page->updateTime(1);
    EXPECT_STREQ(page->getcollTime()->getString(), "00:00:00");
    EXPECT_FALSE(page->getSpeedUpButton()->getEnabled());
}

TEST_F(RevengeTest, TheListIsShortenedOrScrolls) {
    const struct Case {
        int foes;
        bool scrolls;
    } cases[] = {{5, true}, {2, false}, {4, false}, {0, false}};
    // Four rows stand still and five scroll. The long list comes first, so the shorter ones after
    // it also show that the scrolling is switched off again. An empty list must still have a
    // table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foes);
        reload(foes(c.foes, c.foes, 0));
        ASSERT_NE(page->getTable(), nullptr);
        EXPECT_EQ(page->getTable()->getRowNumber(), c.foes);
        EXPECT_EQ(page->getTable()->getIsScroll(), c.scrolls);
    }
    // No foes: the siege and the removal do nothing.
    page->becomePoe();
    // The last case left the list empty, so there is no chosen foe for either button to act on.
    page->removePoe();
    settle();
    EXPECT_EQ(battle.countOf(10008), 0u);
    EXPECT_EQ(game.countOf(Revenge::kRemoveType), 0u);
}

TEST_F(RevengeTest, ARefusedListChangesNothing) {
    game.refuse(Revenge::kListType, R"({"-91021001":"no"})");
    page->refresh();
    // The first wait shows that the request reached the peer, the second that its refusal has been
    // handled. Only then do the unchanged rows and clock mean anything.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kListType) == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getFoes()->count(), 2u);
    EXPECT_STREQ(page->getcollTime()->getString(), "01:02:05");
}

TEST_F(RevengeTest, ASiegeDuringTheCoolDownWaitsForThePaidSpeedUp) {
    // The leading :: is needed because the local variable has the same name as the function and
    // hides it.
    PlayerInfo* player = ::player();
    player->setGold(100);
    // The price goes through the discount and is cut to a whole number here, so the gold checks
    // hold whatever discount is in force.
    const int cost = static_cast<int>(global()->getGoldDiscount(10));
    // With the cool-down running, this only notes the siege and waits for an answer to the
    // speed-up; cancelling must clear the note.
    page->becomePoe();
    EXPECT_TRUE(page->isSiegePending());
    page->clickCanceButton();
    EXPECT_FALSE(page->isSiegePending());

    // A refused speed-up takes no gold and keeps the cool-down.
    game.refuse(Revenge::kCoolType, R"({"-91030001":"no"})");
    page->becomePoe();
    page->clickCallOkButton();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kCoolType) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(player->getGold(), 100);
    EXPECT_STREQ(page->getcollTime()->getString(), "01:02:05");
    EXPECT_EQ(battle.countOf(10008), 0u);
    EXPECT_FALSE(page->isSiegePending()) << "refused: no siege waits for it";

    game.accept(Revenge::kCoolType, "{}");
    // Opened so that its closing can be seen at the end; otherwise the last check would pass with
    // nothing to close.
    ASSERT_TRUE(panels()->open(ViewIds::kBattleEntry));
    page->becomePoe();
    page->clickCallOkButton();
    // One OK runs through the speed-up, the battle login and the siege, so waiting for the last
    // message covers all three.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == 1; }));
    // The refused speed-up was recorded too, so the accepted one is the last message and not the
    // first.
    EXPECT_EQ(game.messagesOfType(Revenge::kCoolType).back().paraNumber("CdType"), 3);
    EXPECT_EQ(player->getGold(), 100 - cost);
    EXPECT_STREQ(page->getcollTime()->getString(), "00:00:00");
    const WirePeer::Message sent = battle.messagesOfType(93001).at(0);
    // No row was clicked, so the siege goes to the first foe, 601.
    EXPECT_EQ(sent.paraNumber("targetUserId"), 601);
    EXPECT_EQ(sent.paraNumber("fromType"), 6);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBattleEntry), nullptr);
}

TEST_F(RevengeTest, ShortOfGoldSendsNoSpeedUp) {
    player()->setGold(0);
    page->clickCallOkButton();
    // A message sent in spite of the empty purse would arrive during this wait.
    settle();
    EXPECT_EQ(game.countOf(Revenge::kCoolType), 0u);
}

TEST_F(RevengeTest, ARefusedLoginStartsNoSiege) {
    // Without a cool-down the siege goes straight to the battle login, with no speed-up in
    // between.
    reload(foes(2, 2, 0));
    battle.refuse(10008);
    page->TableListCellWithSelected(nullptr, 1);
    page->becomePoe();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 1; }));
    settle();
    EXPECT_EQ(battle.countOf(93001), 0u);

    // Lifts the refusal of the login. The second try is made without choosing again, so the siege
    // of 701 also shows that row 1 stayed chosen.
    battle.refuse(0);
    page->becomePoe();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == 1; }));
    EXPECT_EQ(battle.messagesOfType(93001).at(0).paraNumber("targetUserId"), 701);
}

TEST_F(RevengeTest, ARemovalTakesTheSelectedFoeAndTheCountStaysAtOrAboveZero) {
    const testsupport::HeldScreen screen; // the top layer the tip stands on
    page->TableListCellWithSelected(nullptr, 1);
    EXPECT_FALSE(page->cellAt(0)->get_bg()->isVisible());
    EXPECT_TRUE(page->cellAt(1)->get_bg()->isVisible());
    // Row 1 holds foe 602. After the removal one row is left, so the selection has to fall back to
    // row 0, and the count goes from 2 to 1.
    confirmRemoval();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(Revenge::kRemoveType).at(0).paraNumber("UserId"), 602);
    ASSERT_EQ(page->getFoes()->count(), 1u);
    EXPECT_EQ(page->foeAt(0)->getUserId(), 601);
    EXPECT_EQ(page->getSelectedRow(), 0);
    EXPECT_EQ(page->getFoeCount(), 1);

    // One row with a count of 0: taking one away would give -1, and the page must show 0 while the
    // row still goes.
    reload(foes(1, 0, 0));
    confirmRemoval();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getFoes()->count(), 0u);
    EXPECT_EQ(page->getFoeCount(), 0);
    EXPECT_EQ(page->getmyrevenge()->getString(), panelText("myfoe", {"0", "5"}));

    game.refuse(Revenge::kRemoveType, R"({"-19020001":"no"})");
    reload(foes(2, 2, 0));
    confirmRemoval();
    // The third removal of this test; the two accepted ones before it are still counted. The
    // refusal must leave both rows in place.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kRemoveType) == 3; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getFoes()->count(), 2u);
}

TEST_F(RevengeTest, ARemovalTakesTheFoeItNamedThoughAnotherRowIsChosenMeanwhile) {
    const testsupport::HeldScreen screen; // the top layer the tip stands on
    page->TableListCellWithSelected(nullptr, 1);
    // With the reply held, the removal is already at the peer naming 602 while the player can
    // still click another row.
    game.holdReplies(true);
    confirmRemoval();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kRemoveType) == 1; }));
    EXPECT_EQ(game.messagesOfType(Revenge::kRemoveType).at(0).paraNumber("UserId"), 602);
    // Row 0 is now chosen. If the reply were applied to the chosen row, 601 would go instead of
    // 602.
    page->TableListCellWithSelected(nullptr, 0);
    game.holdReplies(false);
    game.releaseHeld();
    // Waits for the shorter list itself, as the row is taken out when the released reply is
    // handled.
    ASSERT_TRUE(pumpUntil([&] { return page->getFoes()->count() == 1u; }));
    EXPECT_EQ(page->foeAt(0)->getUserId(), 601) << "the foe chosen afterwards stays";
    EXPECT_EQ(page->getFoeCount(), 1);
}

// The remove tip names a foe; a list that comes while it is up moves the rows: its OK removes the foe it
// named, at whatever row he stands now, or nothing when he has left the list.
TEST_F(RevengeTest, TheRemoveTipsOkTakesTheFoeItNamedOrNothing) {
    const testsupport::HeldScreen screen; // the top layer the tip stands on
    const struct Case {
        const char* name;
        std::string list; // the late list, the named foe 602 moved or gone
        int sent;         // the "UserId" removed, 0: nothing goes
    } cases[] = {{"moved to the first row", listOf({602, 603}), 602},
                 {"another at his row", listOf({601, 604, 602}), 602},
                 {"gone", listOf({601, 603}), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload(listOf({601, 602}));
        // The peer's counts run on over the cases, so each round compares with what stood at its
        // start.
        const std::size_t removals = game.countOf(Revenge::kRemoveType);
        const std::size_t lists = game.countOf(Revenge::kListType);
        page->TableListCellWithSelected(nullptr, 1);
        game.accept(Revenge::kListType, c.list);
        // The late list is asked for and held, so the page still shows 601 and 602 when the tip
        // opens for the row of 602.
        game.holdReplies(true);
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kListType) == lists + 1; }));
        page->removePoe();
        Tip* tip = removeTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_NE(std::string(tip->getMessageLabel()->getString()).find("N602"), std::string::npos);
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        // The chosen row is still 1, but another foe stands there: 603, 604 and 603 in the three
        // cases. A removal by row number would take that one.
        ASSERT_EQ(page->getSelectedRow(), 1);
        ASSERT_NE(page->foeAt(1)->getUserId(), 602) << "the list moved him";
        // The OK comes after the list has changed. The tip therefore has to keep the foe's id and
        // look it up now; with the foe gone it sends nothing, yet it closes like the others.
        tip->sureHandler();
        settle();
        if (c.sent) {
            ASSERT_EQ(game.countOf(Revenge::kRemoveType), removals + 1);
            EXPECT_EQ(game.messagesOfType(Revenge::kRemoveType).back().paraNumber("UserId"), c.sent);
            ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
            settle();
            for (Object* o : *page->getFoes())
                EXPECT_NE(static_cast<RevengeModel*>(o)->getUserId(), 602) << "he has left the list";
        } else {
            EXPECT_EQ(game.countOf(Revenge::kRemoveType), removals) << "nothing goes";
        }
        EXPECT_FALSE(Tip::isOpen());
    }
}

TEST_F(RevengeTest, TheBattleEntryCarriesTheFoeTabUnlessTheLoginHidesIt) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        // Set before the panel opens and followed by a fresh opening each time, because the tabs
        // are looked at on the newly opened panel.
        global()->setHideRevenge(hide ? 1 : 0);
        ASSERT_TRUE(panels()->open(ViewIds::kBattleEntry));
        auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kBattleEntry));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(dynamic_cast<Revenge*>(tab->getViewByIndex(2)) != nullptr, !hide);
        panels()->close(ViewIds::kBattleEntry);
    }
    // The flag lives in the global state, so it is put back for the tests that follow.
    global()->setHideRevenge(0);
}

// The siege's login answered after another foe was chosen: 93001 names the foe the siege was asked for;
// a refused login besieges nobody and the player can besiege the foe chosen since.
TEST_F(RevengeTest, ASiegeGoesToTheFoeItsLoginWasFor) {
    // The peer turns the sieges down but still records them, so each round can check which foe was
    // named.
    battle.refuse(93001);
    for (const SelectionMoved& c : kSelectionMoved) {
        SCOPED_TRACE(c.name);
        reload(foes(2, 2, 0));
        answerBattleLogins(battle, c.flag);
        const std::size_t logins = battle.countOf(10008);
        const std::size_t sieges = battle.countOf(93001);
        // Row 1 is foe 701 and row 0 is foe 700. The siege is asked for the first, and the choice
        // moves to the second once the login is at the peer.
        page->TableListCellWithSelected(nullptr, 1);
        battle.holdReplies(true);
        page->becomePoe();
        // The login must be out before the row changes; moved earlier, the test would only show
        // which row is chosen at sending.
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == logins + 1; }));
        page->TableListCellWithSelected(nullptr, 0);
        answerAfterTheMove(
            battle, c, [&](double s) { stepSeconds(s); }, [&] { return page->isRequestPending(); });
        if (c.flag == 1) {
            ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == sieges + 1; }));
            EXPECT_EQ(battle.messagesOfType(93001).back().paraNumber("targetUserId"), 701);
        }
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
        // An accepted login adds one siege to the earlier ones, a refused one adds none.
        const std::size_t asked = sieges + (c.flag == 1 ? 1 : 0);
        EXPECT_EQ(battle.countOf(93001), asked);
        EXPECT_EQ(page->getSelectedRow(), 0) << "the row chosen since stays chosen";
        EXPECT_EQ(page->getFoes()->count(), 2u);
        // The player goes on with the foe chosen since.
        answerBattleLogins(battle, 1);
        // Asking again without another click must go to 700: the foe kept for the earlier siege
        // may not linger once that siege is over.
        page->becomePoe();
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == asked + 1; }));
        EXPECT_EQ(battle.messagesOfType(93001).back().paraNumber("targetUserId"), 700);
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
    }
}

// A siege that waits for the paid speed-up goes on, once it is accepted, against the foe it was asked
// for, whichever row is chosen by then; refused, nothing waits and a speed-up asked alone later starts
// no siege.
TEST_F(RevengeTest, ASpeedUpGoesOnWithTheSiegeItWasAskedFor) {
    battle.refuse(93001);
    PlayerInfo* player = ::player();
    const int cost = static_cast<int>(global()->getGoldDiscount(10));
    for (const SelectionMoved& c : kSelectionMoved) {
        SCOPED_TRACE(c.name);
        // A cool-down of 300 seconds makes the siege wait for the speed-up instead of going to the
        // login.
        reload(foes(2, 2, 300));
        // Set anew in each round, so the gold spent in an accepted one does not carry over.
        player->setGold(100);
        if (c.flag == 1)
            game.accept(Revenge::kCoolType, "{}");
        else
            game.refuse(Revenge::kCoolType, R"({"-91030001":"no"})");
        const std::size_t logins = battle.countOf(10008);
        const std::size_t sieges = battle.countOf(93001);
        const std::size_t speedUps = game.countOf(Revenge::kCoolType);
        page->TableListCellWithSelected(nullptr, 1);
        page->becomePoe();
        ASSERT_TRUE(page->isSiegePending());
        // Closing the tip is not the same as its cancel button: the siege stays noted, and the OK
        // handler called below still finds it.
        Tip::closTip();
        game.holdReplies(true);
        page->clickCallOkButton();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kCoolType) == speedUps + 1; }));
        // The choice moves while the speed-up is out. The siege has to go on against 701, the foe
        // it was noted for, and not against 700.
        page->TableListCellWithSelected(nullptr, 0);
        answerAfterTheMove(
            game, c, [&](double s) { stepSeconds(s); }, [&] { return page->isRequestPending(); });
        if (c.flag == 1) {
            ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == sieges + 1; }));
            EXPECT_EQ(battle.messagesOfType(93001).back().paraNumber("targetUserId"), 701);
            EXPECT_EQ(player->getGold(), 100 - cost);
            EXPECT_STREQ(page->getcollTime()->getString(), "00:00:00");
        } else {
            ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
            settle();
            // No login means that the refusal dropped the waiting siege, and the clock still shows
            // the full 300 seconds as five minutes.
            EXPECT_EQ(battle.countOf(10008), logins);
            EXPECT_EQ(player->getGold(), 100);
            EXPECT_STREQ(page->getcollTime()->getString(), "00:05:00");
        }
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
        EXPECT_FALSE(page->isSiegePending());
        EXPECT_EQ(page->getSelectedRow(), 0);
        // The player goes on: a speed-up asked alone besieges nobody.
        reload(foes(2, 2, 300));
        game.accept(Revenge::kCoolType, "{}");
        const std::size_t after = battle.countOf(10008);
        page->clickCallOkButton();
        // The second speed-up of this round. The login count was taken just before the click, so a
        // siege left over from earlier would raise it.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kCoolType) == speedUps + 2; }));
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
        EXPECT_STREQ(page->getcollTime()->getString(), "00:00:00");
        EXPECT_EQ(battle.countOf(10008), after);
    }
}

// The foe page left for another tab while its speed-up is out keeps its reply: the gold goes once, the
// siege that waited for it does not start over the other tab, and the page shown again asks its list
// (the cool-down) anew; a speed-up asked alone then besieges nobody.
TEST_F(RevengeTest, ATabSwitchKeepsTheSpeedUpButTheHiddenPageBesiegesNobody) {
    ASSERT_TRUE(panels()->open(ViewIds::kBattleEntry));
    auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kBattleEntry));
    ASSERT_NE(tab, nullptr);
    auto* foesPage = dynamic_cast<Revenge*>(tab->getViewByIndex(2));
    ASSERT_NE(foesPage, nullptr);
    // The tab panel owns the page; this extra reference keeps it valid for the test through the
    // tab switches and the closing.
    RefPtr<Revenge> hold(foesPage);
    // The page built by SetUp has already asked for its list at the same peer, so requests are
    // counted from here.
    const std::size_t lists = game.countOf(Revenge::kListType);
    tab->clickLabelHadler(tab->getTabBtnByIndex(2));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kListType) == lists + 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !foesPage->isRequestPending(); }));
    settle();
    ASSERT_EQ(foesPage->getFoes()->count(), 2u);
    PlayerInfo* player = ::player();
    player->setGold(100);
    const int cost = static_cast<int>(global()->getGoldDiscount(10));
    game.accept(Revenge::kCoolType, "{}");
    // The loaded list has a running cool-down, so the siege of the second foe waits for the
    // speed-up.
    foesPage->TableListCellWithSelected(nullptr, 1);
    foesPage->becomePoe();
    ASSERT_TRUE(foesPage->isSiegePending());
    Tip::closTip();
    game.holdReplies(true);
    foesPage->clickCallOkButton();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kCoolType) == 1; }));
    // Leaves the page while its paid request is still unanswered. The request must stay pending,
    // as its gold is taken when the reply is handled.
    tab->clickLabelHadler(tab->getTabBtnByIndex(0));
    // The server still counts the cool-down of the next siege: the list shown again says so.
    game.accept(Revenge::kListType, foes(2, 2, 100));
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !foesPage->isRequestPending(); }));
    settle();
    EXPECT_EQ(player->getGold(), 100 - cost) << "the kept reply takes its gold";
    EXPECT_FALSE(foesPage->isSiegePending());
    EXPECT_FALSE(Tip::isOpen());
    // In the tests above the same accepted speed-up leads on to a login; the difference here is
    // that the page is not the one shown.
    EXPECT_EQ(battle.countOf(10008), 0u) << "no siege from the hidden page";
    tab->clickLabelHadler(tab->getTabBtnByIndex(2));
    // One request for each time the page is shown: leaving it and handling the late reply asked
    // for no list.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kListType) == lists + 2; }));
    ASSERT_TRUE(pumpUntil([&] { return !foesPage->isRequestPending(); }));
    settle();
    // 100 seconds are 1 x 60 + 40. The zero set by the accepted speed-up has given way to what the
    // server says, and the button is enabled again.
    EXPECT_STREQ(foesPage->getcollTime()->getString(), "00:01:40");
    EXPECT_TRUE(foesPage->getSpeedUpButton()->getEnabled());
    // The speed-up button alone: the cool-down ends, the gold goes, and no siege starts.
    foesPage->accelerateTime();
    Tip::closTip();
    foesPage->clickCallOkButton();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Revenge::kCoolType) == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return !foesPage->isRequestPending(); }));
    settle();
    // Two accepted speed-ups, two payments: the late reply was charged once and is not charged
    // again when the page comes back.
    EXPECT_EQ(player->getGold(), 100 - 2 * cost);
    EXPECT_STREQ(foesPage->getcollTime()->getString(), "00:00:00");
    EXPECT_EQ(battle.countOf(10008), 0u) << "no siege the player did not ask for";
    panels()->close(ViewIds::kBattleEntry);
}

} // namespace
