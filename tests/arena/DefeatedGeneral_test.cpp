// The defeated-players page over the loopback peers: the list (15124) with each row's status and button,
// the protection countdown, the make-vassal request (15122, one at a time, exactly its row removed) and
// the snatch: only an accepted battle login sends 93001 and closes the vassal window.
#include "arena/DefeatedGeneral.h"

#include "GameHooks.h"
#include "arena/DefeatedCell.h"
#include "arena/model/DefeatedModel.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

class DefeatedGeneralTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        // The canned replies have to be in place before refresh() below asks for the list.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        std::vector<std::string> paths = FileUtils::sharedFileUtils()->getSearchPaths();
        paths.push_back(std::string(VELMO_TEST_DATA) + "/scenes/");
        FileUtils::sharedFileUtils()->setSearchPaths(paths);
        city = CityScene::create();
        Director::sharedDirector()->getRunningScene()->addChild(city.get());
        Singleton<CityContext>::instance()->setCityScene(city.get());
        // The constructor leaves one reference and the RefPtr adds its own; release() drops the
        // first, so the fixture and the popup are the holders. The 44 comes back as BuildingId in
        // the make-vassal request.
        page = new DefeatedGeneral(44);
        page->release();
        popup->addChild(page.get());
        page->refresh();
        // Each test therefore starts with the three canned rows and one list request already
        // counted by the game peer.
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    void TearDown() override {
        page = nullptr;
        // The context lets go of the scene before the fixture drops its own reference, so it is
        // not left with a scene the fixture has given up.
        Singleton<CityContext>::instance()->setCityScene(nullptr);
        city = nullptr;
        PanelNetTest::TearDown();
    }
    // Counts only the toasts still running, compared by their full text, so the result depends on
    // how much time was stepped since they appeared.
    int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
    RefPtr<CityScene> city;
    RefPtr<DefeatedGeneral> page;
};

TEST_F(DefeatedGeneralTest, EachRowShowsItsStatusAndButton) {
    ASSERT_EQ(page->getRows()->count(), 3u);
    EXPECT_EQ(page->getTable()->getRowNumber(), 3);
    EXPECT_FALSE(page->getTable()->getIsScroll());
    // Row 0 is still protected for 1 h 2 min 5 s, which is 3725 s, and counts down. Row 1 is free.
    // Row 2 has a holder, so it names him and offers the grab button instead.
    const struct Case {
        int row;
        std::string status;
        const char* frame;
        bool counting;
    } cases[] = {
        {0, panelText("tiaoting") + "01:02:05", "listButton_setvassal.png", true},
        // "HolderId" 1 is no holder.
        {1, panelText("freebody"), "listButton_setvassal.png", false},
        {2, panelText("whoVassal", {"Cao Cao"}), "listButton_grab.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        DefeatedCell* cell = page->cellAt(c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getIdentify()->getString(), c.status);
        EXPECT_EQ(cell->getButtonFrame(), c.frame);
        EXPECT_EQ(cell->isCounting(), c.counting);
    }
    EXPECT_STREQ(page->cellAt(0)->getName()->getString(), "Lu Bu");
    EXPECT_STREQ(page->cellAt(0)->getLevel()->getString(), "21");
}

TEST_F(DefeatedGeneralTest, TheProtectionCountsDownAndThenTheRowMayBeTaken) {
    DefeatedCell* cell = page->cellAt(0);
    ASSERT_NE(cell, nullptr);
    // Row 0 is still protected here, so the press ends in a toast with the player's name and no
    // request reaches the peer.
    page->tosetMyvassal(Integer::create(0));
    settle();
    EXPECT_EQ(toastsOf(panelText("tiaotingzhong", {"Lu Bu"})), 1);
    EXPECT_EQ(game.countOf(DefeatedGeneral::kMakeVassalType), 0u);

    // Each reply sets the clock from its server time, so the countdown is read against the row's end.
    const int end = page->rowAt(0)->getProtectHoldTimeSum();
    // One second before the end still counts as protected; at the end itself, with zero seconds
    // left, the row is free. The two steps pin that boundary.
    Singleton<TimerManager>::instance()->setServerTime(end - 1);
    // The text jumps from over an hour to one second although the argument is 1, so the remaining
    // time comes from the server clock and not from subtracting the argument.
    cell->updateTime(1);
    EXPECT_EQ(cell->getIdentify()->getString(), panelText("tiaoting") + "00:00:01");
    Singleton<TimerManager>::instance()->setServerTime(end);
    cell->updateTime(1);
    EXPECT_EQ(cell->getIdentify()->getString(), panelText("freebody"));
    EXPECT_FALSE(cell->isCounting());

    page->tosetMyvassal(Integer::create(0));
    // No frame runs between the two presses, so the second one meets the first request still
    // pending.
    page->tosetMyvassal(Integer::create(0));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const auto sent = game.messagesOfType(DefeatedGeneral::kMakeVassalType);
    ASSERT_EQ(sent.size(), 1u) << "two quick presses send one request";
    EXPECT_EQ(sent[0].paraNumber("BuildingId"), 44);
    EXPECT_EQ(sent[0].paraNumber("SlaveUID"), 901);
    EXPECT_EQ(sent[0].paraNumber("SlaveSID"), 3);
    // Row 0 (901) is gone, so 902 and 903 each move up one index, and the table's row count has to
    // follow the list.
    ASSERT_EQ(page->getRows()->count(), 2u);
    EXPECT_EQ(page->rowAt(0)->getPeerUID(), 902);
    EXPECT_EQ(page->rowAt(1)->getPeerUID(), 903);
    EXPECT_EQ(page->getTable()->getRowNumber(), 2);
}

TEST_F(DefeatedGeneralTest, ARefusedMakeVassalKeepsTheRowAndAHeldPlayerSendsNothing) {
    // Row 2 already has a holder, so it cannot be made a vassal directly.
    page->tosetMyvassal(Integer::create(2));
    settle();
    EXPECT_EQ(game.countOf(DefeatedGeneral::kMakeVassalType), 0u);

    game.refuse(DefeatedGeneral::kMakeVassalType, R"({"-15122001":"no"})");
    page->tosetMyvassal(Integer::create(1));
    // Waiting for the peer's count first proves that the request went out; the pending check alone
    // would also pass for a page that never asked.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DefeatedGeneral::kMakeVassalType) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getRows()->count(), 3u);
}

TEST_F(DefeatedGeneralTest, ARefusedListKeepsTheRows) {
    game.refuse(DefeatedGeneral::kListType, R"({"-15124001":"no"})");
    page->refresh();
    // The count is 2 because the refresh in SetUp was the first list request.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DefeatedGeneral::kListType) == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getRows()->count(), 3u);
}

TEST_F(DefeatedGeneralTest, TheOwnVassalOnlyToasts) {
    // 7001 is the holder of row 2, so with this id the player already owns that vassal and no
    // battle login (10008) is made.
    player()->SetID(7001);
    page->tosnatchVassal(Integer::create(2));
    settle();
    EXPECT_EQ(toastsOf(panelText("ownVassal")), 1);
    EXPECT_EQ(battle.countOf(10008), 0u);
}

TEST_F(DefeatedGeneralTest, OnlyAnAcceptedLoginStartsTheSnatch) {
    // The window has to be open beforehand, or its staying open after a refusal and its closing
    // after success could not be told apart.
    ASSERT_TRUE(panels()->open(ViewIds::kMyVassal, PanelArgs{.first = 44, .second = 1}));
    battle.refuse(10008);
    page->tosnatchVassal(Integer::create(2));
    // Answers the confirmation raised by tosnatchVassal; the login goes out only from here.
    page->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 1; }));
    // There is no event to wait for when nothing should be sent, so the frames are run out before
    // 93001 is counted.
    settle();
    EXPECT_EQ(battle.countOf(93001), 0u);
    EXPECT_NE(panels()->getPanelById(ViewIds::kMyVassal), nullptr);

    // Takes back the refusal of 10008, so the same press now gets through the login.
    battle.refuse(0);
    page->tosnatchVassal(Integer::create(2));
    page->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == 1; }));
    const WirePeer::Message sent = battle.messagesOfType(93001).at(0);
    // The fight is against the holder (7001), while the defeater fields name the row's own player
    // (903), whose vassalage is at stake.
    EXPECT_EQ(sent.paraNumber("targetUserId"), 7001);
    EXPECT_EQ(sent.paraNumber("targetServerId"), 5);
    EXPECT_EQ(sent.paraNumber("fromType"), 4);
    EXPECT_EQ(sent.paraNumber("defeaterSID"), 5);
    EXPECT_EQ(sent.paraNumber("defeaterUID"), 903);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kMyVassal), nullptr);
}

} // namespace

namespace {

// Says where the second tap falls relative to the held request, or that the held reply is a
// refusal.
enum class When { WhileOut, AfterTimeOut, Refused };

// A make-vassal reply takes out the row its request was for: a tap on a held or a protected row, which
// sends nothing, while the request is out or after its time-out, moves nothing; a refusal keeps every
// row.
TEST_F(DefeatedGeneralTest, AMakeVassalReplyTakesOutTheRowItWasForWhateverRowIsTappedSince) {
    // The request is always for row 1, and the taps fall on its neighbours. A page that removed
    // the row tapped last would leave 902 in the list and lose 901 or 903.
    const struct {
        When when;
        int tapped; // 0: protected, 2: held
        bool sent;  // nothing ever leaves for the tapped row
    } cases[] = {{When::WhileOut, 2, false},
                 {When::WhileOut, 0, false},
                 {When::AfterTimeOut, 2, false},
                 {When::AfterTimeOut, 0, false},
                 {When::Refused, 2, false}};
    // Dong Zhuo is the player of row 1 (902), so this toast also shows that the success message
    // names the requested row.
    const std::string done = panelText("alreadySetVassal", {"Dong Zhuo"});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.when) << " row " << c.tapped);
        // Brings back the row that the round before took out. The wait needs the row count as well
        // as the end of the request.
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->getRows()->count() == 3; }));
        // Nothing lifts this refusal inside the loop, which works because the refused case comes
        // last; a case added after it would need to accept the type again.
        if (c.when == When::Refused) game.refuse(DefeatedGeneral::kMakeVassalType, R"({"-15122001":"no"})");
        // The toasts of the round before have faded.
        stepSeconds(5);
        ASSERT_EQ(toastsOf(done), 0);
        // The peer's count runs on over all rounds, so each round compares against its own
        // starting value.
        const std::size_t sent = game.countOf(DefeatedGeneral::kMakeVassalType);
        // Holding the reply keeps the request out for as long as the test needs, so the second tap
        // lands at a chosen moment.
        game.holdReplies(true);
        page->tosetMyvassal(Integer::create(1));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(DefeatedGeneral::kMakeVassalType) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(DefeatedGeneral::kMakeVassalType).back().paraNumber("SlaveUID"), 902);
        // One second past the time-out the page has stopped waiting, but the reply released below
        // must still take out row 1.
        if (c.when == When::AfterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        page->tosetMyvassal(Integer::create(c.tapped));
        // Holding is switched off before the queue is let go, so later replies are not caught
        // again.
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        EXPECT_EQ(game.countOf(DefeatedGeneral::kMakeVassalType), sent + 1);
        if (c.when == When::Refused) {
            ASSERT_EQ(page->getRows()->count(), 3u);
            EXPECT_EQ(page->rowAt(1)->getPeerUID(), 902);
            EXPECT_EQ(toastsOf(done), 0);
        } else {
            ASSERT_EQ(page->getRows()->count(), 2u);
            EXPECT_EQ(page->rowAt(0)->getPeerUID(), 901);
            EXPECT_EQ(page->rowAt(1)->getPeerUID(), 903);
            EXPECT_EQ(page->getTable()->getRowNumber(), 2);
            EXPECT_EQ(toastsOf(done), 1);
        }
    }
}

// The snatch's battle login (spinner up) carries the row it was confirmed for: another held row tapped
// while it is out, or after its time-out, is not the one fought for; a refused login asks no battle.
TEST_F(DefeatedGeneralTest, ASnatchFightsForTheRowItsLoginWasForWhateverRowIsTappedSince) {
    // Neither holder has id 1, so the check for the player's own vassal stops none of the snatches
    // below.
    player()->SetID(1);
    // A fourth row, held by another player.
    game.accept(
        DefeatedGeneral::kListType,
        R"({"Defeaters":[{"PeerLevel":"21","PeerName":"Lu Bu","PeerSID":"3","PeerUID":"901",)"
        R"("ProtectRestTime":"0","HolderId":"0"},{"PeerLevel":"19","PeerName":"Dong Zhuo","PeerSID":"2",)"
        R"("PeerUID":"902","ProtectRestTime":"0","HolderId":"0"},{"PeerLevel":"25","PeerName":"Yuan Shao",)"
        R"("PeerSID":"5","PeerUID":"903","ProtectRestTime":"0","HolderId":"7001","HNickName":"Cao Cao"},)"
        R"({"PeerLevel":"26","PeerName":"Sun Quan","PeerSID":"6","PeerUID":"904","ProtectRestTime":"0",)"
        R"("HolderId":"7002","HNickName":"Liu Bei"}]})");
    page->refresh();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->getRows()->count() == 4; }));
    for (const When when : {When::WhileOut, When::AfterTimeOut, When::Refused}) {
        SCOPED_TRACE(static_cast<int>(when));
        // The battle itself is refused, so the city stays for the next round.
        battle.refuse(0);
        battle.refuse(93001);
        if (when == When::Refused) battle.refuse(10008);
        // Baselines for this round, since both counts carry over from the rounds before.
        const std::size_t logins = battle.countOf(10008);
        const std::size_t fights = battle.countOf(93001);
        battle.holdReplies(true);
        page->tosnatchVassal(Integer::create(2));
        page->clickOkButton();
        // The login has reached the peer but its answer is held, which is the window in which the
        // other row is tapped.
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == logins + 1; }));
        EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading()) << "the spinner is up while it is out";
        if (when == When::AfterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        // Another held row's confirmation, left unanswered.
        page->tosnatchVassal(Integer::create(3));
        // Closing the tip leaves row 3 chosen but not confirmed. A page that read its current row
        // when the login answer came would now fight 7002 for 904 instead of 7001 for 903.
        Tip::closTip();
        battle.holdReplies(false);
        battle.releaseHeld();
        // A refused login produces no later message to wait for, so this round settles and checks
        // that the fight count stood still.
        if (when == When::Refused) {
            settle();
            EXPECT_EQ(battle.countOf(93001), fights);
            EXPECT_EQ(page->getRows()->count(), 4u);
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == fights + 1; }));
        const WirePeer::Message sent = battle.messagesOfType(93001).back();
        EXPECT_EQ(sent.paraNumber("targetUserId"), 7001);
        EXPECT_EQ(sent.paraNumber("defeaterUID"), 903);
        EXPECT_EQ(sent.paraNumber("defeaterSID"), 5);
        settle();
    }
    // Clears the refusals set in the last round.
    battle.refuse(0);
}

} // namespace
