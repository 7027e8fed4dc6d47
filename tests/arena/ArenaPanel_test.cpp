// The arena (503) and the match-found dialog against the loopback peers: the standing of 91061, the
// time left, the matching through the player-versus-player login, the opponent and its animation
// opening the dialog once, the dialog's count, "now" and "later", and the city hub's push "901" with the
// arena open (updated, no dialog of its own) and closed (the dialog at once).
#include "arena/ArenaDialog.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaRank.h"
#include "arena/ArenaShop.h"
#include "arena/ArenaViewIds.h"
#include "arena/PeriodReward.h"
#include "arena/WeekReward.h"

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "net/base/CJsonReader.h"
#include "support/IncomingScene.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/StartedCity.h"
#include "support/TouchTap.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The values arrive as strings. PvpGrade 3 is what getDan gives back, WinRatio 0.5 is shown as
// 50.0％ with the full-width sign, and TimeLeft is in seconds: 86,400 + 3,600 + 60 + 1 = 90,061.
const char* const kStanding = R"({"Acoin":"75","TimeLeft":"90061","Rank":"8","PvpGrade":"3","Apoint":"1200",)"
                              R"("RestTimes":"4","WinRatio":"0.5"})";

// Each test runs in a started city with a top layer for the dialog to hang on. Answers are queued
// on the game peer before the step that asks for them, and the tests then pump until the answer
// has shown its effect.
class ArenaTest : public PanelNetTest {
protected:
    // The hub is fetched only after the city has started. A failed assertion here ends the set-up,
    // and the framework then skips the test body, so the tests use hub without checking it.
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setShugunLevel(1);
        testsupport::startCity();
        hub = Singleton<CityContext>::instance()->getBuildLayerController();
        ASSERT_NE(hub, nullptr);
        top = global()->getTopLayer();
        // A top layer is made only where the city has set none. It has to be in Global too: the
        // dialog attaches itself to that layer, and the tests look for it there.
        if (!top) {
            top = Layer::create();
            Director::sharedDirector()->getRunningScene()->addChild(top);
            global()->setTopLayer(top);
        }
        Singleton<TimerManager>::instance()->openTimer();
    }
    // Accepts the standing first, because the panel asks for it on opening, then waits for the
    // pending request to end so that callers see filled lines. Returns null when view 503 is not
    // an arena. The checks are EXPECT ones since the ASSERT macros need a function returning void.
    ArenaPanel* openArena(const char* body = kStanding) {
        game.accept(ArenaPanel::kDataType, body);
        EXPECT_TRUE(panels()->open(ViewIds::kArena, PanelArgs{}));
        auto* arena = dynamic_cast<ArenaPanel*>(panels()->getPanelById(503));
        if (arena) {
            EXPECT_TRUE(pumpUntil([&] { return !arena->isRequestPending(); }));
        }
        return arena;
    }
    // Looked up afresh by its tag on every call, so a dialog that has closed gives null and a
    // replaced one gives its successor.
    ArenaDialog* dialog() const { return dynamic_cast<ArenaDialog*>(top->getChildByTag(ArenaDialog::kTag)); }
    // Hands the event straight to the listeners, as no peer sends it here. The nickname carries
    // markup on purpose, so that a label which interpreted it would show a different text.
    void push901() {
        Object* message = CJsonReader::CJsonToObject(
            R"({"opt_id":901,"body":{"opUser":{"UserLevel":"12","NickName":"Zhang <i>Fei</i>","UserIcon":"2"}}})");
        GameEventListener::shareGameEventListener()->dispatcherEvent("901", message);
    }
    // Adds up both peers, so an entry is counted whichever of them receives it, and one sent to
    // each gives 2 and fails the tests for a single entry.
    std::size_t entries() const { return battle.countOf(9902) + pvp.countOf(9902); }
    // The arena open while the player waits for a match, then the match confirmed: the versus
    // animation plays.
    ArenaPanel* arenaWithAMatchFound() {
        // State 1 means waiting for a match. It is set before the panel opens, and its change to 0
        // after the accepted confirmation is the sign that the match has been taken.
        global()->setMatchState(1);
        ArenaPanel* arena = openArena();
        if (!arena) return nullptr;
        game.accept(BuildLayerController::kMatchConfirmType, "{}");
        push901();
        EXPECT_TRUE(pumpUntil([&] { return global()->getMatchState() == 0; }));
        return arena;
    }
    BuildLayerController* hub = nullptr;
    Layer* top = nullptr;
};
} // namespace

TEST_F(ArenaTest, TheStandingFillsItsLinesAndCountsTheTimeLeftDown) {
    AssetMisses misses;
    ArenaPanel* arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getDan(), 3);
    // The coins go to Global and not only to a line of the panel, so they outlast it.
    EXPECT_EQ(global()->getAcoin(), 75);
    ASSERT_NE(arena->getLine(3), nullptr);
    EXPECT_NE(std::string(arena->getLine(3)->getString()).find("50.0％"), std::string::npos)
        << arena->getLine(3)->getString();
    EXPECT_NE(std::string(arena->getLine(1)->getString()).find("1200"), std::string::npos);
    EXPECT_EQ(std::string(arena->getRestTimes()->getString()), panelText("ArenaRestTimes") + "4");
    // 90,061 s: one day, one hour, one minute.
    EXPECT_EQ(std::string(arena->getTimeLeft()->getString()), panelText("dateTime", {"1", "1", "1"}));
    // 90,061 - 61 = 90,000 s is exactly one day and one hour, the last second with this text:
    // 89,999 s would read 1 day, 0 hours, 59 minutes.
    stepSeconds(61);
    EXPECT_EQ(std::string(arena->getTimeLeft()->getString()), panelText("dateTime", {"1", "1", "0"}));
    EXPECT_TRUE(arena->getMatchButton()->isVisible());
    EXPECT_FALSE(arena->getCancelButton()->isVisible());
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(ArenaTest, TimeLeftIsWholeDaysHoursAndMinutes) {
    // Seconds are cut off and never rounded up: 59 s is still 0 minutes, and 86,399 s, one second
    // short of a day, is 23 hours and 59 minutes.
    const struct {
        int seconds;
        const char *d, *h, *m;
    } rows[] = {{0, "0", "0", "0"}, {59, "0", "0", "0"}, {90061, "1", "1", "1"}, {86399, "0", "23", "59"}};
    for (const auto& row : rows)
        EXPECT_EQ(ArenaPanel::timeLeftText(row.seconds), panelText("dateTime", {row.d, row.h, row.m}))
            << row.seconds;
}

TEST_F(ArenaTest, ARefusedStandingLeavesTheLinesEmptyAndTheCoins) {
    // A value unlike the 75 of the standing, so that a refusal that touched the coins would show.
    global()->setAcoin(9);
    // The panel is opened by hand here, because openArena would queue an accepted standing over
    // this refusal.
    game.refuse(ArenaPanel::kDataType, R"({"-91060001":"closed"})");
    EXPECT_TRUE(panels()->open(ViewIds::kArena, PanelArgs{}));
    auto* arena = dynamic_cast<ArenaPanel*>(panels()->getPanelById(503));
    ASSERT_NE(arena, nullptr);
    // A refusal must end the pending request as well, or this wait fails.
    ASSERT_TRUE(pumpUntil([&] { return !arena->isRequestPending(); }));
    EXPECT_EQ(std::string(arena->getLine(0)->getString()), "");
    EXPECT_EQ(global()->getAcoin(), 9);
    EXPECT_EQ(runningToasts().size(), 1u) << "the refusal is told once";
}

TEST_F(ArenaTest, MatchingWaitsAfterThePvpLoginAndTheCancelShowsTheMatchButtonAgain) {
    // The leading colons are needed: inside its own initializer the bare name would already mean
    // this local variable.
    Global* global = ::global();
    // The state lives outside the panel, so it is cleared first; the 1 awaited below can then come
    // only from the match button.
    global->setMatchState(0);
    ArenaPanel* arena = openArena();
    ASSERT_NE(arena, nullptr);
    arena->matchBtn();
    ASSERT_TRUE(pumpUntil([&] { return global->getMatchState() == 1; }));
    EXPECT_EQ(game.countOf(ArenaPanel::kMatchType), 1u);
    EXPECT_FALSE(arena->getMatchButton()->isVisible());
    EXPECT_TRUE(arena->getCancelButton()->isVisible());
    // Nothing is pumped after this call, so the buttons and the state must change within it,
    // without waiting for an answer.
    arena->matchingBtn();
    EXPECT_TRUE(arena->getMatchButton()->isVisible());
    EXPECT_FALSE(arena->getCancelButton()->isVisible());
    EXPECT_EQ(global->getMatchState(), 0) << "the cancel ends the waiting";
}

TEST_F(ArenaTest, APushWithTheArenaOpenUpdatesItAndItsAnimationOpensTheDialogOnce) {
    ArenaPanel* arena = arenaWithAMatchFound();
    ASSERT_NE(arena, nullptr);
    // Server text stands in a plain label.
    EXPECT_EQ(std::string(arena->getOpponentName()->getString()), "Zhang <i>Fei</i> Lv12");
    EXPECT_TRUE(arena->getOpponent()->isVisible());
    EXPECT_EQ(dialog(), nullptr) << "no dialog before the animation's turn";
    stepSeconds(1.0, 0.1f);
    EXPECT_EQ(dialog(), nullptr);
    // Starts at 10 for the second already stepped. The limit of 30 ends the loop after three
    // seconds in all, so a dialog that never comes fails the assertion below and does not hang the
    // test.
    int tenths = 10;
    while (!dialog() && tenths < 30) {
        stepSeconds(0.1, 0.1f);
        ++tenths;
    }
    ASSERT_NE(dialog(), nullptr);
    // The count is in tenths of a second since the match was taken: 13 to 15 means the dialog
    // opens 1.3 to 1.5 s in, with two steps of slack for rounding.
    EXPECT_GE(tenths, 13) << "0.3 s in, then the first 30 degrees";
    EXPECT_LE(tenths, 15);
    EXPECT_TRUE(arena->hasOpenedDialog());
    ArenaDialog* first = dialog();
    // The first dialog has to go, since one still standing would hide whether the animation opens
    // another.
    first->laterEntry();
    stepSeconds(14, 0.5f);
    EXPECT_EQ(dialog(), nullptr) << "the next turn of the animation opens no second dialog";
}

// The arena closed by a tap during the versus animation, before its turn opens the match dialog: the
// match is already confirmed, so the dialog opens as the panel goes and its count enters the fight once.
TEST_F(ArenaTest, AClosedArenaStillOpensTheDialogOfAMatchFound) {
    ArenaPanel* arena = arenaWithAMatchFound();
    ASSERT_NE(arena, nullptr);
    // Half a second is well short of the 1.3 s at which the animation opens the dialog by itself.
    stepSeconds(0.5, 0.1f);
    ASSERT_EQ(dialog(), nullptr) << "the animation is still playing";
    testsupport::tap(1, testsupport::centreOf(arena->getCloseButton()));
    ASSERT_EQ(panels()->getPanelById(ViewIds::kArena), nullptr);
    // No time is stepped between the tap and this check, so the dialog must open while the panel
    // is being closed.
    EXPECT_NE(dialog(), nullptr);
    // Ten seconds of count and half a second for the entrance before it.
    stepSeconds(10.5, 0.1f);
    ASSERT_TRUE(pumpUntil([&] { return entries() >= 1; }));
    EXPECT_EQ(dialog(), nullptr);
    // The wait above ends at the first entry; the extra time lets a second one arrive, so that the
    // exact count below means something.
    stepSeconds(5, 0.5f);
    settle();
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ArenaTest, APushWithTheArenaClosedOpensTheDialogAndARefusalOpensNothing) {
    Global* global = ::global();
    global->setMatchState(1);
    game.refuse(BuildLayerController::kMatchConfirmType, R"({"-91069001":"gone"})");
    push901();
    // A refusal changes nothing that could be waited for, so the wait is on the request reaching
    // the peer, and settle then lets the answer be handled.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kMatchConfirmType) == 1; }));
    settle();
    EXPECT_EQ(dialog(), nullptr);
    // The player goes on waiting after a refusal, which is why the second push can still bring a
    // match.
    EXPECT_EQ(global->getMatchState(), 1);
    game.accept(BuildLayerController::kMatchConfirmType, "{}");
    push901();
    ASSERT_TRUE(pumpUntil([&] { return dialog() != nullptr; }));
    EXPECT_EQ(global->getMatchState(), 0);
}

TEST_F(ArenaTest, TheDialogCountsTenSecondsThenEntersOnce) {
    AssetMisses misses;
    // The dialog puts itself on the top layer and needs neither argument for its count or its
    // entry.
    ArenaDialog* shown = ArenaDialog::create(nullptr, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getParent(), top);
    EXPECT_EQ(shown->getLaterButton(), nullptr) << "the buttons come after the entrance";
    EXPECT_FALSE(shown->getCountdown()->isVisible());
    // Long enough for the entrance to end; the buttons and the visible count exist only from then
    // on.
    stepSeconds(0.4, 0.1f);
    ASSERT_NE(shown->getLaterButton(), nullptr);
    ASSERT_NE(shown->getNowButton(), nullptr);
    EXPECT_TRUE(shown->getCountdown()->isVisible());
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    // The count is kept as the server second at which it ends, not as a number counted down, and
    // it starts after the entrance.
    EXPECT_EQ(player()->getArenaTime(), now + 10);
    // A second dialog replaces the first.
    ArenaDialog* second = ArenaDialog::create(nullptr, nullptr);
    // The first dialog is gone from here on, so the shown pointer must not be used again.
    EXPECT_EQ(dialog(), second);
    stepSeconds(0.4, 0.1f);
    stepSeconds(3);
    // The expected number is worked out from the stored end and the server time, so it holds
    // whichever tick the step stopped on.
    EXPECT_STREQ(
        second->getCountdown()->getString(),
        std::to_string(player()->getArenaTime() - Singleton<TimerManager>::instance()->getServerTime())
            .c_str());
    // With the 3 s before, this makes 12 s since the entrance and passes the end of the count.
    stepSeconds(9);
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return entries() >= 1; }));
    stepSeconds(5);
    settle();
    // A count left running by the replaced dialog would make this 2.
    EXPECT_EQ(entries(), 1u);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(ArenaTest, NowEntersAtOnceAndTheSetUpStartsTheMatch) {
    ArenaDialog* shown = ArenaDialog::create(nullptr, nullptr);
    stepSeconds(0.4, 0.1f);
    shown->nowEntry();
    // The dialog closes within the call, while the entry itself still has to travel to the peer.
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return entries() == 1; }));
    // The accepted set-up leaves the city for the match against the other player's army.
    EXPECT_TRUE(pumpUntil(
        [] { return testsupport::isCloudTo(testsupport::incomingScene(), kBattleServiceScenePVG); }));
}

TEST_F(ArenaTest, LaterLeavesTheEntryToTheHubsTimer) {
    TimerManager* timers = Singleton<TimerManager>::instance();
    // The running city may have timers of its own, so only the difference is checked.
    const unsigned before = timers->timerObjectCount();
    ArenaDialog* shown = ArenaDialog::create(nullptr, nullptr);
    stepSeconds(0.4, 0.1f);
    shown->laterEntry();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(timers->timerObjectCount(), before + 1) << "the hub's arena timer";
    EXPECT_EQ(entries(), 0u);
    // Passes the ten seconds set when the entrance ended; with the dialog gone, the hub's timer is
    // what sends the entry.
    stepSeconds(12);
    ASSERT_TRUE(pumpUntil([&] { return entries() == 1; }));
    EXPECT_TRUE(pumpUntil(
        [] { return testsupport::isCloudTo(testsupport::incomingScene(), kBattleServiceScenePVG); }));
    // The timer went before it sent: the entry goes once.
    stepSeconds(3);
    settle();
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ArenaTest, TheWindowButtonsStandInTheirPlacesAndTheInfoBoxsOnesInsideIt) {
    AssetMisses misses;
    ArenaPanel* arena = openArena();
    ASSERT_NE(arena, nullptr);
    const Size win = Director::sharedDirector()->getWinSize();
    // The info box (300 x 330) stands at (180, half the window): its places are taken from its corner.
    const Point corner(180 - 150, win.height / 2 - 165);
    const struct {
        const char* name;
        Node* button;
        Point at;
    } rows[] = {
        {"ranking", arena->getRankButton(), Point(100, 40) + corner},
        {"shop", arena->getShopButton(), Point(200, 40) + corner},
        {"rewards", arena->getRewardButton(), Point(40, 30) + corner},
        {"close", arena->getCloseButton(), Point(win.width - 50, win.height - 50)},
        {"add", arena->getAddButton(), Point(600, 80)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.button, nullptr);
        EXPECT_EQ(row.button->getPosition(), row.at);
        // Centre anchors make the places above the middles of the buttons.
        EXPECT_EQ(row.button->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_TRUE(row.button->isVisible());
    }
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(ArenaTest, EachWindowButtonClosesTheArenaAndItsReturnOpensAFreshOne) {
    PopUpViewManager* panels = ::panels();
    // The handlers are called through member pointers, so the three windows share one course:
    // press, check the window, return, check the new arena.
    const struct {
        const char* name;
        int viewId;
        void (ArenaPanel::*press)();
    } rows[] = {
        {"ranking", ViewIds::kArenaRank, &ArenaPanel::searchBtn},
        {"shop", ViewIds::kArenaShop, &ArenaPanel::shopBtn},
        {"rewards", ViewIds::kWeekReward, &ArenaPanel::ArenaAwardBtn},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The reference keeps the closed arena alive to the end of the round. Without it the new
        // panel could be given the same address, and the comparison below would fail by chance.
        RefPtr<ArenaPanel> arena(openArena());
        ASSERT_NE(arena, nullptr);
        // Taken anew in each round, as every opening adds a request to the peer's count.
        const std::size_t asked = game.countOf(ArenaPanel::kDataType);
        (arena.get()->*row.press)();
        EXPECT_EQ(panels->getPanelById(ViewIds::kArena), nullptr);
        BaseView* window = panels->getPanelById(row.viewId);
        ASSERT_NE(window, nullptr);
        if (row.viewId == ViewIds::kArenaRank) {
            auto* rank = dynamic_cast<ArenaRank*>(window);
            ASSERT_NE(rank, nullptr);
            EXPECT_EQ(rank->getKind(), 1);
            settle();
            EXPECT_EQ(game.countOf(ArenaRank::kRankType), 1u) << "the ranking asks its first page";
        } else if (row.viewId == ViewIds::kArenaShop) {
            auto* shop = dynamic_cast<ArenaShop*>(window);
            ASSERT_NE(shop, nullptr);
            // The 3 is the PvpGrade of the standing, handed on by the arena to the window it
            // opens.
            EXPECT_EQ(shop->getDan(), 3);
        } else {
            auto* tabs = dynamic_cast<xTab*>(window);
            ASSERT_NE(tabs, nullptr);
            auto* period = dynamic_cast<PeriodReward*>(tabs->getViewByIndex(0));
            auto* week = dynamic_cast<WeekReward*>(tabs->getViewByIndex(1));
            ASSERT_NE(period, nullptr);
            ASSERT_NE(week, nullptr);
            EXPECT_EQ(period->getDan(), 3);
            EXPECT_EQ(week->getDan(), 3);
            EXPECT_EQ(tabs->getCurrentIndex(), 0);
            // The tab shown first is refreshed once by the opening, not a second time by being
            // selected.
            EXPECT_EQ(period->getRefreshes(), 1);
        }
        // The frame's return: the window goes, a new arena asks for the standing again.
        panels->runCallBack(row.viewId);
        EXPECT_EQ(panels->getPanelById(row.viewId), nullptr);
        auto* again = dynamic_cast<ArenaPanel*>(panels->getPanelById(ViewIds::kArena));
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, arena.get());
        settle();
        EXPECT_EQ(game.countOf(ArenaPanel::kDataType), asked + 1);
        // The next round opens its own arena and must not find this one still there.
        panels->removeViewById(ViewIds::kArena, false, false, true);
    }
}

TEST_F(ArenaTest, TheCloseButtonGivesTheCityItsMenuBackAndTheAddButtonDoesNothing) {
    PopUpViewManager* panels = ::panels();
    ArenaPanel* arena = openArena();
    ASSERT_NE(arena, nullptr);
    settle();
    // The baseline for the last check: neither the add button nor the close may ask for the
    // standing again.
    const std::size_t sent = game.messagesOfType(ArenaPanel::kDataType).size();
    testsupport::tap(1, testsupport::centreOf(arena->getAddButton()));
    EXPECT_EQ(panels->getPanelById(ViewIds::kArena), arena);
    const int shows = hub->getRoleMenuShows();
    testsupport::tap(2, testsupport::centreOf(arena->getCloseButton()));
    EXPECT_EQ(panels->getPanelById(ViewIds::kArena), nullptr);
    EXPECT_EQ(hub->getRoleMenuShows(), shows + 1);
    settle();
    EXPECT_EQ(game.messagesOfType(ArenaPanel::kDataType).size(), sent);
}

TEST_F(ArenaTest, TheWindowsOpenByTheirViewIds) {
    PopUpViewManager* panels = ::panels();
    // The second argument carries the grade. A 6 is used because it differs from the 3 of the
    // standing, so it can only come from here.
    EXPECT_TRUE(panels->open(ViewIds::kArenaShop, PanelArgs{0, 6, 0, nullptr}));
    auto* shop = dynamic_cast<ArenaShop*>(panels->getPanelById(ViewIds::kArenaShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getDan(), 6);
    panels->removeViewById(ViewIds::kArenaShop, false, false, true);
    EXPECT_TRUE(panels->open(ViewIds::kWeekReward, PanelArgs{0, 6, 0, nullptr}));
    auto* tabs = dynamic_cast<xTab*>(panels->getPanelById(ViewIds::kWeekReward));
    ASSERT_NE(tabs, nullptr);
    // The second tab is never selected here, yet it must already hold the grade.
    auto* week = dynamic_cast<WeekReward*>(tabs->getViewByIndex(1));
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->getDan(), 6);
    panels->removeViewById(ViewIds::kWeekReward, false, false, true);
}
