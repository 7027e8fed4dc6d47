// The player-versus-player entry (view 270): the city hub's open by view id shows it in its frame under
// "jingJiChang", its three choices from the layout, each keeping the kind it stands for and putting the
// matching dialog of that kind over it; the dialog's 30001 (accepted: the kind handed to the city's
// login; refused), its cancel (98002) before a late reply, and its modal touch.
#include "arena/PVPSelectView.h"

#include "arena/MatchPannel.h"

#include "GameHooks.h"
#include "arena/ArenaViewIds.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "city/MainCityPort.h"
#include "core/CityPort.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "net/CAsyncSocket.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "support/Touches.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The entry's choices and the matching dialog they open are tested against two loopback peers, one
// for the game connection and one for the battle connection. This fixture puts a city hub into the
// running scene and registers it with the city context, so that panels can be opened by view id.
// The dialog tests build on it and swap in a city port that records the kinds handed to the login.
// By holding, refusing or releasing replies on either peer, they fix the order in which a matching
// reply, a cancel and a time-out reach the dialog, then check whether it is still under the popup
// and what was recorded.
class PVPSelectViewTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    }
    void TearDown() override {
        // Open panels are taken down while the hub and the base fixture's scene are still there.
        panels()->removeAllView();
        hub = nullptr;
        PanelNetTest::TearDown();
    }
    RefPtr<BuildLayerController> hub;
};

TEST_F(PVPSelectViewTest, TheHubsOpenByViewIdShowsTheEntryWithItsThreeChoices) {
    hub->openViewByViewId(0, ViewIds::kPVPSelect, 0, 0, Dictionary::create());
    auto* entry = dynamic_cast<PVPSelectView*>(panels()->getPanelById(ViewIds::kPVPSelect));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(panels()->getStyleById(ViewIds::kPVPSelect), 0);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kPVPSelect), entry->text("jingJiChang"));
    // No kind has been chosen yet; -1 lies outside the range 1 to kKinds, so it can't be mistaken
    // for a choice.
    EXPECT_EQ(entry->getType(), -1);
    EXPECT_EQ(entry->getSmallPanel(), nullptr);
    for (int kind = 1; kind <= PVPSelectView::kKinds; ++kind) {
        SCOPED_TRACE(kind);
        MenuItem* choice = entry->getChoice(kind);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(choice->getParent(), nullptr);
        // The kind is carried as the tag of the choice's parent, not of the menu item itself.
        EXPECT_EQ(choice->getParent()->getTag(), kind);
    }
    // 0 and 4 are the values just outside the three kinds, and both must give null instead of a
    // neighbouring choice.
    EXPECT_EQ(entry->getChoice(0), nullptr);
    EXPECT_EQ(entry->getChoice(4), nullptr);
}

TEST_F(PVPSelectViewTest, WithoutItsLayoutTheEntryIsNotMadeAndNothingOpens) {
    // Replacing the whole search path with the temporary directory hides the layout, so creation
    // fails. The three ways in, create, open and the hub, are then each tried.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    EXPECT_EQ(PVPSelectView::create(nullptr), nullptr);
    EXPECT_FALSE(panels()->open(ViewIds::kPVPSelect));
    hub->openViewByViewId(0, ViewIds::kPVPSelect, 0, 0, Dictionary::create());
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPVPSelect), nullptr) << "no empty panel";
    EXPECT_EQ(panels()->getViewById(ViewIds::kPVPSelect), nullptr);
}

TEST_F(PVPSelectViewTest, EachChoiceKeepsItsKindAndTheEntryStaysOpen) {
    ASSERT_TRUE(panels()->open(ViewIds::kPVPSelect));
    auto* entry = dynamic_cast<PVPSelectView*>(panels()->getPanelById(ViewIds::kPVPSelect));
    ASSERT_NE(entry, nullptr);
    // Each kind differs from the one before, so a stale value would show. The order ends on 1,
    // which the check after the loop relies on.
    for (int kind : {2, 3, 1}) {
        SCOPED_TRACE(kind);
        ASSERT_NE(entry->getChoice(kind), nullptr);
        entry->getChoice(kind)->activate();
        EXPECT_EQ(entry->getType(), kind);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kPVPSelect), entry);
    }
    // A sender outside the three menus changes nothing.
    entry->beginEnterPvp(Node::create());
    entry->beginEnterPvp(nullptr);
    EXPECT_EQ(entry->getType(), 1);
}

// The game's city port, but for the player-versus-player login, whose kinds are recorded.
struct PvpLogins final : MainCityPort {
    // Kept as a list, so that a second handover of the same kind would show as an extra entry.
    std::vector<int> kinds;
    void loginBattlePVPScene(int kind) override { kinds.push_back(kind); }
};

class MatchPannelTest : public PVPSelectViewTest {
protected:
    void SetUp() override {
        PVPSelectViewTest::SetUp();
        installCityPort(&logins);
    }
    void TearDown() override {
        // The installed port is a member of this fixture, so the game's hooks are installed again
        // before it is destroyed; otherwise a pointer to a dead object would stay behind.
        installGameHooks();
        PVPSelectViewTest::TearDown();
    }
    // Searches the popup's direct children and returns the first dialog, or null. Tests use the
    // null to show that a dialog was not made or has gone.
    MatchPannel* dialog() const {
        for (Object* child : *popup->getChildren())
            if (auto* d = dynamic_cast<MatchPannel*>(child)) return d;
        return nullptr;
    }
    PvpLogins logins;
};

TEST_F(MatchPannelTest, TheSecondChoiceHandsKindTwoOverOnceTheMatchingIsAccepted) {
    game.accept(MatchPannel::kMatchRequest, "{}");
    ASSERT_TRUE(panels()->open(ViewIds::kPVPSelect));
    auto* entry = dynamic_cast<PVPSelectView*>(panels()->getPanelById(ViewIds::kPVPSelect));
    ASSERT_NE(entry, nullptr);
    const std::size_t asked = game.countOf(MatchPannel::kMatchRequest);
    entry->getChoice(2)->activate();
    // The dialog is looked up before the loop is pumped, since the accepted reply will take it
    // away again.
    MatchPannel* shown = dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getKind(), 2);
    ASSERT_TRUE(pumpUntil([&] { return !logins.kinds.empty(); }));
    EXPECT_EQ(game.countOf(MatchPannel::kMatchRequest), asked + 1);
    EXPECT_EQ(logins.kinds, std::vector<int>{2});
    EXPECT_EQ(dialog(), nullptr) << "handed over, the dialog goes";
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPVPSelect), entry) << "the entry stays";
}

TEST_F(MatchPannelTest, ARefusedMatchingHandsNothingOver) {
    game.refuse(MatchPannel::kMatchRequest, R"({"-30001001":"closed"})");
    // The dialog is made without the entry here. The RefPtr keeps it alive after it removes
    // itself, so its parent can still be read.
    RefPtr<MatchPannel> shown(MatchPannel::create(1));
    ASSERT_NE(shown, nullptr);
    popup->addChild(shown.get());
    ASSERT_TRUE(pumpUntil([&] { return shown->getParent() == nullptr; }));
    settle();
    EXPECT_TRUE(logins.kinds.empty());
}

TEST_F(MatchPannelTest, ACancelBeforeTheReplyStartsNothingAndEndsOnTheCancelsReply) {
    // The battle connection up first, so that the cancel goes out at once.
    const std::size_t answered = probe.replies.size();
    // The peer's answer to this login, seen as one more reply on the probe, shows that the battle
    // connection is up.
    CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
    ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() > answered; }));
    game.accept(MatchPannel::kMatchRequest, "{}");
    game.holdReplies(true);
    RefPtr<MatchPannel> shown(MatchPannel::create(3));
    ASSERT_NE(shown, nullptr);
    popup->addChild(shown.get());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MatchPannel::kMatchRequest) >= 1; }));
    const std::size_t cancels = battle.countOf(MatchPannel::kCancelRequest);
    // Holding the battle peer as well keeps the cancel unanswered, so the late matching reply is
    // sure to arrive while the dialog is still waiting.
    battle.holdReplies(true);
    shown->cancelMatching();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(MatchPannel::kCancelRequest) == cancels + 1; }));
    EXPECT_EQ(shown->getParent(), popup) << "until the cancel's reply";
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    EXPECT_TRUE(logins.kinds.empty()) << "the late matching reply starts nothing";
    battle.holdReplies(false);
    battle.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return shown->getParent() == nullptr; }));
    EXPECT_TRUE(logins.kinds.empty());
}

TEST_F(MatchPannelTest, AMatchingThatCannotBeAskedMakesNoDialog) {
    ASSERT_TRUE(panels()->open(ViewIds::kPVPSelect));
    auto* entry = dynamic_cast<PVPSelectView*>(panels()->getPanelById(ViewIds::kPVPSelect));
    ASSERT_NE(entry, nullptr);
    // The connection is dropped after the entry is open, so that what fails is the request for a
    // matching and not the opening of the panel.
    ASSERT_TRUE(dropGameConnection());
    EXPECT_EQ(MatchPannel::create(1), nullptr);
    entry->getChoice(1)->activate();
    EXPECT_EQ(dialog(), nullptr) << "nothing left the player waiting";
    EXPECT_EQ(panels()->getPanelById(ViewIds::kPVPSelect), entry) << "the choice stays open";
}

TEST_F(MatchPannelTest, AnUnansweredMatchingEndsTheDialogAtItsTimeOutAndALateReplyStartsNothing) {
    game.accept(MatchPannel::kMatchRequest, "{}");
    game.holdReplies(true);
    RefPtr<MatchPannel> shown(MatchPannel::create(2));
    ASSERT_NE(shown, nullptr);
    popup->addChild(shown.get());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(MatchPannel::kMatchRequest) == 1; }));
    // The two steps bracket the limit: one second before it the dialog must still be there, and
    // two seconds later, one second past it, it must be gone.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_EQ(shown->getParent(), popup) << "until the time-out";
    stepSeconds(2);
    EXPECT_EQ(shown->getParent(), nullptr);
    game.holdReplies(false);
    // A count of exactly one proves that the first request's reply really was still held back and
    // is delivered only now, after the dialog has ended.
    EXPECT_EQ(game.releaseHeld(), 1u);
    settle();
    EXPECT_TRUE(logins.kinds.empty());
    // The player can ask again.
    RefPtr<MatchPannel> again(MatchPannel::create(2));
    ASSERT_NE(again, nullptr);
    popup->addChild(again.get());
    ASSERT_TRUE(pumpUntil([&] { return !logins.kinds.empty(); }));
    // The list was empty before the second dialog, so this single 2 comes from its reply and not
    // from the late one.
    EXPECT_EQ(logins.kinds, std::vector<int>{2});
    EXPECT_EQ(again->getParent(), nullptr);
}

// The cancel ends the dialog whatever becomes of its 98002: refused, unanswered (at its time-out), or
// queued behind a re-login that cannot reach the battle server (at once).
TEST_F(MatchPannelTest, ACancelEndsTheDialogHoweverItsWithdrawalEnds) {
    enum class End { Refused, Unanswered, OutOfReach };
    // OutOfReach comes last because it stops the battle peer, and nothing in the loop starts it
    // again.
    for (End end : {End::Refused, End::Unanswered, End::OutOfReach}) {
        SCOPED_TRACE(static_cast<int>(end));
        if (end != End::OutOfReach) {
            // The battle connection up, so that the cancel goes out at once.
            const std::size_t answered = probe.replies.size();
            CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
            ASSERT_TRUE(pumpUntil([&] { return probe.replies.size() > answered; }));
        } else {
            CAsyncSocket::GetInstance()->Disconnect();
            battle.stop();
        }
        if (end == End::Refused) battle.refuse(MatchPannel::kCancelRequest);
        battle.holdReplies(end == End::Unanswered);
        // With the matching reply held, it can't be what ends the dialog; that leaves the cancel
        // and its outcome.
        game.holdReplies(true);
        RefPtr<MatchPannel> shown(MatchPannel::create(1));
        ASSERT_NE(shown, nullptr);
        popup->addChild(shown.get());
        const std::size_t cancels = battle.countOf(MatchPannel::kCancelRequest);
        shown->cancelMatching();
        if (end == End::OutOfReach) {
            // Checked without pumping the loop: the dialog must be gone by the time cancelMatching
            // returns.
            EXPECT_EQ(shown->getParent(), nullptr) << "nothing can carry the cancel: the dialog goes at once";
        } else {
            ASSERT_TRUE(
                pumpUntil([&] { return battle.countOf(MatchPannel::kCancelRequest) == cancels + 1; }));
            if (end == End::Unanswered) {
                settle();
                EXPECT_EQ(shown->getParent(), popup) << "until the time-out";
                stepSeconds(BaseView::requestTimeout() + 1);
            }
            ASSERT_TRUE(pumpUntil([&] { return shown->getParent() == nullptr; }));
        }
        // The peers' settings are undone before the next pass. The matching reply is let out only
        // now, so each kind of ending is also tried against a late reply.
        battle.refuse(0);
        battle.holdReplies(false);
        battle.releaseHeld();
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        EXPECT_TRUE(logins.kinds.empty());
    }
}

TEST_F(MatchPannelTest, TheDialogTakesEveryTouchBelowIt) {
    game.holdReplies(true);
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(0);
    Director::sharedDirector()->getRunningScene()->addChild(below);
    RefPtr<MatchPannel> shown(MatchPannel::create(1));
    ASSERT_NE(shown, nullptr);
    popup->addChild(shown.get());
    settle(2);
    const Size win = Director::sharedDirector()->getWinSize();
    EXPECT_FLOAT_EQ(shown->getContentSize().width, win.width);
    // A point near the corner shows that the dialog claims touches across the window and not just
    // on its visible controls.
    testsupport::touchBegan(1, Point(10, 10));
    testsupport::touchEnded(1, Point(10, 10));
    settle(2);
    EXPECT_EQ(below->began, 0) << "the dialog claims it";
    shown->removeFromParentAndCleanup(true);
    settle(2);
    // The same point is touched again with the dialog gone. Without this, a counter that never
    // receives touches would pass the first check as well.
    testsupport::touchBegan(2, Point(10, 10));
    testsupport::touchEnded(2, Point(10, 10));
    settle(2);
    EXPECT_EQ(below->began, 1) << "without the dialog the touch goes on";
    // The counter was added to the running scene by hand, so it is taken out by hand too.
    below->removeFromParentAndCleanup(true);
    game.holdReplies(false);
    game.releaseHeld();
}

} // namespace
