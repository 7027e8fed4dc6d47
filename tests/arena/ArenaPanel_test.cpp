// The arena (503) and the match-found dialog against the loopback peers: the standing of 91061, the
// time left, the matching through the player-versus-player login, the opponent and its animation
// opening the dialog once, the dialog's count, "now" and "later", and the city hub's push "901" with the
// arena open (updated, no dialog of its own) and closed (the dialog at once).
#include "arena/ArenaDialog.h"
#include "arena/ArenaPanel.h"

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
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/StartedCity.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
const char* const kStanding = R"({"Acoin":"75","TimeLeft":"90061","Rank":"8","PvpGrade":"3","Apoint":"1200",)"
                              R"("RestTimes":"4","WinRatio":"0.5"})";

class ArenaTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Singleton<PlayerInfo>::instance()->setShugunLevel(1);
        testsupport::startCity();
        hub = Singleton<CityContext>::instance()->getBuildLayerController();
        ASSERT_NE(hub, nullptr);
        top = Singleton<Global>::instance()->getTopLayer();
        if (!top) {
            top = Layer::create();
            Director::sharedDirector()->getRunningScene()->addChild(top);
            Singleton<Global>::instance()->setTopLayer(top);
        }
        Singleton<TimerManager>::instance()->openTimer();
    }
    ArenaPanel* openArena(const char* body = kStanding) {
        game.accept(ArenaPanel::kDataType, body);
        EXPECT_TRUE(Singleton<PopUpViewManager>::instance()->open(ArenaPanel::kViewId, PanelArgs{}));
        auto* arena = dynamic_cast<ArenaPanel*>(Singleton<PopUpViewManager>::instance()->getPanelById(503));
        if (arena) {
            EXPECT_TRUE(pumpUntil([&] { return !arena->isRequestPending(); }));
        }
        return arena;
    }
    ArenaDialog* dialog() const { return dynamic_cast<ArenaDialog*>(top->getChildByTag(ArenaDialog::kTag)); }
    void push901() {
        Object* message = CJsonReader::CJsonToObject(
            R"({"opt_id":901,"body":{"opUser":{"UserLevel":"12","NickName":"Zhang <i>Fei</i>","UserIcon":"2"}}})");
        GameEventListener::shareGameEventListener()->dispatcherEvent("901", message);
    }
    std::size_t entries() const { return battle.countOf(9902) + pvp.countOf(9902); }
    BuildLayerController* hub = nullptr;
    Layer* top = nullptr;
};
} // namespace

TEST_F(ArenaTest, TheStandingFillsItsLinesAndCountsTheTimeLeftDown) {
    AssetMisses misses;
    ArenaPanel* arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getDan(), 3);
    EXPECT_EQ(Singleton<Global>::instance()->getAcoin(), 75);
    ASSERT_NE(arena->getLine(3), nullptr);
    EXPECT_NE(std::string(arena->getLine(3)->getString()).find("50.0％"), std::string::npos)
        << arena->getLine(3)->getString();
    EXPECT_NE(std::string(arena->getLine(1)->getString()).find("1200"), std::string::npos);
    EXPECT_EQ(std::string(arena->getRestTimes()->getString()), panelText("ArenaRestTimes") + "4");
    // 90,061 s: one day, one hour, one minute.
    EXPECT_EQ(std::string(arena->getTimeLeft()->getString()), panelText("dateTime", {"1", "1", "1"}));
    stepSeconds(61);
    EXPECT_EQ(std::string(arena->getTimeLeft()->getString()), panelText("dateTime", {"1", "1", "0"}));
    EXPECT_TRUE(arena->getMatchButton()->isVisible());
    EXPECT_FALSE(arena->getCancelButton()->isVisible());
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(ArenaTest, TimeLeftIsWholeDaysHoursAndMinutes) {
    const struct {
        int seconds;
        const char *d, *h, *m;
    } rows[] = {{0, "0", "0", "0"}, {59, "0", "0", "0"}, {90061, "1", "1", "1"}, {86399, "0", "23", "59"}};
    for (const auto& row : rows)
        EXPECT_EQ(ArenaPanel::timeLeftText(row.seconds), panelText("dateTime", {row.d, row.h, row.m}))
            << row.seconds;
}

TEST_F(ArenaTest, ARefusedStandingLeavesTheLinesEmptyAndTheCoins) {
    Singleton<Global>::instance()->setAcoin(9);
    game.refuseWith(ArenaPanel::kDataType, 0, "closed");
    EXPECT_TRUE(Singleton<PopUpViewManager>::instance()->open(ArenaPanel::kViewId, PanelArgs{}));
    auto* arena = dynamic_cast<ArenaPanel*>(Singleton<PopUpViewManager>::instance()->getPanelById(503));
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !arena->isRequestPending(); }));
    EXPECT_EQ(std::string(arena->getLine(0)->getString()), "");
    EXPECT_EQ(Singleton<Global>::instance()->getAcoin(), 9);
}

TEST_F(ArenaTest, MatchingWaitsAfterThePvpLoginAndTheCancelShowsTheMatchButtonAgain) {
    Global* global = Singleton<Global>::instance();
    global->setMatchState(0);
    ArenaPanel* arena = openArena();
    ASSERT_NE(arena, nullptr);
    arena->matchBtn();
    ASSERT_TRUE(pumpUntil([&] { return global->getMatchState() == 1; }));
    EXPECT_EQ(game.countOf(ArenaPanel::kMatchType), 1u);
    EXPECT_FALSE(arena->getMatchButton()->isVisible());
    EXPECT_TRUE(arena->getCancelButton()->isVisible());
    arena->matchingBtn();
    EXPECT_TRUE(arena->getMatchButton()->isVisible());
    EXPECT_FALSE(arena->getCancelButton()->isVisible());
    EXPECT_EQ(global->getMatchState(), 1) << "only a confirmed match resets it";
}

TEST_F(ArenaTest, APushWithTheArenaOpenUpdatesItAndItsAnimationOpensTheDialogOnce) {
    Global* global = Singleton<Global>::instance();
    global->setMatchState(1);
    ArenaPanel* arena = openArena();
    ASSERT_NE(arena, nullptr);
    game.accept(BuildLayerController::kMatchConfirmType, "{}");
    push901();
    ASSERT_TRUE(pumpUntil([&] { return global->getMatchState() == 0; }));
    // Server text stands in a plain label.
    EXPECT_EQ(std::string(arena->getOpponentName()->getString()), "Zhang <i>Fei</i> Lv12");
    EXPECT_TRUE(arena->getOpponent()->isVisible());
    EXPECT_EQ(dialog(), nullptr) << "no dialog before the animation's turn";
    stepSeconds(1.0, 0.1f);
    EXPECT_EQ(dialog(), nullptr);
    int tenths = 10;
    while (!dialog() && tenths < 30) {
        stepSeconds(0.1, 0.1f);
        ++tenths;
    }
    ASSERT_NE(dialog(), nullptr);
    EXPECT_GE(tenths, 13) << "0.3 s in, then the first 30 degrees";
    EXPECT_LE(tenths, 15);
    EXPECT_TRUE(arena->hasOpenedDialog());
    ArenaDialog* first = dialog();
    first->laterEntry();
    stepSeconds(14, 0.5f);
    EXPECT_EQ(dialog(), nullptr) << "the next turn of the animation opens no second dialog";
}

TEST_F(ArenaTest, APushWithTheArenaClosedOpensTheDialogAndARefusalOpensNothing) {
    Global* global = Singleton<Global>::instance();
    global->setMatchState(1);
    game.refuse(BuildLayerController::kMatchConfirmType, R"({"-91069001":"gone"})");
    push901();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kMatchConfirmType) == 1; }));
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(global->getMatchState(), 1);
    game.accept(BuildLayerController::kMatchConfirmType, "{}");
    push901();
    ASSERT_TRUE(pumpUntil([&] { return dialog() != nullptr; }));
    EXPECT_EQ(global->getMatchState(), 0);
}

TEST_F(ArenaTest, TheDialogCountsTenSecondsThenEntersOnce) {
    AssetMisses misses;
    ArenaDialog* shown = ArenaDialog::create(nullptr, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getParent(), top);
    EXPECT_EQ(shown->getLaterButton(), nullptr) << "the buttons come after the entrance";
    EXPECT_FALSE(shown->getCountdown()->isVisible());
    stepSeconds(0.4, 0.1f);
    ASSERT_NE(shown->getLaterButton(), nullptr);
    ASSERT_NE(shown->getNowButton(), nullptr);
    EXPECT_TRUE(shown->getCountdown()->isVisible());
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getArenaTime(), now + 10);
    // A second dialog replaces the first.
    ArenaDialog* second = ArenaDialog::create(nullptr, nullptr);
    EXPECT_EQ(dialog(), second);
    stepSeconds(0.4, 0.1f);
    stepSeconds(3);
    EXPECT_STREQ(second->getCountdown()->getString(),
                 std::to_string(Singleton<PlayerInfo>::instance()->getArenaTime() -
                                Singleton<TimerManager>::instance()->getServerTime())
                     .c_str());
    stepSeconds(9);
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return entries() >= 1; }));
    stepSeconds(5);
    settle();
    EXPECT_EQ(entries(), 1u);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(ArenaTest, NowEntersAtOnceAndLaterLeavesTheEntryToTheHub) {
    ArenaDialog* shown = ArenaDialog::create(nullptr, nullptr);
    stepSeconds(0.4, 0.1f);
    shown->nowEntry();
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return entries() == 1; }));

    TimerManager* timers = Singleton<TimerManager>::instance();
    const unsigned before = timers->timerObjectCount();
    shown = ArenaDialog::create(nullptr, nullptr);
    stepSeconds(0.4, 0.1f);
    shown->laterEntry();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(timers->timerObjectCount(), before + 1) << "the hub's arena timer";
    stepSeconds(12);
    ASSERT_TRUE(pumpUntil([&] { return entries() == 2; }));
    EXPECT_EQ(timers->timerObjectCount(), before);
}
