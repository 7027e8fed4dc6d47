// The hub's pushes, fighting power and arena entry in a started city against the loopback peers.
#include "GameHooks.h"
#include "arena/ArenaDialog.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaViewIds.h"
#include "barracks/BarracksController.h"
#include "buildings/BuildLayerController.h"
#include "buildings/CdBuilding.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "guide/GuideViewIds.h"
#include "guide/TaskView.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/StartedCity.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

namespace {

// Starts a city and feeds its hub the pushes and replies a connection would bring, then checks the
// map, the player's values, the log and the requests the peer receives. SetUp starts the city
// before it reads the hub and the map from CityContext, and the tests work on those two. push()
// goes through the event bus under the push's name, while replies are either set on the peer or
// handed straight to a hub method. Where nothing should happen, a test settles first and then
// reads the value or count, so that a late effect would still show.
class HubPushesTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // A mansion level the tables have, for what the city reads each second.
        player()->setShugunLevel(1);
        testsupport::startCity();
        hub = Singleton<CityContext>::instance()->getBuildLayerController();
        map = Singleton<CityContext>::instance()->getCityMapLayer();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        // Puts back the city port that one of the tests takes out, before the base class tears
        // down.
        installGameHooks();
        PanelNetTest::TearDown();
    }
    // A push as the connection delivers it.
    void push(const char* name, const std::string& json) {
        engine::Object* message = CJsonReader::CJsonToObject(json.c_str());
        ASSERT_NE(message, nullptr);
        GameEventListener::shareGameEventListener()->dispatcherEvent(name, message);
    }
    // Null means either that the map has no holder at this position or that the holder has no
    // building of this type.
    CdBuilding* boxAt(int position) {
        engine::Node* holder = map->getGiveNode(position);
        return holder ? dynamic_cast<CdBuilding*>(holder->getChildByTag(NewCityLayer::kBuildingTag))
                      : nullptr;
    }
    BuildLayerController* hub = nullptr;
    NewCityLayer* map = nullptr;
};

TEST_F(HubPushesTest, TheGiftPushPutsABoxOfItsTypeInTheOwnCityOnly) {
    player()->setCurrScene(kSceneCity);
    push(
        "215",
        R"({"opt_id":215,"body":{"PosId":"3","UserId":"77","EndTime":"0","NickName":"Ann","SendType":"16"}})");
    CdBuilding* box = boxAt(3);
    ASSERT_NE(box, nullptr);
    // Send type 16 gives building type 516, placed at the PosId of the push.
    EXPECT_EQ(box->getBuildType(), 516);
    EXPECT_EQ(box->getUserId(), 77);
    // Outside the own city, and with a send type outside the gift boxes, nothing is added.
    push("215", R"({"opt_id":215,"body":{"PosId":"4","SendType":"900"}})");
    // The scene is still the own city here, so the send type alone keeps position 4 empty.
    EXPECT_EQ(boxAt(4), nullptr);
    player()->setCurrScene(kSceneBattle);
    push("215", R"({"opt_id":215,"body":{"PosId":"5","SendType":"1"}})");
    EXPECT_EQ(boxAt(5), nullptr);
}

TEST_F(HubPushesTest, TheAttackPushToastsItsTypeWithTheAttackerOnlyForTypeOne) {
    // Must exist before the push, as it is to catch the line the push writes.
    engine::LogCapture log;
    // Two fields differ only in case: the outer type decides whether a toast shows, and the inner
    // Type picks its text, here attactCity3.
    push("105", R"({"opt_id":105,"type":2,"body":{"Type":"3","Fighter":"Lu Bu"}})");
    EXPECT_TRUE(runningToasts().empty());
    EXPECT_EQ(log.count("被攻打中！！"), 1) << "every attack push is logged";
    // The name has braces of its own, which have to come out in the toast as they went in.
    push("105", R"({"opt_id":105,"type":1,"body":{"Type":"3","Fighter":"Lu {S1} Bu"}})");
    ASSERT_EQ(runningToasts().size(), 1u);
    EXPECT_EQ(runningToasts().back()->getText(), panelText("attactCity3", {"Lu {S1} Bu"}));
}

TEST_F(HubPushesTest, TheGoodWinePushNeedsAGeneral) {
    // The icon layer may be missing; it then counts as 0 both before and after.
    const unsigned before = map->getMapIconLayer() ? map->getMapIconLayer()->getChildrenCount() : 0;
    // An id of 0 and a missing id are both taken as no general.
    push("104", R"({"opt_id":104,"body":{"InteractGid":"0"}})");
    push("104", R"({"opt_id":104,"body":{}})");
    EXPECT_EQ(map->getMapIconLayer() ? map->getMapIconLayer()->getChildrenCount() : 0, before);
}

// The good wine of a general standing on a platform shows over it, once; the city map is reached through
// the city port, so without its answer nothing shows.
TEST_F(HubPushesTest, TheGoodWinePushPutsOneButtonOverItsGeneralsPlatform) {
    ASSERT_NE(map->getMapIconLayer(), nullptr);
    // General 11 has to stand on the map first, since the button is placed over its platform.
    ASSERT_TRUE(map->showGeneralLogo(1, 11, 5, true));
    // With no port the push still arrives, but it cannot reach the map.
    installCityPort(nullptr);
    push("104", R"({"opt_id":104,"body":{"InteractGid":"11"}})");
    EXPECT_EQ(map->getMapIconLayer()->getChildByTag(11), nullptr);
    installGameHooks();
    push("104", R"({"opt_id":104,"body":{"InteractGid":"11"}})");
    push("104", R"({"opt_id":104,"body":{"InteractGid":"11"}})");
    // The button carries the general's id as its tag. Looking up by tag would stop at the first
    // match, so the children are walked to find a duplicate.
    int buttons = 0;
    for (engine::Object* child : *map->getMapIconLayer()->getChildren())
        if (auto* node = dynamic_cast<engine::Node*>(child); node && node->getTag() == 11) ++buttons;
    EXPECT_EQ(buttons, 1);
}

TEST_F(HubPushesTest, TheFightingPowerChangesOnlyOnAnAcceptedReply) {
    PlayerInfo* player = ::player();
    player->setFightPower(100);
    game.refuse(BuildLayerController::kFightPowerType, R"({"-13014001":"no"})");
    engine::LogCapture log;
    hub->updateFighting();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kFightPowerType) == 1; }));
    // The request count rises before the reply is handled; settling lets the refusal take effect
    // before the power is read.
    settle();
    EXPECT_EQ(player->getFightPower(), 100);
    EXPECT_TRUE(pumpUntil([&] { return log.count("程序错误！！！") == 1; }));
    // The power comes as decimal text under P.
    game.accept(BuildLayerController::kFightPowerType, R"({"P":"4321"})");
    hub->updateFighting();
    ASSERT_TRUE(pumpUntil([&] { return player->getFightPower() == 4321; }));
    // A reply without the value keeps it.
    game.accept(BuildLayerController::kFightPowerType, "{}");
    hub->updateFighting();
    // Nothing visible changes on this reply, so the wait is on the third request: one refused, one
    // accepted, one empty.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kFightPowerType) == 3; }));
    settle();
    EXPECT_EQ(player->getFightPower(), 4321);
}

TEST_F(HubPushesTest, TheArenaTimerRegistersOnceAndEntersOnce) {
    TimerManager* timers = Singleton<TimerManager>::instance();
    timers->openTimer();
    // The running city may have timers of its own, so the counts are compared with this start
    // value.
    const unsigned before = timers->timerObjectCount();
    player()->setArenaTime(timers->getServerTime() + 3);
    hub->addArenaTime();
    // The second call finds the first registration and adds none.
    hub->addArenaTime();
    EXPECT_EQ(timers->timerObjectCount(), before + 1);
    // Five seconds carry the clock past the entry time 3 s ahead, at which the registration is
    // taken off.
    stepSeconds(5);
    EXPECT_EQ(timers->timerObjectCount(), before);
    // An entry time already past registers nothing.
    hub->addArenaTime();
    EXPECT_EQ(timers->timerObjectCount(), before);
}

TEST_F(HubPushesTest, TheVassalTimerWaitsForTheLoginsHoldEndTimeAndAsksOnce) {
    TimerManager* timers = Singleton<TimerManager>::instance();
    timers->openTimer();
    PlayerInfo* player = ::player();
    const unsigned before = timers->timerObjectCount();
    const auto now = static_cast<unsigned int>(timers->getServerTime());
    // A hold already over registers nothing and asks nothing.
    player->setHoldEndTime(now - 1);
    hub->addSlaveTime();
    EXPECT_EQ(timers->timerObjectCount(), before);
    // A hold ending 3 s ahead: one registration for two calls, one 15128 once it is reached.
    player->setHoldEndTime(now + 3);
    hub->addSlaveTime();
    hub->addSlaveTime();
    EXPECT_EQ(timers->timerObjectCount(), before + 1);
    // One of the three seconds has passed, so the request must not have gone out yet.
    stepSeconds(1);
    settle();
    EXPECT_EQ(game.countOf(BuildLayerController::kSlaveRelationType), 0u);
    // Five seconds in all, beyond the end of the hold.
    stepSeconds(4);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kSlaveRelationType) == 1; }));
    EXPECT_EQ(timers->timerObjectCount(), before);
    // Further ticks after the end must not ask a second time.
    stepSeconds(3);
    settle();
    EXPECT_EQ(game.countOf(BuildLayerController::kSlaveRelationType), 1u);
    player->setHoldEndTime(0);
}

TEST_F(HubPushesTest, TheSoldiersNoGeneralLeadsAreTheBarracksLessThoseTakenAlong) {
    BarracksController* barracks = Singleton<BarracksController>::instance();
    // The generals take 300 + 150 + 50 = 500 soldiers; their three different states make no
    // difference to the sum.
    const std::string roster = R"([{"GeneralId":"1","GeneralType":"101","GeneralState":"1","TakeNum":"300"},)"
                               R"({"GeneralId":"2","GeneralType":"102","GeneralState":"3","TakeNum":"150"},)"
                               R"({"GeneralId":"3","GeneralType":"103","GeneralState":"2","TakeNum":"50"}])";
    engine::RefPtr<engine::Object> generals = CJsonReader::CJsonToObject(roster.c_str());
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
        dynamic_cast<engine::Array*>(generals.get()));
    ASSERT_EQ(Singleton<GeneralListModel>::instance()->getGeneralSum(), 3);
    // What is left is all less 500, but never below zero: 1000 leaves 500, and 120 leaves 0 rather
    // than -380.
    const struct { int all, retained; } cases[] = {{1000, 500}, {500, 0}, {120, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.all);
        // A value the calculation cannot give, so a call that writes nothing would show.
        barracks->setNewRetainSoldieSum(-7);
        barracks->setAllSoldierNum(c.all);
        hub->setNewSoldierRetain();
        EXPECT_EQ(barracks->getNewRetainSoldieSum(), c.retained);
    }
    // The barracks and the roster are shared objects, so they are emptied for whatever uses them
    // next.
    barracks->setAllSoldierNum(0);
    barracks->setNewRetainSoldieSum(0);
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(engine::Array::create());
}

TEST_F(HubPushesTest, TheVassalMenuAnswerAndTheMatchPushAreWrittenToTheLogRedactedWhenTheDumpIsOn) {
    // A switch for the whole process, turned off again at the end of the test.
    CJsonPrintObject::setDebugDump(true);
    using Handler = void (BuildLayerController::*)(engine::Object*);
    const struct {
        const char* name;
        Handler handler;
        const char* json;
        const char* shown;
    } cases[] = {
        {"vassal menu", &BuildLayerController::lifanyuanCallBack,
         R"({"flag":1,"body":{"Revenge":[],"Token":"s3cret"}})", "Token = ***;"},
        {"match push", &BuildLayerController::MatchPushCallBack,
         R"({"opt_id":901,"body":{"opUser":{"NickName":"Zhang","Token":"s3cret"}}})", "NickName = Zhang;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Object> reply = CJsonReader::CJsonToObject(c.json);
        // A new capture for each case, so that each one has to write exactly one dump of its own.
        engine::LogCapture log;
        (hub->*c.handler)(reply.get());
        EXPECT_EQ(log.count("JSON_LOG:"), 1);
        // The first case looks for the mask in place of the token, the second for a plain field
        // that stays readable.
        EXPECT_TRUE(log.contains(c.shown));
        EXPECT_EQ(log.count("s3cret"), 0);
    }
    CJsonPrintObject::setDebugDump(false);
    settle();
}

TEST_F(HubPushesTest, TheMatchConfirmationResetsTheMatchStateOnlyWhenAccepted) {
    Global* global = ::global();
    // Any state other than 0 will do: the accepted confirmation is what sets it to 0.
    global->setMatchState(3);
    game.refuse(BuildLayerController::kMatchConfirmType, R"({"-91069001":"gone"})");
    push("901", R"({"opt_id":901,"body":{"opUser":{"UserLevel":"12","NickName":"Zhang","UserIcon":"2"}}})");
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kMatchConfirmType) == 1; }));
    settle();
    EXPECT_EQ(global->getMatchState(), 3);
    // The name is taken from the push itself, so it is kept even though the confirmation was
    // refused.
    EXPECT_EQ(hub->getMatchNickName(), "Zhang");
    game.accept(BuildLayerController::kMatchConfirmType, "{}");
    push("901", R"({"opt_id":901,"body":{"opUser":{"UserLevel":"12","NickName":"Zhang","UserIcon":"2"}}})");
    ASSERT_TRUE(pumpUntil([&] { return global->getMatchState() == 0; }));
    // An empty body asks nothing.
    push("901", R"({"opt_id":901,"body":{}})");
    settle();
    EXPECT_EQ(game.countOf(BuildLayerController::kMatchConfirmType), 2u);
}

TEST_F(HubPushesTest, AMatchConfirmationShowsTheOpponentItsPushNamedWhateverPushCameMeanwhile) {
    // The arena puts its match dialog on the top layer, so one is made if the started city has
    // none.
    engine::Layer* top = global()->getTopLayer();
    if (!top) {
        top = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
    }
    Singleton<TimerManager>::instance()->openTimer();
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "answered after its time-out" : "answered in time");
        // Set before the panel opens, because the panel asks for this data at once.
        game.accept(ArenaPanel::kDataType, R"({"Acoin":"75","TimeLeft":"90061","Rank":"8","PvpGrade":"3",)"
                                           R"("Apoint":"1200","RestTimes":"4","WinRatio":"0.5"})");
        ASSERT_TRUE(panels()->open(ViewIds::kArena, PanelArgs{}));
        auto* arena = dynamic_cast<ArenaPanel*>(panels()->getPanelById(ViewIds::kArena));
        ASSERT_NE(arena, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !arena->isRequestPending(); }));
        game.accept(BuildLayerController::kMatchConfirmType, "{}");
        // The peer's counts carry over from the first round, so this round measures from here.
        const std::size_t sent = game.countOf(BuildLayerController::kMatchConfirmType);
        game.holdReplies(true);
        push("901",
             R"({"opt_id":901,"body":{"opUser":{"UserLevel":"12","NickName":"Zhang","UserIcon":"2"}}})");
        // The first request must have reached the peer before the answer is changed to a refusal,
        // or it would be refused too.
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(BuildLayerController::kMatchConfirmType) == sent + 1; }));
        if (late) stepSeconds(BaseView::requestTimeout() + 1);
        // A second opponent named while the first confirmation is out, refused by the server.
        game.refuse(BuildLayerController::kMatchConfirmType, R"({"-91069001":"gone"})");
        push("901", R"({"opt_id":901,"body":{"opUser":{"UserLevel":"40","NickName":"Ma","UserIcon":"3"}}})");
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(BuildLayerController::kMatchConfirmType) == sent + 2; }));
        // The hub now names the second opponent, so a confirmation that read the hub's name would
        // show Ma instead of Zhang.
        EXPECT_EQ(hub->getMatchNickName(), "Ma");
        const std::string before = arena->getOpponentName()->getString();
        game.holdReplies(false);
        // Both confirmations were held: the accepted one for Zhang and the refused one for Ma.
        EXPECT_EQ(game.releaseHeld(), 2u);
        // Waits for any change of the name; which name it became is checked after settling, when
        // the refusal has been handled too.
        ASSERT_TRUE(pumpUntil([&] { return arena->getOpponentName()->getString() != before; }));
        settle();
        // Name and level both come from the first push: Zhang and 12.
        EXPECT_EQ(std::string(arena->getOpponentName()->getString()), "Zhang Lv12");
        panels()->close(ViewIds::kArena);
        // Closed before its animation's turn, the arena opened the match dialog: the next round
        // starts without it.
        ASSERT_NE(top->getChildByTag(ArenaDialog::kTag), nullptr);
        top->removeChildByTag(ArenaDialog::kTag, true);
        settle();
    }
}

// Mission 1 of the sample table: 50 experience, 100 JCoin, 200 copper, no gold, goods of reward type 2.
TEST_F(HubPushesTest, ATaskAwardWithTheViewClosedAppliesTheMissionOnlyWhenAccepted) {
    PlayerInfo* player = ::player();
    player->setUserExp(10);
    player->setJCoin(5);
    player->setCopper(7);
    player->setGold(3);
    // The cases run on one player without a reset, so each expects the totals the one before it
    // left.
    struct Case {
        const char* json;
        int exp, jcoin, copper;
    } cases[] = {
        {R"({"flag":0,"XcustomData":"1","message":{"-22003001":"no"}})", 10, 5, 7},
        {R"({"flag":1,"XcustomData":"1","body":{}})", 60, 105, 207},
        {R"({"flag":1,"XcustomData":"99999","body":{}})", 60, 105, 207},
    };
    for (const Case& c : cases) {
        engine::RefPtr<engine::Object> reply = CJsonReader::CJsonToObject(c.json);
        // XcustomData carries the mission id back with the reply, as the body itself says nothing
        // of the award.
        hub->onGetTaskAwardCallBack(reply.get());
        EXPECT_EQ(player->getUserExp(), c.exp) << c.json;
        EXPECT_EQ(player->getJCoin(), c.jcoin) << c.json;
        EXPECT_EQ(player->getCopper(), c.copper) << c.json;
        EXPECT_EQ(player->getGold(), 3) << c.json;
    }
    // Nothing asked the bag again: the mission has no equipment.
    settle();
    EXPECT_EQ(game.countOf(BuildLayerController::kGeneralsAndBagType), 0u);
}

TEST_F(HubPushesTest, ATaskAwardWithTheViewOpenGoesToTheViewAlone) {
    PlayerInfo* player = ::player();
    player->setUserExp(10);
    ASSERT_TRUE(panels()->open(ViewIds::kTask, PanelArgs{}));
    settle();
    // Read after settling, so that the list request made by the opening view is already counted.
    const std::size_t asked = game.countOf(TaskView::kTaskListRequest);
    engine::RefPtr<engine::Object> reply =
        CJsonReader::CJsonToObject(R"({"flag":1,"XcustomData":"1","body":{}})");
    hub->onGetTaskAwardCallBack(reply.get());
    // Mission 1's 50 experience are credited once, by the view (the hub credits nothing itself), and the
    // reply without "MLS" asks the list again.
    EXPECT_EQ(player->getUserExp(), 60);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TaskView::kTaskListRequest) == asked + 1; }));
}

} // namespace
