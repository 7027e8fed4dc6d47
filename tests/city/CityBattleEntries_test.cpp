// The city's battle entries over loopback: each request goes out once, a flag-1 reply hands over to the
// scene switch (or opens the battle report), a refused one changes nothing, and the player-versus-player
// broadcast starts a battle only after an accepted match.
#include "GameHooks.h"
#include "arena/ArenaViewIds.h"
#include "arena/BattleReportPanel.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/CityViewIds.h"
#include "city/NewCityLayer.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/scenes/CloudScene.h"
#include "core/scenes/TransitionScene.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TransitionScene.h"
#include "engine/Value.h"
#include "support/IncomingScene.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// A boss room's enter reply: a room is entered only with its boss.
constexpr const char* kRoomWithBoss = R"({"RestTime":600,"BossInfo":{"BossNowHp":100,"BossMaxHp":100}})";

// The tests drive a city that hangs below the running scene and tell the outcome of an entry by
// two things: which scene is coming in, and whether the push flag set here is still true. Requests
// are counted at separate peers for the game, battle and player-versus-player connections.
class CityBattleEntriesTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        std::vector<std::string> paths = FileUtils::sharedFileUtils()->getSearchPaths();
        // Appended after the existing paths, so the sample assets are searched first and the scene
        // data only fills in what they lack.
        paths.push_back(std::string(VELMO_TEST_DATA) + "/scenes/");
        FileUtils::sharedFileUtils()->setSearchPaths(paths);
        // Leaving the city clears this flag, so it has to start as true for the checks below to
        // tell the two cases apart.
        global()->setAcceptPush(true);
        city = CityScene::create();
        Director::sharedDirector()->getRunningScene()->addChild(city.get());
        // As CityScene::scene publishes it.
        Singleton<CityContext>::instance()->setCityScene(city.get());
        // Kept as the reference for "still in the city": as long as no switch is carried out, this
        // scene goes on running.
        outgoing = Director::sharedDirector()->getRunningScene();
    }
    // The city goes before the engine is reset: its destructor would otherwise build Global and the
    // stored settings again after the test, and they would leak at exit.
    void TearDown() override {
        // One test takes the city port away; installing the hooks again here keeps that from
        // reaching the next test.
        installGameHooks();
        city = nullptr;
        PanelNetTest::TearDown();
    }
    static Scene* incoming() { return testsupport::incomingScene(); }
    // The incoming scene is fetched anew on every round and may be null until the switch begins,
    // so the predicate has to accept null.
    bool switchedTo(const std::function<bool(Scene*)>& kind) {
        return pumpUntil([&] { return kind(incoming()); });
    }
    // Settling first gives a wrong switch time to show. The flag is checked besides the running
    // scene because a switch may have begun while the old scene is still the running one.
    bool stillInCity() {
        settle();
        return Director::sharedDirector()->getRunningScene() == outgoing && global()->getAcceptPush();
    }
    static bool isCloud(Scene* s, BattleServiceSceneType type) { return testsupport::isCloudTo(s, type); }
    // The leading colons are needed: the engine namespace has a class of the same name, and with
    // the using directive above the bare name would be ambiguous.
    static bool isTransition(Scene* s) { return dynamic_cast<::TransitionScene*>(s) != nullptr; }
    // Builds by hand the reply a login callback would receive, so a test can enter a battle
    // without going through the login. Flag 1 means accepted; the tests use 0 and 2 for refused.
    static Dictionary* reply(int flag) {
        Dictionary* d = Dictionary::create();
        d->setObject(Integer::create(flag), "flag");
        d->setObject(Dictionary::create(), "body");
        return d;
    }
    static WirePeer::Script refused() {
        return [](const WirePeer::Message& m) { return std::vector<std::string>{WirePeer::replyJson(m, 2)}; };
    }
    LoadingView* loading() { return Singleton<LoadingView>::instance(); }

    RefPtr<CityScene> city;
    Scene* outgoing = nullptr;
};
} // namespace

TEST_F(CityBattleEntriesTest, AnAcceptedDefenceInfoLeavesForTheDefenceBattle) {
    city->loginDefenseScene(nullptr);
    ASSERT_TRUE(switchedTo(isTransition));
    EXPECT_EQ(game.countOf(92004), 1u);
    // The push flag falls with the switch, which is what stillInCity relies on in the tests of
    // refused requests.
    EXPECT_FALSE(global()->getAcceptPush());
}

TEST_F(CityBattleEntriesTest, ARefusedDefenceInfoStaysInTheCity) {
    game.refuse(92004, "{\"e\":\"no\"}");
    city->loginDefenseScene(nullptr);
    // Waiting for the request first matters: without it the check could pass merely because
    // nothing had been sent yet.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(92004) == 1; }));
    EXPECT_TRUE(stillInCity());
}

TEST_F(CityBattleEntriesTest, APvcBattleCarriesTheCallersParametersAndClosesTheSpinner) {
    // The spinner is already turning when the battle is entered, as if the caller had started it;
    // the entry has to take it down whether the battle is accepted or refused.
    loading()->showLoading();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(5), "EnemyId");
    city->enterBattlePVCScene(params);
    ASSERT_TRUE(switchedTo([](Scene* s) { return isCloud(s, kBattleServiceScenePVC); }));
    ASSERT_EQ(battle.countOf(93001), 1u);
    EXPECT_EQ(battle.messagesOfType(93001)[0].paraNumber("EnemyId"), 5);
    EXPECT_FALSE(loading()->isLoading());
}

TEST_F(CityBattleEntriesTest, ARefusedPvcBattleLeavesThePlayerInTheCityWithTheSpinnerClosed) {
    battle.setScript(93001, refused());
    loading()->showLoading();
    city->enterBattlePVCScene(Dictionary::create());
    // A closed spinner is part of the condition because the request reaches the peer before its
    // refusal has been handled here.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == 1 && !loading()->isLoading(); }));
    EXPECT_TRUE(stillInCity());
}

TEST_F(CityBattleEntriesTest, TheLegionBossBattleStartsOnlyFromAnAcceptedLogin) {
    // The peer would accept the room, so the count of 0 after the refused login can only come from
    // the client not asking.
    battle.accept(96001, kRoomWithBoss);
    city->enterBattleCorpsScene(reply(2));
    EXPECT_FALSE(loading()->isLoading());
    settle();
    EXPECT_EQ(battle.countOf(96001), 0u);

    // The same city is used again, which shows that a refused login leaves nothing behind that
    // blocks a later accepted one.
    city->enterBattleCorpsScene(reply(1));
    ASSERT_TRUE(switchedTo([](Scene* s) { return isCloud(s, kBattleServiceSceneLegionBoss); }));
    EXPECT_EQ(battle.countOf(96001), 1u);
}

TEST_F(CityBattleEntriesTest, AnUnansweredBossRoomEndsItsSpinnerAtTheTimeOutAndALateRoomIsStillEntered) {
    battle.setSilent(96001); // answered below, by hand and late
    city->enterBattleCorpsScene(reply(1));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(96001) == 1; }));
    EXPECT_TRUE(loading()->isLoading()) << "the spinner turns while the room is asked for";
    // One second short of the time-out the spinner must still turn; the further 1.5 seconds then
    // end half a second past it.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_TRUE(loading()->isLoading());
    stepSeconds(1.5);
    EXPECT_FALSE(loading()->isLoading()) << "the room's time-out took the spinner down";
    EXPECT_TRUE(stillInCity());
    // The late answer is built from the recorded request so that it matches it. The time-out only
    // ends the spinner; the request stays open for its reply, and the room is still entered.
    ASSERT_TRUE(battle.sendJson(WirePeer::replyJson(battle.messagesOfType(96001)[0], 1, kRoomWithBoss)));
    ASSERT_TRUE(switchedTo([](Scene* s) { return isCloud(s, kBattleServiceSceneLegionBoss); }));
}

TEST_F(CityBattleEntriesTest, ARefusedLegionBossBattleStaysInTheCity) {
    battle.setScript(96001, refused());
    city->enterBattleCorpsScene(reply(1));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(96001) == 1; }));
    EXPECT_TRUE(stillInCity());
}

TEST_F(CityBattleEntriesTest, TheBattleReportLogsInThenOpensView400WithTheReports) {
    game.accept(92009, "[{\"Id\":1},{\"Id\":2}]");
    city->loginBattleReport(nullptr);
    PopUpViewManager* manager = panels();
    ASSERT_TRUE(pumpUntil([&] { return manager->getPanelById(ViewIds::kBattleReport) != nullptr; }));
    // The report needs a login at the battle peer before the list is fetched from the game peer,
    // and that login goes out once.
    EXPECT_EQ(battle.countOf(10008), 1u);
    auto* panel = dynamic_cast<BattleReportPanel*>(manager->getPanelById(ViewIds::kBattleReport));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getShownReports()->count(), 2u);
}

// The hub's operations 24 (defence) and 25 (battle reports) reach the city scene through the city port:
// without its answer nothing is asked.
TEST_F(CityBattleEntriesTest, TheHubsDefenceAndReportOperationsReachTheSceneThroughTheCityPort) {
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Director::sharedDirector()->getRunningScene()->addChild(hub.get());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    // Stands in for a tap on a building's menu: the hub reads the operation from the dictionary,
    // and only that number differs between the calls.
    auto operate = [&](int type) {
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(type), "operateType");
        params->setObject(Integer::create(0), "buildingId");
        params->setObject(Integer::create(1), "viewindex");
        hub->openView(params, 0, 0, nullptr);
    };
    // With no port installed both operations must come to nothing, quietly. The peers' counts stay
    // at 0, so the requests counted further down come from the second round alone.
    installCityPort(nullptr);
    operate(25);
    operate(24);
    settle();
    EXPECT_EQ(battle.countOf(10008), 0u);
    EXPECT_EQ(game.countOf(92004), 0u);
    installGameHooks();

    game.accept(92009, "[{\"Id\":1}]");
    operate(25);
    PopUpViewManager* manager = panels();
    ASSERT_TRUE(pumpUntil([&] { return manager->getPanelById(ViewIds::kBattleReport) != nullptr; }));
    EXPECT_EQ(battle.countOf(10008), 1u);
    // The report is closed before the defence starts, so that the second operation begins from a
    // city without an open panel.
    manager->removeAllView();
    operate(24);
    ASSERT_TRUE(switchedTo(isTransition));
    EXPECT_EQ(game.countOf(92004), 1u);
    // The hub was attached to the running scene by this test, so it is detached again here, while
    // the local reference still keeps it alive.
    hub->removeFromParent();
}

TEST_F(CityBattleEntriesTest, ARefusedBattleReportOpensNothing) {
    game.refuse(92009, "{\"e\":\"no\"}");
    city->enterBattleReport(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(92009) == 1; }));
    // The peer has the request, but its refusal may still be on the way; a panel opened by mistake
    // would appear only after that.
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBattleReport), nullptr);
}

TEST_F(CityBattleEntriesTest, AMatchCarriesTheArenaTypeAndItsBroadcastStartsTheBattle) {
    city->loginBattlePVPScene(7);
    // No script is set for the match here, and nothing is broadcast by hand: the peer's standard
    // answer is enough to start the battle.
    ASSERT_TRUE(switchedTo(isTransition));
    ASSERT_EQ(pvp.countOf(98001), 1u);
    EXPECT_EQ(pvp.messagesOfType(98001)[0].paraNumber("ArenaType"), 7);
}

TEST_F(CityBattleEntriesTest, AnAcceptedMatchWaitsForTheBroadcastAndIgnoresOtherTypes) {
    // Replaces the standard answer with the bare acceptance, so no broadcast follows on its own
    // and the state of waiting can be observed.
    pvp.setScript(98001, [](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 1)};
    });
    city->loginBattlePVPScene(3);
    ASSERT_TRUE(pumpUntil([&] { return city->isAwaitingPvpBroadcast(); }));
    EXPECT_TRUE(stillInCity());
    // A broadcast of another type must neither start the battle nor end the waiting; the right
    // one, sent next, still has to work.
    city->broadcastCallBack(98007, Dictionary::create());
    EXPECT_TRUE(stillInCity());
    ASSERT_TRUE(pvp.broadcast("{}"));
    ASSERT_TRUE(switchedTo(isTransition));
    // The waiting ends with the broadcast that started the battle, so a repeated one finds nothing
    // to start.
    EXPECT_FALSE(city->isAwaitingPvpBroadcast());
}

TEST_F(CityBattleEntriesTest, ABroadcastAfterARefusedMatchCountsForNothing) {
    pvp.setScript(98001, refused());
    city->loginBattlePVPScene(3);
    ASSERT_TRUE(pumpUntil([&] { return pvp.countOf(98001) == 1; }));
    settle();
    EXPECT_FALSE(city->isAwaitingPvpBroadcast());
    // Calls the handler directly with the right type: only the missing accepted match can be the
    // reason why nothing starts.
    city->broadcastCallBack(CityScene::kPvpBroadcast, Dictionary::create());
    EXPECT_TRUE(stillInCity());
}

TEST_F(CityBattleEntriesTest, ARankFightReplyStartsThePvgBattleOnlyWhenAccepted) {
    city->onGetPVGinfo(reply(0));
    // A null reply has to be treated like a refusal, not dereferenced. The city is then used again
    // for the accepted reply, so neither call may leave a trace.
    city->onGetPVGinfo(nullptr);
    EXPECT_TRUE(stillInCity());
    city->onGetPVGinfo(reply(1));
    ASSERT_TRUE(switchedTo([](Scene* s) { return isCloud(s, kBattleServiceScenePVG); }));
}

TEST_F(CityBattleEntriesTest, ALegionBossRoomWithoutItsBossKeepsThePlayerInTheCity) {
    // The reply is accepted but has no "BossInfo", so the flag alone isn't enough to enter: the
    // room must also contain its boss.
    battle.accept(96001, R"({"RestTime":600,"MemberInfo":{}})");
    // Counted beforehand, because the check below is for exactly one new toast, whatever is
    // already running.
    const size_t toasts = runningToasts().size();
    city->enterBattleCorpsScene(reply(1));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(96001) == 1 && !loading()->isLoading(); }));
    EXPECT_TRUE(stillInCity());
    EXPECT_EQ(runningToasts().size(), toasts + 1) << "the player is told";
}

TEST_F(CityBattleEntriesTest, TheLegionBossEntryOfTheMapLogsInAndEntersTheBossBattle) {
    battle.accept(96001, kRoomWithBoss);
    // The map is never added to a scene; the reference held here is what keeps it alive while
    // login and room replies come in.
    RefPtr<NewCityLayer> map(NewCityLayer::create(true));
    map->toClickArmyGroupLogo(nullptr);
    ASSERT_TRUE(switchedTo([](Scene* s) { return isCloud(s, kBattleServiceSceneLegionBoss); }));
    // One tap leads to two requests in a row, first the login and then the room, and neither is
    // sent twice.
    EXPECT_EQ(battle.countOf(10008), 1u);
    EXPECT_EQ(battle.countOf(96001), 1u);
    EXPECT_FALSE(loading()->isLoading());
}

TEST_F(CityBattleEntriesTest, AnAcceptedArenaSetUpLeavesForTheFightWithTheWholeReplyAndARefusedOneStays) {
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Director::sharedDirector()->getRunningScene()->addChild(hub.get());
    battle.refuse(BuildLayerController::kArenaEntryType);
    hub->EnterPvp();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(BuildLayerController::kArenaEntryType) == 1; }));
    EXPECT_TRUE(stillInCity());

    battle.refuse(0);
    battle.accept(BuildLayerController::kArenaEntryType, R"({"UserInfo":{"UserId":42},"Side":2})");
    hub->EnterPvp();
    ASSERT_TRUE(switchedTo([](Scene* s) { return isCloud(s, kBattleServiceScenePVG); }));
    auto* cloud = dynamic_cast<CloudScene*>(incoming());
    ASSERT_NE(cloud, nullptr);
    // The cloud scene is handed the reply as a whole, with its flag and body, and not just the
    // body; that is why "UserInfo" is looked up one level down.
    Dictionary* data = cloud->getData();
    ASSERT_NE(data, nullptr);
    auto* body = dynamic_cast<Dictionary*>(data->objectForKey("body"));
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->objectForKey("UserInfo"), nullptr);
    // One refused and one accepted request: the refusal doesn't block the second attempt.
    EXPECT_EQ(battle.countOf(BuildLayerController::kArenaEntryType), 2u);
    EXPECT_FALSE(global()->getAcceptPush());
}

TEST_F(CityBattleEntriesTest, ABattleServerOutOfReachTakesTheSpinnerDownAtOnce) {
    battle.stop();
    const struct {
        // The name only labels the failures of a round; the member pointer lets both logins go
        // through the same checks.
        const char* name;
        void (CityScene::*login)(Object*);
    } entries[] = {{"player-versus-city", &CityScene::loginBattlePVCScene},
                   {"battle report", &CityScene::loginBattleReport}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        loading()->showLoading();
        (city.get()->*e.login)(nullptr);
        // Checked with no frame pumped since the login: when the server can't be reached the
        // spinner has to be closed within the call itself, not by the later time-out.
        EXPECT_FALSE(loading()->isLoading());
        EXPECT_TRUE(stillInCity());
    }
}
