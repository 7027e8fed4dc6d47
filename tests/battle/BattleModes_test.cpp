// The mode scenes over the loopback servers: the boss rooms (members in and out, other members' hits,
// the summary held during a challenge, the room clock at time scale 2, a refused damage report,
// inspire and revive), the garrison's report and way back, the plunder's search and start, the timed
// war's boss, the hero tower's rests, and the battle entry's team instance and rank field.
#include "GameHooks.h"
#include "arena/ArenaViewIds.h"
#include "battle/hud/BattleResultView.h"
#include "battle/hud/BattleTip.h"
#include "battle/hud/BattleUIBottomFight.h"
#include "battle/hud/BattleUIUpsideBoss.h"
#include "battle/hud/BattleUIUpsideNormal.h"
#include "battle/hud/BossFightBars.h"
#include "battle/hud/InkButton.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/model/MemberInfo.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/scenes/BattleBossScene.h"
#include "battle/scenes/BattleCorpsFightNpcScene.h"
#include "battle/scenes/BattleCorpsFightPlayerScene.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattleLimitTimeScene.h"
#include "battle/scenes/BattlePVCScene.h"
#include "battle/scenes/BattlePVEScene.h"
#include "battle/scenes/BattleRunWarSceneEx.h"
#include "battle/scenes/BattleWorldBossScene.h"
#include "battle/view/ArmyView.h"
#include "battle/view/BattleMapLayerEx.h"
#include "battle/view/DisplayEffectManage.h"
#include "boss/CorpsBossFinish.h"
#include "boss/CorpsChallengeCounter.h"
#include "boss/CorpsRoomLayer.h"
#include "boss/LegionFightingFortress.h"
#include "config/PveNPCCfg.h"
#include "core/BossRoomPort.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/CloudScene.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/TransitionScene.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/base/CJsonReader.h"
#include "net/base/ReplyNumber.h"
#include "support/BattleDriver.h"
#include "support/CountingPanel.h"
#include "support/HeldScreen.h"
#include "support/NetTest.h"
#include "support/PictureFixtures.h"
#include "support/SetupBody.h"
#include "support/StepUntil.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "tower/HeroTowerPanel.h"
#include "tower/HeroTowerResultPanel.h"
#include "tower/LimitTimeFinish.h"
#include "tower/LimitTimeWarView.h"
#include "tower/RunWarWaitPanel.h"
#include "tower/SiegeAttack.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestHoldLayer.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <cjson/cJSON.h>

#include <string>

namespace {

// The boss scene's room screen as the boss feature draws it.
template <class Scene> CorpsRoomLayer* roomOf(Scene* scene) {
    // Null when the scene has no room screen, or has one of another type, so waits test the
    // pointer before using it.
    return dynamic_cast<CorpsRoomLayer*>(scene->getRoomLayer());
}

// The hero tower scene's rest panel as the tower draws it.
RunWarWaitPanel* restOf(BattleRunWarSceneEx* scene) {
    // Null outside the rests between groups, which is how the tests wait for a rest to begin.
    return dynamic_cast<RunWarWaitPanel*>(scene->getWaitPanel());
}

BattleControllerEx* controller() {
    return battleController();
}

using testsupport::setupBodyOf;

engine::Scene* running() {
    return engine::Director::sharedDirector()->getRunningScene();
}

class BattleModesTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The scenes load their pictures and configuration from the asset folder, so it has to be
        // on the search path before a scene is built.
        engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_ASSETS) + "/");
        player()->setUserId("70001");
        CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
        // No test body may send before the login is answered.
        ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    }
    void TearDown() override {
        // The scheduler is shared, so a time scale left by one test would speed up the next. It is
        // put back before the base class takes the rest down.
        engine::Director::sharedDirector()->getScheduler()->setTimeScale(1.0f);
        NetTest::TearDown();
    }
    // The set-up of a type as the server sends it, with its body's keys patched by JSON text.
    std::string setup(int type, const std::string& patch = "") {
        // One recorded set-up for each battle type, picked by number: type 12 reads
        // setup_type12.json.
        std::string text = testsupport::BattleDriver::readFile(
            std::string(VELMO_TEST_DATA) + "/battle/setup_type" + std::to_string(type) + ".json");
        // Unpatched text is returned as it was read, not parsed and printed again.
        if (patch.empty()) return text;
        cJSON* root = cJSON_Parse(text.c_str());
        cJSON* body = cJSON_GetObjectItemCaseSensitive(root, "body");
        cJSON* extra = cJSON_Parse(("{" + patch + "}").c_str());
        // A key of the patch takes the place of the body's key of that name, or is added if the
        // body has none. Values are replaced whole: a patch of "Config" has to bring every field
        // of it that the test needs. A patch that does not parse leaves the body as it was.
        for (cJSON* e = extra ? extra->child : nullptr; e; e = e->next)
            cJSON_ReplaceItemInObjectCaseSensitive(body, e->string, cJSON_Duplicate(e, 1)) ||
                cJSON_AddItemToObject(body, e->string, cJSON_Duplicate(e, 1));
        char* out = cJSON_PrintUnformatted(root);
        // Copied into the string before the printed buffer is freed.
        text = out;
        cJSON_free(out);
        cJSON_Delete(extra);
        cJSON_Delete(root);
        return text;
    }
    // Opens the scene of a type straight from a set-up text, without a request. The wait runs
    // until the scene is of type T and its transition is over, since a transition is itself the
    // running scene while it plays. The result is null if that does not happen, so callers check
    // it before use.
    template <class T> T* enter(int type, const std::string& text) {
        // The peer is given the same body, so that set-up requests made later from inside the
        // scene are answered with matching data.
        battle.setBattleSetup(setupBodyOf(text));
        engine::RefPtr<engine::Dictionary> reply(
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size())));
        CloudScene::transToCloudScene(static_cast<BattleServiceSceneType>(type), reply.get(), false);
        EXPECT_TRUE(driveUntil([&] {
            return dynamic_cast<T*>(running()) && !engine::TransitionScene::isTransition(running());
        }));
        return dynamic_cast<T*>(running());
    }
    // Ends a fight as the player would: tag 0 asks to leave, and if that opens a prompt its
    // confirmation is pressed. Without a prompt the tag alone has to do.
    void confirmSkip(BattleBaseSceneEx* scene) {
        controller()->handleTag(0);
        if (BattleTip* tip = scene->getOpenPrompt()) tip->sureHandler();
    }
    // Receives the login reply. It is a member because the socket keeps a pointer to its target
    // until the reply comes.
    ReplyProbe probe;
};

// --- boss rooms ----------------------------------------------------------------------------------

class BossRoomTest : public BattleModesTest {
protected:
    // The room also needs the game connection, because members' comings and goings and the boss's
    // losses arrive as pushes from the game peer.
    void SetUp() override {
        BattleModesTest::SetUp();
        ASSERT_NE(loginGame(gameProbe), nullptr);
    }
    // Enters the world boss room, type 12, and waits until its screen is in the waiting state. A
    // challenge pressed earlier would meet a room that is not ready for it.
    BattleWorldBossScene* room(const std::string& patch = "") {
        BattleWorldBossScene* scene = enter<BattleWorldBossScene>(12, setup(12, patch));
        EXPECT_NE(scene, nullptr);
        if (scene) {
            EXPECT_TRUE(driveUntil([&] { return roomOf(scene) && roomOf(scene)->isInRoom(); }));
        }
        return scene;
    }
    ReplyProbe gameProbe;
};

// The modes' tests run as suites of a few each: CTest starts a process per suite, and the scene changes
// of a mode battle are what the time goes on.
class BossRoomPayTest : public BossRoomTest {};
// The suites from here to the hero tower's add no code of their own; they inherit the fixture and
// differ in name.
class BossRoomMapTest : public BossRoomTest {};
class GarrisonTest : public BattleModesTest {};
class GarrisonBarsTest : public BattleModesTest {};
class GarrisonOutcomeTest : public BattleModesTest {};
class PlunderTest : public BattleModesTest {};
class TimedWarTest : public BattleModesTest {};
class HeroTowerFloorTest : public BattleModesTest {};

// Without the boss feature's room screen (the room port's default) the room scene still runs: no
// screen, and the room's model still follows the members' pushes.
class BossRoomWithoutScreenTest : public BossRoomTest {
protected:
    void SetUp() override {
        // Removed before the base set-up, so that no scene of this test is given a room screen.
        installBossRoomPort(nullptr);
        BossRoomTest::SetUp();
    }
    void TearDown() override {
        // The scene is taken down while the port is still missing; the hooks are installed again
        // afterwards for the tests that follow in the process.
        BossRoomTest::TearDown();
        installGameHooks();
    }
};

TEST_F(BossRoomWithoutScreenTest, TheSceneRunsWithoutItsScreenAndItsModelFollowsThePushes) {
    // Uses enter and not room(), whose wait for a room screen could not succeed here.
    BattleWorldBossScene* scene = enter<BattleWorldBossScene>(12, setup(12));
    ASSERT_NE(scene, nullptr);
    CorpsModel* model = scene->getCorpsModel();
    ASSERT_EQ(model->getMemberInfos()->count(), 2u);
    // A push sent by the peer, after which the model is watched until the third member shows up in
    // it.
    ASSERT_TRUE(game.push(209, R"({"UserId":80009,"PosId":3,"NickName":"x","UserLevel":3})"));
    ASSERT_TRUE(driveUntil([&] { return model->getMemberInfos()->count() == 3u; }));
    EXPECT_EQ(scene->getRoomLayer(), nullptr);
    EXPECT_EQ(running(), scene) << "the room scene stays";
}

TEST_F(BossRoomTest, MembersComeAndGoAndOtherMembersHitsLowerTheBoss) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    CorpsModel* model = scene->getCorpsModel();
    EXPECT_EQ(model->getMemberInfos()->count(), 2u);
    ASSERT_NE(model->getBossInfo(), nullptr);
    EXPECT_EQ(model->getBossInfo()->getMaxHp(), 6000);
    EXPECT_EQ(model->getFightTime(), 30) << "from the set-up's \"Config\"";
    EXPECT_EQ(scene->getPreviewLayer()->getChildrenCount(), 3u) << "two members and the boss";
    ASSERT_TRUE(game.push(209, R"({"UserId":80009,"PosId":3,"NickName":"<b>x</b>","UserLevel":3})"));
    ASSERT_TRUE(driveUntil([&] { return model->getMemberInfos()->count() == 3u; }));
    EXPECT_NE(roomOf(scene)->getMemberMarkup().find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos)
        << "a member's name is escaped in the room's list";
    // The push names a slot and no user: members are kept under their slot number, which is also
    // the key looked up below.
    ASSERT_TRUE(game.push(204, R"({"PosId":2})"));
    ASSERT_TRUE(driveUntil([&] { return model->getMemberInfos()->count() == 2u; }));
    EXPECT_EQ(model->getMemberInfos()->objectForKey(intptr_t{2}), nullptr) << "the member at slot 2 left";
    ASSERT_TRUE(game.push(201, R"({"UserId":80009,"Nickname":"x","Hurt":500})"));
    // 6000 - 500 = 5500, in the model first and then in the room's own display.
    ASSERT_TRUE(driveUntil([&] { return model->getBossInfo()->getCurHp() == 5500; }));
    EXPECT_EQ(roomOf(scene)->getBossUiHp(), 5500);
    // More than the 5500 left. The boss stops at 0, but the ranking below still adds the full
    // damage: 500 + 9000 = 9500.
    ASSERT_TRUE(game.push(201, R"({"UserId":80009,"Nickname":"x","Hurt":9000})"));
    ASSERT_TRUE(driveUntil([&] { return model->getBossInfo()->getCurHp() == 0; })) << "never below 0";
    const unsigned int at = model->rankIndexOf(80009);
    ASSERT_EQ(at, 0u) << "9,500 in all ranks above the set-up's 300";
    EXPECT_EQ(static_cast<HurtRankingInfo*>(model->getHurtRankingList()->objectAtIndex(at))->m_hurt, 9500);
}

TEST_F(BossRoomTest, APeersPush203BringsAPlayerIntoTheLegionRoomAnd210TakesOneOutOfTheWorldRoom) {
    {
        BattleBossScene* legion = enter<BattleBossScene>(9, setup(9));
        ASSERT_NE(legion, nullptr);
        // The world boss scene derives from the legion boss scene, so enter would accept either;
        // this shows that type 9 opens the base class itself.
        ASSERT_EQ(dynamic_cast<BattleWorldBossScene*>(legion), nullptr) << "the legion boss's own room";
        ASSERT_TRUE(driveUntil([&] { return roomOf(legion) && roomOf(legion)->isInRoom(); }));
        CorpsModel* model = legion->getCorpsModel();
        ASSERT_EQ(model->getMemberInfos()->count(), 2u);
        EXPECT_EQ(legion->getPreviewLayer()->getChildrenCount(), 3u) << "two members and the boss";
        ASSERT_TRUE(game.push(203, R"({"UserId":80011,"PosId":4,"NickName":"<b>y</b>","UserLevel":7})"));
        ASSERT_TRUE(driveUntil([&] { return model->getMemberInfos()->count() == 3u; }));
        // Looked up under 4, the PosId of the push, and not under the user's id.
        auto* joined = dynamic_cast<MemberInfo*>(model->getMemberInfos()->objectForKey(intptr_t{4}));
        ASSERT_NE(joined, nullptr) << "under the slot it names";
        EXPECT_EQ(joined->getUserId(), 80011);
        EXPECT_EQ(joined->getUserLevel(), 7);
        EXPECT_NE(model->getMemberInfos()->objectForKey(intptr_t{2}), nullptr) << "the others stay";
        EXPECT_EQ(legion->getPreviewLayer()->getChildrenCount(), 4u) << "drawn in the room";
        EXPECT_NE(roomOf(legion)->getMemberMarkup().find("&lt;b&gt;y&lt;/b&gt;"), std::string::npos);
    }
    BattleWorldBossScene* world = room();
    ASSERT_NE(world, nullptr);
    CorpsModel* model = world->getCorpsModel();
    ASSERT_EQ(model->getMemberInfos()->count(), 2u);
    // The ally's name is first shown to be in the list in its escaped form, so that its absence
    // after the push means something.
    const std::string before = roomOf(world)->getMemberMarkup();
    ASSERT_NE(before.find("&lt;i&gt;Ally&lt;/i&gt;"), std::string::npos);
    // Push 210 takes a member out by slot, as 204 does in the test above.
    ASSERT_TRUE(game.push(210, R"({"PosId":2})"));
    ASSERT_TRUE(driveUntil([&] { return model->getMemberInfos()->count() == 1u; }));
    EXPECT_EQ(model->getMemberInfos()->objectForKey(intptr_t{2}), nullptr) << "the member at slot 2 left";
    ASSERT_NE(model->getMemberInfos()->objectForKey(intptr_t{1}), nullptr) << "the player stays";
    EXPECT_EQ(world->getPreviewLayer()->getChildrenCount(), 2u) << "one member and the boss";
    EXPECT_EQ(roomOf(world)->getMemberMarkup().find("&lt;i&gt;Ally&lt;/i&gt;"), std::string::npos)
        << "gone from the room's list";
}

TEST_F(BossRoomTest, ASummaryDuringAChallengeIsHeldUntilTheReturnToTheRoom) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    // Tag 8 is the room's challenge button.
    controller()->handleTag(8);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    EXPECT_FALSE(roomOf(scene)->isInRoom());
    // Push 202 ends the event for the whole room while this player is still fighting.
    ASSERT_TRUE(game.push(202, R"({"Rank":[]})"));
    ASSERT_TRUE(driveUntil([&] { return scene->getPendingSummary() != nullptr; }));
    EXPECT_EQ(roomOf(scene)->getFinishSummary(), nullptr) << "held";
    // The event counts as over at once, although the summary panel waits for the player's return.
    EXPECT_TRUE(scene->isFightOver());
    confirmSkip(scene);
    ASSERT_TRUE(driveUntil([&] { return roomOf(scene)->getFinishSummary() != nullptr; }));
    EXPECT_EQ(scene->getPendingSummary(), nullptr);
    EXPECT_EQ(roomOf(scene)->getFinishKind(), 1);
    // Ending the fight reports its damage once, event over or not.
    EXPECT_EQ(battle.countOf(96009), 1u);
}

TEST_F(BossRoomTest, TheRoomClockRunsInRealTimeAtTimeScaleTwo) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    const float start = scene->getRemainingTime();
    engine::Director::sharedDirector()->getScheduler()->setTimeScale(2.0f);
    // Ten seconds are stepped while the scheduler runs at double speed. A clock driven by scaled
    // time would lose 20; the tolerance of about 1 covers a clock that moves in whole seconds.
    stepSeconds(10, 0.1f);
    EXPECT_NEAR(scene->getRemainingTime(), start - 10, 1.01);
}

TEST_F(BossRoomTest, ARoomWithoutTimeLeftIsOverAndIgnoresTheChallengeTimer) {
    BattleWorldBossScene* scene = room("\"RestTime\":0");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isFightOver());
    // Calls the handler directly, as the room's countdown would at its end, to show that the ended
    // event stops it and not merely a missing timer.
    scene->onChallengeTimeUp(nullptr);
    settle();
    EXPECT_EQ(battle.countOf(96003), 0u);
    EXPECT_FALSE(controller()->isFighting());
}

// The room's first challenge asks the server (96003) and waits for it: a second challenge while it is
// out starts nothing, and after its time-out the next challenge asks again. A reply that comes once a
// fight has begun, accepted or refused, neither restarts the fight nor sends the player to the city.
TEST_F(BossRoomTest, AChallengeWaitsForItsReplyAndALateOneLeavesTheFightAlone) {
    const struct {
        const char* name;
        bool refuseSecond;
    } cases[] = {{"the second accepted", false}, {"the second refused", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lifts a refusal left by the previous row, whose room would otherwise be refused as well.
        battle.refuse(0);
        BattleWorldBossScene* scene = room();
        ASSERT_NE(scene, nullptr);
        // The peer's counts run on across the rows, so each row compares with its own starting
        // value.
        const std::size_t asked = battle.countOf(96003);
        battle.holdReplies(true);
        controller()->handleTag(8);
        // Waits for the request to arrive while its reply is held, so what follows happens with
        // the first challenge still open.
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(96003) == asked + 1; }));
        if (c.refuseSecond) battle.refuse(96003); // from the next one on
        scene->onChallengeTimeUp(nullptr);        // the room's counter running out meanwhile
        controller()->handleTag(8);
        stepSeconds(1, 0.05f);
        settle();
        EXPECT_FALSE(controller()->isFighting()) << "no fight without the server's word";
        EXPECT_TRUE(roomOf(scene)->isInRoom());
        // Neither the countdown nor the second press has sent another request while the first is
        // out.
        EXPECT_EQ(battle.countOf(96003), asked + 1);
        // One second past the request's time-out, after which the room is free to ask again.
        stepSeconds(BaseView::requestTimeout() + 1);
        EXPECT_FALSE(controller()->isFighting());
        // Asked again (by the room's counter, if it ran out, or by the button).
        controller()->handleTag(8);
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(96003) == asked + 2; }));
        // Listens for the event that changes the scene: a refused reply that arrives during the
        // fight must not send it.
        testsupport::EventCounter left;
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        bus->addEventListener(&left, callfuncO_selector(testsupport::EventCounter::onEvent),
                              "CHANGE_SCENE_EX", nullptr);
        // The first answer, late, starts the fight; the second finds it begun.
        battle.holdReplies(false);
        // Both held answers go out in the order they were asked, so the second arrives when the
        // first has already begun the fight.
        battle.releaseHeld();
        ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
        // Holding a reference keeps the first boss's address from being reused, so the comparison
        // of pointers below cannot pass with a newly built boss.
        engine::RefPtr<ArmyController> boss(scene->getBossArmy());
        ASSERT_NE(boss, nullptr);
        // Gives the second answer time to be delivered and handled before the checks.
        settle();
        stepSeconds(0.5, 0.05f);
        bus->removeEventListener(&left, "CHANGE_SCENE_EX");
        EXPECT_EQ(left.count, 0) << "still in the room's fight";
        EXPECT_EQ(running(), scene);
        EXPECT_TRUE(controller()->isFighting());
        EXPECT_EQ(scene->getBossArmy(), boss.get()) << "the fight was not set up again";
        EXPECT_FALSE(roomOf(scene)->isInRoom());
        EXPECT_EQ(battle.countOf(96003), asked + 2);
    }
    battle.refuse(0);
}

TEST_F(BossRoomTest, ARefusedDamageReportLeavesThePlayerInTheRoom) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    // Set before the challenge begins; it concerns the damage report alone, so the request 96003
    // is still accepted.
    battle.refuse(96009);
    controller()->handleTag(8);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    confirmSkip(scene);
    // Waits for the report and the return together, since the refusal is what leads back to the
    // room.
    ASSERT_TRUE(driveUntil([&] { return battle.countOf(96009) == 1 && roomOf(scene)->isInRoom(); }));
    settle();
    EXPECT_EQ(running(), scene) << "still the boss room, not the city";
    EXPECT_FALSE(roomOf(scene)->isRewardShown());
    const auto sent = battle.messagesOfType(96009);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_GE(sent[0].paraNumber("ThisTimeHurt"), 0);
    EXPECT_EQ(sent[0].paraNumber("WorldBoss"), 0);
    // The next challenge goes at once, without a new 96003.
    controller()->handleTag(8);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    // Still the one request of the first challenge: the room does not ask permission a second
    // time.
    EXPECT_EQ(battle.countOf(96003), 1u);
}

// The fight-over report (96009) is the one way from an ended fight back to the room: refused, the scene
// goes back to the room at once, the server's message shown once; unanswered, at its time-out. A success
// after the time-out opens no finish panel over the next fight (whose timer would reopen the room in the
// middle of it), and the next fight's own report opens it as ever.
TEST_F(BossRoomTest, AFightOverReportEndsInTheRoomAndASuccessAfterItsTimeOutOpensNothing) {
    // Refused is answered at once with an error, Silent gets no answer, and Late gets a success
    // that is held until the next fight is running.
    enum class Answer { Refused, Silent, Late };
    const struct {
        const char* name;
        Answer answer;
    } cases[] = {
        {"refused", Answer::Refused}, {"answered late", Answer::Late}, {"unanswered", Answer::Silent}};
    // Frames of game time, bounded: a report the peer leaves unanswered stays awaited (the last row, so
    // that no room is entered after it), and driveUntil would give each later wait its real-time grace.
    const auto within = [&](const std::function<bool()>& pred) {
        // At most 200 frames of 0.05 s, which is 10 seconds of game time.
        return testsupport::stepUntil([&] { stepFrames(1, 0.05f); }, pred, 200);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorldBossScene* scene = room();
        ASSERT_NE(scene, nullptr);
        CorpsRoomLayer* layer = roomOf(scene);
        if (c.answer == Answer::Refused) battle.refuse(96009);
        if (c.answer == Answer::Silent) battle.setSilent(96009);
        controller()->handleTag(8);
        ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
        // Taken after the first fight has begun, so the unchanged count below means that the
        // second fight sent no new request.
        const std::size_t challenges = battle.countOf(96003);
        // Held from here and not before the challenge, whose own reply would otherwise be held too
        // and the fight would not begin.
        if (c.answer == Answer::Late) battle.holdReplies(true);
        const std::size_t reports = battle.countOf(96009);
        confirmSkip(scene);
        ASSERT_TRUE(driveUntil([&] { return battle.countOf(96009) == reports + 1; }));
        if (c.answer == Answer::Refused) {
            // The scene stops reporting as soon as the refusal arrives, without waiting for the
            // time-out.
            ASSERT_TRUE(pumpUntil([&] { return !scene->isReportingFightOver(); }));
            int shown = 0;
            // Counts the toasts with the peer's message. Two would mean that both the connection
            // and the scene had shown it.
            for (CustomTip* tip : runningToasts())
                shown += tip->getText() == "refused" ? 1 : 0;
            EXPECT_EQ(shown, 1) << "the battle connection's message, once";
            ASSERT_TRUE(driveUntil([&] { return layer->isInRoom(); }));
        } else {
            // Stops one second short of the time-out; the 1.5 seconds stepped after the check then
            // end half a second past it.
            stepSeconds(BaseView::requestTimeout() - 1, 0.5f);
            EXPECT_FALSE(layer->isInRoom()) << "short of the time-out";
            stepSeconds(1.5, 0.5f);
            EXPECT_TRUE(layer->isInRoom()) << "back in the room at the time-out";
        }
        EXPECT_EQ(running(), scene);
        EXPECT_FALSE(layer->isRewardShown());
        battle.refuse(0);
        // Takes back the silence for this type, so that the report of the next fight can be
        // answered.
        battle.clearScript(96009);
        // The next fight (no new 96003), with the late success of the first report coming during it.
        controller()->handleTag(8);
        ASSERT_TRUE(within([&] { return controller()->isFighting(); }));
        if (c.answer == Answer::Late) {
            battle.holdReplies(false);
            // Exactly one reply was held, the first fight's report, which confirms that the second
            // fight asked for nothing.
            ASSERT_EQ(battle.releaseHeld(), 1u);
            settle();
            // Two seconds is time for a panel opened by mistake to show itself or to send the room
            // back to waiting.
            stepSeconds(2, 0.1f);
            EXPECT_TRUE(controller()->isFighting()) << "the late success leaves the next fight alone";
            EXPECT_FALSE(layer->isRewardShown());
            EXPECT_FALSE(layer->isInRoom());
            // The finish view may not exist yet in this row, so it is checked before its
            // visibility.
            EXPECT_FALSE(layer->getFinishView() && layer->getFinishView()->isVisible());
        }
        EXPECT_EQ(battle.countOf(96003), challenges);
        // The next report, its answer held until it is out.
        battle.holdReplies(true);
        confirmSkip(scene);
        ASSERT_TRUE(within([&] { return scene->isReportingFightOver(); }));
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(96009) == reports + 2; }));
        battle.holdReplies(false);
        battle.releaseHeld();
        settle();
        EXPECT_FALSE(scene->isReportingFightOver());
        EXPECT_TRUE(layer->isRewardShown()) << "the next report's own panel";
        // The finish panel closes by itself and reopens the room, the same step that would have
        // cut into the fight if the late success had opened it.
        ASSERT_TRUE(within([&] { return layer->isInRoom(); }));
    }
}

TEST_F(BossRoomTest, TheOwnResultFillsTheFinishViewAndTheRankingFromTheBattleServersReply) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    // A scripted success whose damage and remaining time differ from the scene's own, so the
    // checks can tell which of the two was used.
    battle.accept(
        96009, R"({"RestTime":400,"ThisTimeHurt":777,"BossDie":0,"Reward":[)"
               R"({"RewardType":3,"GoodsId":2,"GoodsNum":15},{"RewardType":5,"GoodsId":301,"GoodsNum":1}]})");
    controller()->handleTag(8);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    confirmSkip(scene);
    ASSERT_TRUE(driveUntil([&] { return roomOf(scene)->isRewardShown(); }));
    CorpsModel* model = scene->getCorpsModel();
    EXPECT_EQ(model->getLastHurtReward()->getHurt(), 777) << "the reply's own damage";
    CorpsBossFinish* finish = roomOf(scene)->getFinishView();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->isVisible());
    EXPECT_STREQ(finish->getHurtLabel()->getString(), "777");
    // The reply lists two rewards; the one with RewardType 3 is counted, the one with RewardType 5
    // is not.
    EXPECT_EQ(finish->getRewardCount(), 1) << "the currency only";
    EXPECT_EQ(model->getMyTotalHurt(), 777);
    // The boss is lowered by the reply's damage too: 6000 - 777 = 5223.
    EXPECT_EQ(model->getBossInfo()->getCurHp(), 6000 - 777);
    EXPECT_NEAR(scene->getRemainingTime(), 400, 1.01) << "the reply's fresh event time";
    // Without its button the view sends the room back to waiting by itself.
    ASSERT_TRUE(driveUntil([&] { return roomOf(scene)->isInRoom(); }));
    EXPECT_EQ(roomOf(scene)->getCounter()->getCurrentValue(), model->getWaitTime())
        << "the countdown after a fight is the wait between fights";
}

TEST_F(BossRoomPayTest, InspiringPaysOnlyFromAnAcceptedReplyAndNeedsTheGold) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    // The colons are needed because the local variable hides the function of the same name.
    PlayerInfo* player = ::player();
    player->setGold(5);
    controller()->handleTag(14);
    settle();
    EXPECT_EQ(battle.countOf(96011), 0u) << "20 gold needed";
    player->setGold(100);
    // The second press can afford the price: 100 - 20 leaves 80. Gold is taken when the reply is
    // handled, as the test of the held reply below shows.
    controller()->handleTag(14);
    ASSERT_TRUE(driveUntil([&] { return roomOf(scene)->getInspireUpdates() == 1; }));
    EXPECT_EQ(player->getGold(), 80);
    EXPECT_EQ(battle.messagesOfType(96011)[0].paraNumber("WorldBoss"), 0);
    EXPECT_EQ(scene->getCorpsModel()->getInspireInfo()->getAddPercent(), 10);
    battle.refuse(96011);
    controller()->handleTag(14);
    // Waits for the refused request to reach the peer; the settle that follows lets the refusal
    // come back before the gold is checked.
    ASSERT_TRUE(driveUntil([&] { return battle.countOf(96011) == 2; }));
    settle();
    EXPECT_EQ(player->getGold(), 80) << "a refusal pays nothing";
}

// The room's paid requests hold the screen while they are out, and their reply pays once let through.
TEST_F(BossRoomPayTest, APaidRequestHoldsTheScreenUntilItsReplyPays) {
    // Pairs a button's tag with the request it sends. Both cost 20 gold.
    const struct {
        const char* name;
        int tag;
        long long type;
    } cases[] = {{"inspire", 14, BattleWorldBossScene::kInspireRequest},
                 {"revive", 9, BattleWorldBossScene::kReviveRequest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorldBossScene* scene = room();
        ASSERT_NE(scene, nullptr);
        player()->setGold(100);
        EXPECT_FALSE(testsupport::screenHeld());
        const std::size_t sent = battle.countOf(c.type);
        // Held after the room has been entered and before the press, so the paid request is the
        // one reply being kept back.
        battle.holdReplies(true);
        controller()->handleTag(c.tag);
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(c.type) == sent + 1; }));
        // Lets whatever is already on its way arrive, so that the hold is seen in a settled state
        // and not between two frames.
        settle();
        EXPECT_TRUE(testsupport::screenHeld()) << "held while the reply is out";
        EXPECT_EQ(player()->getGold(), 100);
        battle.holdReplies(false);
        // One reply released means one request sent; a second would have charged the player twice.
        ASSERT_EQ(battle.releaseHeld(), 1u);
        settle();
        EXPECT_FALSE(testsupport::screenHeld());
        EXPECT_EQ(player()->getGold(), 80) << "paid from the reply";
    }
}

// The battle scene's own top layer swallows the HUD's touches while a paid request holds the screen,
// and leaves them alone under the spinner of a request that only shows it. The HUD button: the room's
// chat entrance, whose tap stops its new-message dot blinking (and opens the chat).
TEST_F(BossRoomPayTest, TheScenesTopLayerSwallowsTheHudOnlyWhileAPaidRequestIsOut) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(dynamic_cast<RequestHoldLayer*>(scene->getTopLayer()), nullptr);
    // The shared access point for the top layer gives the battle scene's own one while that scene
    // runs.
    ASSERT_EQ(global()->getTopLayer(), scene->getTopLayer());
    CorpsRoomLayer* layer = roomOf(scene);
    ASSERT_NE(layer, nullptr);
    XCustomButton* chat = layer->getChatEntrance();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(layer->getChatDot(), nullptr);
    // Sends the event that makes the chat dot blink. The dot serves as a detector: as long as it
    // blinks, the chat button has not received a tap.
    const auto newMessage = [] {
        GameEventListener::shareGameEventListener()->dispatcherEvent("CHAR_ENTRANCE_ICON",
                                                                     engine::Integer::create(1));
    };
    const auto blinking = [&] { return layer->getChatDot()->numberOfRunningActions() > 0; };
    int touch = 0;
    // Each tap is given a touch number of its own, so that it is not taken for a continuation of
    // an earlier touch.
    const auto tapChat = [&] {
        testsupport::tap(++touch, testsupport::centreOf(chat));
        stepFrames(10, 0.05f); // the button's bounce
    };
    newMessage();
    ASSERT_TRUE(blinking());
    player()->setGold(100);
    battle.holdReplies(true);
    controller()->handleTag(14);
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(BattleWorldBossScene::kInspireRequest) == 1; }));
    ASSERT_TRUE(testsupport::screenHeld());
    // Lands on the chat button's place while the hold is on; the dot must go on blinking.
    tapChat();
    EXPECT_TRUE(blinking()) << "swallowed while the inspire is out";
    battle.holdReplies(false);
    ASSERT_EQ(battle.releaseHeld(), 1u);
    // Payment is the sign that the reply was handled, and the hold ends with it.
    ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == 80; }));
    EXPECT_FALSE(testsupport::screenHeld());

    // A request that only shows the spinner: the top layer's touch is on, and the HUD still works.
    auto* asker = testsupport::CountingPanel::make();
    global()->getPopupLayer()->addChild(asker);
    const std::size_t asked = game.countOf(15146);
    game.holdReplies(true);
    // Asks for a spinner and no hold, and no message on failure, so the loading display is the one
    // thing this request adds.
    ASSERT_TRUE(asker->request(15146, nullptr, nullptr, {.spinner = true, .quiet = true}));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15146) == asked + 1; }));
    ASSERT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    // The top layer receives touches in this state as well. What lets the tap through is that it
    // does not swallow them, not that it is switched off.
    ASSERT_TRUE(scene->getTopLayer()->isTouchEnabled());
    tapChat();
    EXPECT_FALSE(blinking()) << "under the spinner the button takes its tap";
    // The reply is let through and awaited before the panel is removed, so no answer arrives for a
    // request whose target has gone.
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !asker->isRequestPending(); }));
    asker->removeFromParent();
}

TEST_F(BossRoomPayTest, AnInspireTheRoomDoesNotOfferIsTheBattlesAssertionAndSendsNothing) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    player()->setGold(100);
    // The set-up allows inspiring, so the permission is withdrawn in the model by hand, and there
    // is gold enough to rule out the price as the reason.
    scene->getCorpsModel()->getInspireInfo()->setCanEmbrave(0);
    engine::LogCapture log;
    // The tag belongs to the scene even when nothing comes of it, so the result says handled and
    // the press is not passed on.
    EXPECT_TRUE(scene->handelBtn(14)) << "handled";
    settle();
    EXPECT_EQ(battle.countOf(96011), 0u);
    // The assertion logs two entries at error level, the message with the reason and the name of
    // the function it stands in; each is expected once.
    EXPECT_EQ(log.count("[BattleWorldBossScene::inspire]没有屏蔽鼓舞按钮？", engine::LogLevel::Error), 1);
    EXPECT_EQ(log.count("function:handelBtn", engine::LogLevel::Error), 1);
    EXPECT_EQ(player()->getGold(), 100);
}

TEST_F(BossRoomPayTest, ARevivedPlayerStartsHalfASecondAfterTheReply) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    player()->setGold(100);
    controller()->handleTag(9);
    // Pending starts when the accepted reply is handled. pumpUntil is used here so that the half
    // second can be seen from its beginning.
    ASSERT_TRUE(pumpUntil([&] { return scene->isRevivePending(); }));
    EXPECT_EQ(roomOf(scene)->getStartNowCount(), 0);
    // Just past the half second; the start must have happened once and the pending state must be
    // over.
    stepSeconds(0.6, 0.1f);
    EXPECT_FALSE(scene->isRevivePending());
    EXPECT_EQ(roomOf(scene)->getStartNowCount(), 1);
    // 100 less the 20 a revive costs.
    EXPECT_EQ(player()->getGold(), 80);
}

TEST_F(BossRoomPayTest, ARefusedRevivePaysNothingAndStartsNothing) {
    BattleWorldBossScene* scene = room();
    ASSERT_NE(scene, nullptr);
    player()->setGold(100);
    battle.refuse(BattleWorldBossScene::kReviveRequest);
    controller()->handleTag(9);
    ASSERT_TRUE(driveUntil([&] { return battle.countOf(BattleWorldBossScene::kReviveRequest) == 1; }));
    EXPECT_EQ(battle.messagesOfType(BattleWorldBossScene::kReviveRequest)[0].paraNumber("WorldBoss"), 0);
    settle();
    // As long as in the accepted case, so a delayed start set off by mistake would show.
    stepSeconds(0.6, 0.1f);
    EXPECT_FALSE(scene->isRevivePending());
    EXPECT_EQ(roomOf(scene)->getStartNowCount(), 0);
    EXPECT_EQ(player()->getGold(), 100) << "a refusal pays nothing";
}

// The room shows the whole map (its best scale); a challenge fills the window: a map smaller than the
// window (480 x 320 in 960 x 640: best 2) is enlarged to it, a larger one (map 3, 1536 x 1152: best
// 0.625) is fought at 1. The camera is centred either way.
TEST_F(BossRoomMapTest, TheRoomShowsTheWholeMapAndAChallengeFillsTheWindow) {
    writeTempFile("1024_768/battle/battleMap/map7.jpg", [] {
        // A picture made for the test, smaller than the 960 x 640 window, so that the challenge
        // has something to enlarge.
        const testsupport::Bytes jpeg =
            testsupport::encodeJpeg(testsupport::patternRgb(480, 320), 480, 320, 3);
        return std::string(jpeg.begin(), jpeg.end());
    }());
    // The temporary folder comes first, so its map 7 is found ahead of one of that name in the
    // assets.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir(), std::string(VELMO_ASSETS) + "/"});
    // best is the larger of the two window ratios: for map 3, 960 / 1536 = 0.625 against 640 /
    // 1152, about 0.556. fightScale is the larger of 1 and best. fightAt centres the map at that
    // scale: 480 - 768 = -288 and 320 - 576 = -256, while map 7 at 960 x 640 fits exactly and lies
    // at (0, 0).
    const struct {
        int type, map;
        float best, fightScale;
        engine::Point fightAt;
    } cases[] = {
        {9, 7, 2.0f, 2.0f, engine::Point(0, 0)},
        {9, 3, 0.625f, 1.0f, engine::Point(-288, -256)},
        {12, 3, 0.625f, 1.0f, engine::Point(-288, -256)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", map " + std::to_string(c.map));
        // The patch replaces the whole "Config", so the fight and wait times are given along with
        // the map. Taking the base class lets one loop serve both the legion room and the world
        // room.
        BattleBossScene* scene = enter<BattleBossScene>(
            c.type, setup(c.type, R"("Config":{"FightTime":30,"WaitTime":10,"MapId":)" +
                                      std::to_string(c.map) + "}"));
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(driveUntil([&] { return roomOf(scene) && roomOf(scene)->isInRoom(); }));
        ASSERT_TRUE(driveUntil([&] { return scene->getPreviewLayer()->isVisible(); }));
        BattleMapLayerEx* map = scene->getMapLayer();
        // Also a guard: a picture that was not found would give a map of the window's size and a
        // best scale of 1.
        ASSERT_NEAR(map->getBestScale(), c.best, 1e-4) << "the picture loaded";
        EXPECT_NEAR(map->getScale(), c.best, 1e-4) << "the room";
        const engine::Size size = map->getMapSize();
        // With map 3 this is 480 - 768 * 0.625 = 0 across and 320 - 576 * 0.625 = -40 up: the
        // picture fits the width, and its extra height is split between top and bottom.
        EXPECT_NEAR(map->getPositionX(), 480 - size.width / 2 * c.best, 1e-3) << "the room, centred";
        EXPECT_NEAR(map->getPositionY(), 320 - size.height / 2 * c.best, 1e-3);
        controller()->handleTag(8);
        ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
        EXPECT_TRUE(scene->getBattleLayer()->isVisible());
        EXPECT_NEAR(map->getScale(), c.fightScale, 1e-4) << "the challenge";
        EXPECT_NEAR(map->getPositionX(), c.fightAt.x, 1e-3) << "the challenge, centred";
        EXPECT_NEAR(map->getPositionY(), c.fightAt.y, 1e-3);
        confirmSkip(scene);
        ASSERT_TRUE(driveUntil([&] { return roomOf(scene)->isInRoom(); }));
        // The return restores the room's scale, so a challenge leaves no zoom behind.
        EXPECT_NEAR(map->getScale(), c.best, 1e-4) << "back in the room";
    }
}

// --- the garrison ----------------------------------------------------------------------------------

TEST_F(GarrisonTest, AGarrisonLostOnTimeReportsTheNegativeCityAndGoesBackLost) {
    // A fight time of two seconds lets the fight run out by itself, with no army killed and no
    // retreat.
    BattleCorpsFightNpcScene* scene = enter<BattleCorpsFightNpcScene>(13, setup(13, "\"FightTime\":2"));
    ASSERT_NE(scene, nullptr);
    // Waits past both the transition and the cloud scene, so that the running scene is the
    // destination itself.
    ASSERT_TRUE(driveUntil([&] {
        return running() != scene && !engine::TransitionScene::isTransition(running()) &&
               !dynamic_cast<CloudScene*>(running());
    }));
    const auto sent = battle.messagesOfType(96009);
    ASSERT_EQ(sent.size(), 1u);
    // The garrison's report uses the boss field for its city, negated: city 12 goes out as -12.
    EXPECT_EQ(sent[0].paraNumber("WorldBoss"), -12);
    EXPECT_EQ(sent[0].paraNumber("sideId"), 2);
    LegionFightingFortress* fortress = nullptr;
    for (engine::Object* o : *running()->getChildren())
        if (auto* f = dynamic_cast<LegionFightingFortress*>(o)) fortress = f;
    ASSERT_NE(fortress, nullptr);
    EXPECT_EQ(fortress->getCityId(), 12);
    // -1 stands for a fight that was not won; 1 would mean that the city was taken.
    EXPECT_EQ(fortress->getAfterWin(), -1);
}

// The report names the city as its negative: a "CityId" of INT_MIN (its negative past int) is held at
// INT_MAX, never wrapped to INT_MIN itself.
TEST_F(GarrisonTest, TheReportsNegativeCityIsHeldInTheIntRange) {
    // Negating INT_MIN gives 2147483648, one more than an int holds, so it is cut to INT_MAX.
    // INT_MAX itself negates to -2147483647, which fits and goes through unchanged.
    const struct {
        const char* city;
        int reported;
    } cases[] = {{"-2147483648", INT_MAX}, {"2147483647", -INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        BattleCorpsFightNpcScene* scene =
            enter<BattleCorpsFightNpcScene>(13, setup(13, std::string("\"CityId\":") + c.city));
        ASSERT_NE(scene, nullptr);
        // The report is built directly from the entered scene; no fight has to end for this check.
        engine::RefPtr<engine::Dictionary> report(scene->getFightOverParam());
        EXPECT_EQ(ReplyNumber::intOf(report.get(), "WorldBoss"), c.reported);
    }
}

TEST_F(GarrisonTest, TheFortressReturnCarriesTheCityAndTheOutcomeAsText) {
    engine::RefPtr<engine::Dictionary> won(BattleCorpsFightPlayerScene::fortressReturn(12, true));
    engine::RefPtr<engine::Dictionary> lost(BattleCorpsFightPlayerScene::fortressReturn(12, false));
    // Both values are strings, in the form in which the map scene's other parameters reach it.
    EXPECT_STREQ(won->valueForKey("CityId")->getCString(), "12");
    EXPECT_STREQ(won->valueForKey("AfterWin")->getCString(), "1");
    EXPECT_STREQ(lost->valueForKey("AfterWin")->getCString(), "-1");
}

// --- the plunder -----------------------------------------------------------------------------------

TEST_F(PlunderTest, ASearchCostsByLevel) {
    // The levels stand at the edges of the price steps: 10 and 11 differ, 55 and 56 differ, 60
    // still costs what 56 does, and 61 costs more.
    const struct {
        int level, copper;
    } cases[] = {{1, 300},   {10, 300},  {11, 500},  {30, 800}, {41, 2000},
                 {55, 3000}, {56, 4000}, {60, 4000}, {61, 5000}};
    for (const auto& c : cases)
        EXPECT_EQ(BattlePVCScene::getSearchCostByLevel(c.level), c.copper) << c.level;
}

TEST_F(PlunderTest, ASearchNeedsTheCopperAndARefusalKeepsTheTarget) {
    // Level 11 makes a search cost 500 copper, which is why 499 and 500 are tried below.
    player()->setLevel(11);
    BattlePVCScene* scene = enter<BattlePVCScene>(3, setup(3));
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getCanFind());
    PlayerInfo* player = ::player();
    player->setCopper(499);
    battle.messagesOfType(93001);
    const std::size_t before = battle.countOf(93001);
    // The press counts as handled although the search is not sent, so the check that matters is
    // the count of requests.
    EXPECT_TRUE(scene->handelBtn(5));
    settle();
    EXPECT_EQ(battle.countOf(93001), before) << "499 copper: no search";
    player->setCopper(500);
    battle.refuse(93001);
    EXPECT_TRUE(scene->handelBtn(5));
    ASSERT_TRUE(driveUntil([&] { return battle.countOf(93001) == before + 1; }));
    settle();
    // find is 1 for a search from within the plunder.
    EXPECT_EQ(battle.messagesOfType(93001).back().paraNumber("find"), 1);
    EXPECT_EQ(running(), scene) << "a refused search keeps the target";
    // Tag 0 is not one of this scene's own buttons, so it reports the press as not handled and
    // leaves it to others.
    EXPECT_FALSE(scene->handelBtn(0));
}

TEST_F(PlunderTest, AnUnansweredSearchTakesItsSpinnerDownAfterTheTimeOut) {
    player()->setLevel(11);
    BattlePVCScene* scene = enter<BattlePVCScene>(3, setup(3));
    ASSERT_NE(scene, nullptr);
    player()->setCopper(500);
    // The request arrives at the peer but gets no answer, so nothing except the time-out can take
    // the spinner down.
    battle.setSilent(93001);
    const std::size_t before = battle.countOf(93001);
    EXPECT_TRUE(scene->handelBtn(5));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == before + 1; }));
    LoadingView* spinner = Singleton<LoadingView>::instance();
    EXPECT_TRUE(spinner->isLoading());
    // One second short of the time-out; the next 1.5 seconds cross it by half a second.
    stepSeconds(BaseView::requestTimeout() - 1, 0.5f);
    EXPECT_TRUE(spinner->isLoading()) << "short of the time-out";
    stepSeconds(1.5, 0.5f);
    EXPECT_FALSE(spinner->isLoading());
    EXPECT_EQ(running(), scene) << "the plunder stays on its target";
}

TEST_F(PlunderTest, StartingAPlunderFightsWithTheAdditions) {
    BattlePVCScene* scene = enter<BattlePVCScene>(3, setup(3));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    // The fight that the scene opens with is ended first; the plunder proper is started from the
    // state after it.
    controller()->endFight(6);
    // Leaves time for the ended fight to finish its closing steps before the start is pressed.
    stepSeconds(1.2, 0.1f);
    EXPECT_TRUE(scene->handelBtn(7));
    // Request 93002 has to be accepted before the fight begins, so both are awaited together.
    ASSERT_TRUE(driveUntil([&] { return battle.countOf(93002) == 1 && controller()->isFighting(); }));
    // The new fight gets its own 180 seconds and does not go on with what the first one had left.
    EXPECT_NEAR(controller()->getRemainingTime(), 180, 1);
}

// --- the timed war ---------------------------------------------------------------------------------

TEST_F(TimedWarTest, TheTimedWarsBossTakesItsAlliesAndALossReportsTheDamage) {
    BattleLimitTimeScene* scene = enter<BattleLimitTimeScene>(17, setup(17));
    ASSERT_NE(scene, nullptr);
    // The boss is picked out when the scene is built, before the fight begins.
    ArmyController* boss = scene->getBossArmy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getArmyModel()->getArmyId(), 201);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    // A remaining time below zero would end a timed fight on the next step.
    controller()->setRemainingTime(-5);
    stepSeconds(0.5, 0.1f);
    EXPECT_TRUE(controller()->isFighting()) << "no time limit";
    boss->setCurHP(300);
    // Damage is measured from the hit points the boss began with and not from its maximum; the two
    // can differ, as the bars' test with 3000 of 3500 shows.
    const int initial = boss->getArmyModel()->getInitBloodNum();
    EXPECT_EQ(scene->getDamage(), initial - 300);
    EXPECT_EQ(scene->getBossLife(), 300);
    controller()->endFight(2);
    // Given before time moves on, so the server's word on the result is ready when the scene asks
    // for it.
    battle.setFinalAnswer(BattlePeer::FinalAnswer::Result, R"({"Result":"0","Star":"0"})");
    LimitTimeFinish* finish = nullptr;
    // The panel is added to the scene as a child, so it is looked for there until it appears.
    ASSERT_TRUE(driveUntil([&] {
        for (engine::Object* o : *scene->getChildren())
            if (auto* f = dynamic_cast<LimitTimeFinish*>(o)) finish = f;
        return finish != nullptr;
    }));
    EXPECT_EQ(finish->getDamage(), initial - 300);
    EXPECT_EQ(finish->getWarId(), 3);
    EXPECT_EQ(finish->getZOrder(), 4);
    // Called on the boss after the result, to look at the rule by itself: its death brings down
    // the armies on its side in the same call.
    boss->dead();
    for (ArmyController* army : controller()->armyList())
        if (!army->isEnemy(boss)) {
            EXPECT_TRUE(army->getIsDead()) << "the boss's side falls with it";
        }
}

TEST_F(TimedWarTest, AnAllysDeathLeavesTheTimedWarGoingAndTheBossesEndsItWithTheResultPanel) {
    BattleLimitTimeScene* scene = enter<BattleLimitTimeScene>(17, setup(17));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    ArmyController* boss = scene->getBossArmy();
    ASSERT_NE(boss, nullptr);
    // Takes an army other than the boss that stands on its side.
    ArmyController* ally = nullptr;
    for (ArmyController* army : controller()->armyList())
        if (army != boss && !army->isEnemy(boss)) ally = army;
    ASSERT_NE(ally, nullptr);
    ally->dead();
    EXPECT_FALSE(boss->getIsDead());
    // A few frames for the end of the fight to be noticed, if an ally's death were wrongly taken
    // for it.
    stepSeconds(0.2, 0.05f);
    EXPECT_TRUE(controller()->isFighting()) << "the boss still stands";
    boss->dead();
    battle.setFinalAnswer(BattlePeer::FinalAnswer::Result, R"({"Result":"1","Star":"3"})");
    // A win leads to the ordinary result view; a loss leads to the finish panel with its damage,
    // as in the test above.
    ASSERT_TRUE(driveUntil([&] { return scene->getResultView() != nullptr; }));
    EXPECT_TRUE(controller()->isWin());
    for (engine::Object* o : *scene->getChildren())
        EXPECT_EQ(dynamic_cast<LimitTimeFinish*>(o), nullptr) << "a win has no finish panel";
    EXPECT_FALSE(scene->getBars().top()->isVisible()) << "the result hides the bars";
}

TEST_F(TimedWarTest, ATimedWarWithoutItsBossLogsAndHasNoBossLife) {
    // Opened before the scene is entered, because the assertion is logged while the scene is being
    // built.
    engine::LogCapture log;
    // The scene of the timed war with the set-up of type 1, which has no boss for it to find.
    BattleLimitTimeScene* scene = enter<BattleLimitTimeScene>(17, setup(1));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.count("不能没有boss", engine::LogLevel::Error), 1) << "the battle's assertion";
    EXPECT_EQ(log.count("function:refreshBattleLayer", engine::LogLevel::Error), 1);
    EXPECT_EQ(scene->getBossArmy(), nullptr);
    // With no boss the life reads as 0, so callers need not check for one first.
    EXPECT_EQ(scene->getBossLife(), 0);
}

// --- the hero tower ------------------------------------------------------------------------------

TEST_F(HeroTowerFloorTest, BetweenGroupsTheLivingOwnArmiesRegainAFifthAndTheDeadStayDead) {
    BattleRunWarSceneEx* scene = enter<BattleRunWarSceneEx>(11, setup(11));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getStarHard(), 2) << "floor 10 reports its Hard";
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    EXPECT_EQ(controller()->armyList().size(), 3u) << "two own armies and group 1's enemy";
    ArmyController* own = nullptr;
    ArmyController* fallen = nullptr;
    // The conditional picks the variable to assign: the first own army becomes own, a later one
    // becomes fallen. With two own armies both are filled.
    for (ArmyController* a : controller()->armyList())
        if (!a->isEnemyToPlayer(controller()->getLeftPlayer())) (own ? fallen : own) = a;
    ASSERT_NE(fallen, nullptr);
    // Remembered by id, because the armies are looked up afresh in the controller's list once the
    // next group has begun.
    const int ownId = own->getArmyModel()->getArmyId();
    const int fallenId = fallen->getArmyModel()->getArmyId();
    own->setCurHP(1000);
    fallen->dead();
    // Kills the one enemy of group 1, which wins the group and leads to the rest.
    for (ArmyController* a : controller()->armyList())
        if (a->isEnemyToPlayer(controller()->getLeftPlayer())) a->dead();
    ASSERT_TRUE(driveUntil([&] { return restOf(scene) != nullptr; }));
    EXPECT_TRUE(restOf(scene)->isLast()) << "group 2 is the last";
    // The group number has already moved on when the rest panel appears.
    EXPECT_EQ(scene->getGroup(), 2);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    for (ArmyController* a : controller()->armyList()) {
        if (a->getArmyModel()->getArmyId() == ownId) {
            // The gain is a fifth of the maximum, cut to a whole number, and the sum may not pass
            // the hit points the army began with. For a maximum of 3500 the army would go from
            // 1000 to 1700, unless it began with fewer.
            const int max = a->getArmyModel()->getMaxBloodNum();
            EXPECT_EQ(a->getCurHP(), std::min(1000 + static_cast<int>(static_cast<float>(max) * 0.2f),
                                              a->getArmyModel()->getInitBloodNum()));
        }
        // The dead army is still in the list in the next group, and the regain must not bring it
        // back.
        if (a->getArmyModel()->getArmyId() == fallenId) {
            EXPECT_TRUE(a->getIsDead());
        }
        if (a->isEnemyToPlayer(controller()->getLeftPlayer())) {
            EXPECT_EQ(a->getArmyModel()->getGroupNo(), 2);
        }
    }
}

// --- the battle entry ----------------------------------------------------------------------------

TEST_F(BattleModesTest, ARefusedTeamInstanceClearsTheOperationFlagAndStaysPut) {
    battle.setBattleSetup(setupBodyOf(setup(10)));
    battle.refuse(95001);
    BattleGlobal* global = Singleton<BattleGlobal>::instance();
    // Set by hand, as if an operation were under way, so that the reply's clearing of it can be
    // seen.
    global->setIsOperationing(true);
    engine::Scene* before = running();
    global->enterBattlePVMScene(nullptr);
    // The flag is awaited and not the reply itself: a flag left standing would block the player's
    // next attempt.
    ASSERT_TRUE(pumpUntil([&] { return !global->getIsOperationing(); }));
    settle();
    EXPECT_EQ(running(), before);
    battle.refuse(0);
    // The same entry with the refusal lifted shows that the first attempt left nothing behind that
    // stops a second.
    global->enterBattlePVMScene(nullptr);
    ASSERT_TRUE(driveUntil([&] { return dynamic_cast<BattlePVEScene*>(running()) != nullptr; }));
    EXPECT_EQ(static_cast<int>(controller()->getBattleType()), 10);
}

TEST_F(BattleModesTest, TheRankFieldOpensOnlyOnAnAcceptedReply) {
    ReplyProbe gameProbe;
    ASSERT_NE(loginGame(gameProbe), nullptr);
    BattleGlobal* global = Singleton<BattleGlobal>::instance();
    // The scripted reply carries 2 where an accepted one has 1, which the rank field takes as a
    // refusal.
    game.setScript(24001, [](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 2)};
    });
    global->openField();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(24001) == 1; }));
    settle();
    EXPECT_EQ(panels()->getViewById(401), nullptr);
    // Puts the peer back to its ordinary, accepting answer for this request.
    game.clearScript(24001);
    global->openField();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getViewById(401) != nullptr; }));
}

TEST_F(BattleModesTest, ARankFightsContinueThatOpensNoFieldLeavesForTheCity) {
    // The three ways in which the continue can fail to open the field: the server refuses, no
    // reply comes in time, or the connection is gone and nothing is sent.
    const struct {
        const char* name;
        bool refused, timedOut, dropped;
    } cases[] = {
        {"refused", true, false, false}, {"timed out", false, true, false}, {"not sent", false, false, true}};
    ReplyProbe gameProbe;
    ASSERT_NE(loginGame(gameProbe), nullptr);
    for (const auto& c : cases) { // the drop last: nothing leaves after it
        if (c.refused)
            game.setScript(24001, [](const WirePeer::Message& m) {
                return std::vector<std::string>{WirePeer::replyJson(m, 2)};
            });
        if (c.timedOut) game.holdReplies(true);
        if (c.dropped) {
            ASSERT_TRUE(dropGameConnection()) << c.name;
        }
        const std::size_t asked = game.countOf(24001);
        // A won fight that may go on (CanProceed is 1), so toBeContinue asks for the field and not
        // for the city directly.
        engine::RefPtr<engine::Dictionary> won(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
            R"({"flag":"1","body":{"0":{"Result":"1","Star":"3","CanProceed":"1","Reward":[]}}})")));
        BattleResultView* view = BattleResultView::create();
        running()->addChild(view);
        view->initData(won.get(), 3);
        testsupport::EventCounter left;
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        bus->addEventListener(&left, callfuncO_selector(testsupport::EventCounter::onEvent),
                              "CHANGE_SCENE_EX", nullptr);
        view->toBeContinue();
        // With the connection dropped the request does not reach the peer, so there is no count to
        // wait for.
        if (!c.dropped) {
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(24001) == asked + 1; })) << c.name;
        }
        settle();
        if (c.timedOut) {
            EXPECT_EQ(left.count, 0) << "the reply may still come";
            stepSeconds(BaseView::requestTimeout() + 1);
        }
        bus->removeEventListener(&left, "CHANGE_SCENE_EX");
        // Exactly one departure: none would strand the player, two would change the scene twice.
        EXPECT_EQ(left.count, 1) << c.name;
        // The callback that would lead to the city when the field is closed has been removed too,
        // so it cannot fire for a field opened later.
        EXPECT_EQ(panels()->getCloseViewCallBack(ViewIds::kPlayPorce), nullptr) << c.name;
        EXPECT_EQ(panels()->getViewById(ViewIds::kPlayPorce), nullptr) << c.name;
        game.clearScript(24001);
        if (c.timedOut) { // the late acceptance still opens the field, whose close now leads nowhere
            game.holdReplies(false);
            game.releaseHeld();
            ASSERT_TRUE(pumpUntil([&] { return panels()->getViewById(ViewIds::kPlayPorce) != nullptr; }));
            // The same counter listens again and already stands at 1, so it would read 2 if
            // closing the late field sent the player away once more.
            bus->addEventListener(&left, callfuncO_selector(testsupport::EventCounter::onEvent),
                                  "CHANGE_SCENE_EX", nullptr);
            panels()->close(ViewIds::kPlayPorce);
            bus->removeEventListener(&left, "CHANGE_SCENE_EX");
            EXPECT_EQ(left.count, 1) << "no second way to the city";
        }
    }
}

TEST_F(BattleModesTest, TheChapterAfterABattleAndTheTeamCache) {
    // The fifth battle of a chapter moves the display on to the next one: 105 shows chapter 2,
    // while 104 stays at 1. In chapter 10 the fifth battle, 1005, stays at 10, and 905 moves from
    // 9 to 10.
    const struct {
        int war, chapter, shown;
    } cases[] = {{105, 1, 2}, {104, 1, 1}, {1005, 10, 10}, {905, 9, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleGlobal::chapterAfter(c.war, c.chapter), c.shown) << c.war;
    BattleGlobal* global = Singleton<BattleGlobal>::instance();
    // Asked before data has been set, the update returns null and does not create a cache.
    EXPECT_EQ(global->getUpadateMushoudenViewInfo(1, 2), nullptr) << "no body";
    engine::RefPtr<engine::Dictionary> first(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
        R"({"body":{"TeamWards":[{"TeamWardId":3,"Count":"0"},{"TeamWardId":4,"Count":"0"}]}})")));
    engine::RefPtr<engine::Dictionary> second(
        dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(R"({"body":{"TeamWards":[]},"x":1})")));
    global->setMushoudenViewInfo(first.get());
    // Data already set is kept. The key x exists in the second dictionary alone, so it tells which
    // of the two is stored.
    global->setMushoudenViewInfo(second.get());
    EXPECT_EQ(global->getMushoudenViewInfo()->objectForKey("x"), nullptr) << "the first data stays";
    // Writes 7 as the count of ward 4 into the stored data and returns it; ward 3, the first
    // entry, must stay at 0.
    engine::Dictionary* cache = global->getUpadateMushoudenViewInfo(4, 7);
    ASSERT_NE(cache, nullptr);
    auto* wards = dynamic_cast<engine::Array*>(
        dynamic_cast<engine::Dictionary*>(cache->objectForKey("body"))->objectForKey("TeamWards"));
    EXPECT_STREQ(
        dynamic_cast<engine::Dictionary*>(wards->objectAtIndex(1))->valueForKey("Count")->getCString(), "7");
    EXPECT_STREQ(
        dynamic_cast<engine::Dictionary*>(wards->objectAtIndex(0))->valueForKey("Count")->getCString(), "0");
    global->removeMushoudenViewInfo();
    // After the removal the cache is empty, so the same dictionary that was ignored before is now
    // taken.
    global->setMushoudenViewInfo(second.get());
    EXPECT_NE(global->getMushoudenViewInfo()->objectForKey("x"), nullptr);
}

// --- the fight bars of the garrison and the timed war ------------------------------------------------

std::vector<int> funcTags(BattleUIBottomFight* bar) {
    std::vector<int> tags;
    if (bar && bar->getFuncNode()->getChildren())
        for (engine::Object* o : *bar->getFuncNode()->getChildren())
            if (auto* button = dynamic_cast<InkButton*>(o)) tags.push_back(button->getTag());
    return tags;
}

// The form in which the bars write hit points: current, a slash, maximum.
std::string hpText(int current, int maximum) {
    return std::to_string(current) + "/" + std::to_string(maximum);
}

std::string npcName(int id) {
    return Singleton<PveNPCCfg>::instance()->getPveNpcInfo(id).name;
}

// True once the fortress map is the settled running scene. Transitions and the cloud scene are
// ruled out first, because the running scene is still one of them on the way there.
bool onFortressMap() {
    if (engine::TransitionScene::isTransition(running()) || dynamic_cast<CloudScene*>(running()))
        return false;
    if (!running() || !running()->getChildren()) return false;
    for (engine::Object* o : *running()->getChildren())
        if (dynamic_cast<LegionFightingFortress*>(o)) return true;
    return false;
}

// Gives the fortress among a scene's children, or null if there is none. Callers use it after
// waiting for onFortressMap, which has established that it is there.
LegionFightingFortress* fortressOf(engine::Scene* scene) {
    for (engine::Object* o : *scene->getChildren())
        if (auto* f = dynamic_cast<LegionFightingFortress*>(o)) return f;
    return nullptr;
}

TEST_F(GarrisonBarsTest, TheGarrisonsBarsShowTheGarrisonItsHitPointsAndTheAllowedButtons) {
    // Switched off before the scene is entered, because the scene reads the player's setting when
    // it builds its bars.
    player()->setAutoUsePS(false);
    BattleCorpsFightNpcScene* scene = enter<BattleCorpsFightNpcScene>(13, setup(13, "\"ShowNpcId\":101"));
    ASSERT_NE(scene, nullptr);
    const BossFightBars& bars = scene->getBars();
    ASSERT_NE(bars.top(), nullptr);
    ASSERT_NE(bars.bottom(), nullptr);
    EXPECT_EQ(bars.top()->getParent(), scene);
    EXPECT_EQ(bars.bottom()->getParent(), scene);
    // Type 13 shows speed and auto, no exit and no skip; auto is off, so a press turns it on (4).
    EXPECT_EQ(funcTags(bars.bottom()), (std::vector<int>{2, 4}));
    EXPECT_EQ(bars.bottom()->getPSCount(), 1) << "one lord skill in the set-up";
    ASSERT_FALSE(npcName(101).empty());
    EXPECT_STREQ(bars.top()->getRightName()->getString(), npcName(101).c_str());
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    ArmyController* boss = scene->getBossArmy();
    ASSERT_NE(boss, nullptr);
    // The garrison's boss is on the other side from the player, who is the left player.
    EXPECT_TRUE(boss->isEnemyToPlayer(controller()->getLeftPlayer()));
    boss->setCurHP(1234);
    stepSeconds(0.05, 0.05f);
    // The fight goes on during the step, so the boss may have lost more than was set; the label is
    // therefore compared with the current value and not with 1234.
    EXPECT_LE(boss->getCurHP(), 1234);
    EXPECT_EQ(bars.top()->getBloodLabel()->getString(), hpText(boss->getCurHP(), boss->getMaxHp()));
    EXPECT_EQ(scene->getFightTime(), 60);
    EXPECT_NEAR(controller()->getRemainingTime(), 60, 1) << "the set-up's FightTime";
}

TEST_F(GarrisonBarsTest, TheGarrisonsAutoButtonSwitchesBothWays) {
    player()->setAutoUsePS(false);
    BattleCorpsFightNpcScene* scene = enter<BattleCorpsFightNpcScene>(13, setup(13));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    InkButton* autoButton = scene->getBars().autoButton();
    ASSERT_NE(autoButton, nullptr);
    // Calls the button's handler directly, so the test does not depend on where the button is
    // drawn.
    autoButton->onBtnClicked(nullptr);
    EXPECT_TRUE(controller()->getIsAutoUsePS());
    // The button takes on its new tag when the bars are next updated, so a frame has to pass
    // first.
    stepSeconds(0.05, 0.05f);
    EXPECT_EQ(autoButton->getTag(), 3) << "on: the next press turns it off";
    autoButton->onBtnClicked(nullptr);
    EXPECT_FALSE(controller()->getIsAutoUsePS()) << "the second press switches auto off again";
    stepSeconds(0.05, 0.05f);
    EXPECT_EQ(autoButton->getTag(), 4);
    // Turns auto on behind the button's back. No frame follows, so the tag expected below can only
    // come from hideBattleUI updating it.
    controller()->handleTag(4);
    scene->hideBattleUI();
    EXPECT_EQ(autoButton->getTag(), 3) << "hiding the bars shows the new state";
    EXPECT_FALSE(scene->getBars().top()->isVisible());
    EXPECT_FALSE(scene->getBars().bottom()->isVisible());
}

TEST_F(GarrisonBarsTest, WithAutoUseOnTheGarrisonsAutoButtonStartsAsTheSwitchOff) {
    player()->setAutoUsePS(true);
    BattleCorpsFightNpcScene* scene = enter<BattleCorpsFightNpcScene>(13, setup(13));
    // Put back as soon as the scene has been built. The checks below still see auto on, because
    // the scene has taken the setting over by then.
    player()->setAutoUsePS(false);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(controller()->getIsAutoUsePS());
    EXPECT_EQ(funcTags(scene->getBars().bottom()), (std::vector<int>{2, 3}));
}

TEST_F(GarrisonOutcomeTest, OnlyAWonGarrisonFightTakesTheCity) {
    enum class End { Won, Defeated, Retreat };
    // The outcome handed to the fortress is 1 for a win and -1 for both a defeat and a retreat.
    const struct {
        End end;
        int afterWin;
    } cases[] = {{End::Won, 1}, {End::Defeated, -1}, {End::Retreat, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        // Taken before each fight, because the reports of earlier rows stay counted.
        const std::size_t before = battle.countOf(96009);
        BattleCorpsFightNpcScene* scene = enter<BattleCorpsFightNpcScene>(13, setup(13));
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
        PlayerController* left = controller()->getLeftPlayer();
        if (c.end == End::Retreat) {
            // A retreat kills no army; the fight is ended with code 6 directly.
            controller()->endFight(6);
        } else {
            // Compares the side with the outcome wanted. For Won, an enemy gives true == true and
            // dies; for Defeated, an own army gives false == false and dies.
            for (ArmyController* army : controller()->armyList())
                if (army->isEnemyToPlayer(left) == (c.end == End::Won)) army->dead();
        }
        ASSERT_TRUE(driveUntil(onFortressMap));
        EXPECT_EQ(fortressOf(running())->getAfterWin(), c.afterWin);
        EXPECT_EQ(fortressOf(running())->getCityId(), 12);
        // The report can still be on its way when the map appears, so it is awaited and not read
        // at once.
        ASSERT_TRUE(driveUntil([&] { return battle.countOf(96009) == before + 1; }));
        const auto sent = battle.messagesOfType(96009);
        EXPECT_EQ(sent.back().paraNumber("WorldBoss"), -12);
        EXPECT_GE(sent.back().paraNumber("ThisTimeHurt"), 0);
    }
}

TEST_F(GarrisonTest, TheGarrisonLeavesForTheFortressOnceTheEndBannerHasPlayed) {
    BattleCorpsFightNpcScene* scene = enter<BattleCorpsFightNpcScene>(13, setup(13));
    ASSERT_NE(scene, nullptr);
    // A manager made for this test and given the scene's top layer, so that the end banner has a
    // place to be drawn and can be counted there.
    auto effects = engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage());
    effects->setScreenEffectLayer(scene->getTopLayer());
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    const std::size_t before = battle.countOf(96009);
    for (ArmyController* army : controller()->armyList())
        if (army->isEnemyToPlayer(controller()->getLeftPlayer())) army->dead();
    ASSERT_TRUE(driveUntil([&] { return scene->getTopLayer()->getChildrenCount() > 0; })) << "the banner";
    // Leaving in the same moment as the win would cut the banner off.
    EXPECT_EQ(running(), scene) << "still on the battle while the banner plays";
    ASSERT_TRUE(driveUntil(onFortressMap));
    EXPECT_EQ(fortressOf(running())->getAfterWin(), 1);
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(96009) == before + 1; }));
}

TEST_F(TimedWarTest, TheTimedWarsBarsShowTheBossAgainstItsMaximumTroopsAndNoClock) {
    BattleLimitTimeScene* scene = enter<BattleLimitTimeScene>(17, setup(17, "\"ShowNpcId\":102"));
    ASSERT_NE(scene, nullptr);
    const BossFightBars& bars = scene->getBars();
    ASSERT_NE(bars.top(), nullptr);
    ASSERT_NE(bars.bottom(), nullptr);
    // The timed war has no time limit, so its clock label stays empty.
    EXPECT_STREQ(bars.top()->getTimeLabel()->getString(), "");
    ASSERT_FALSE(npcName(102).empty());
    EXPECT_STREQ(bars.top()->getRightName()->getString(), npcName(102).c_str());
    // The bar's maximum is the army's full strength, not the strength it enters with, so the fight
    // opens with the bar partly empty.
    EXPECT_EQ(bars.top()->getBloodLabel()->getString(), hpText(3000, 3500)) << "cur_armyLife of ful_armyLife";
    EXPECT_EQ(bars.bottom()->getPSCount(), 1);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    ArmyController* boss = scene->getBossArmy();
    ASSERT_NE(boss, nullptr);
    boss->setCurHP(300);
    stepSeconds(0.05, 0.05f);
    EXPECT_LE(boss->getCurHP(), 300);
    EXPECT_EQ(bars.top()->getBloodLabel()->getString(), hpText(boss->getCurHP(), 3500));
    PlayerController* left = controller()->getLeftPlayer();
    EXPECT_EQ(bars.top()->getLeftPwLabel()->getString(), std::to_string(left->getCurPw()));
    boss->dead();
    // Read straight after the death, with no frame in between: the death itself updates the bar.
    EXPECT_EQ(bars.top()->getBloodLabel()->getString(), hpText(0, 3500))
        << "the boss's death empties its bar";
    scene->hideBattleUI();
    EXPECT_FALSE(bars.top()->isVisible());
    EXPECT_FALSE(bars.bottom()->isVisible());
}

// --- the hero tower's groups ---------------------------------------------------------------------

// The tower floor with a third group: army 9, a copy of army 8 in group 3.
std::string threeGroups(const std::string& text) {
    cJSON* root = cJSON_Parse(text.c_str());
    cJSON* body = cJSON_GetObjectItemCaseSensitive(root, "body");
    cJSON* armies = cJSON_GetObjectItemCaseSensitive(body, "armyInfo");
    // A deep copy, so that changing its id and group leaves army 8 as it was.
    cJSON* third = cJSON_Duplicate(cJSON_GetObjectItemCaseSensitive(armies, "8"), 1);
    cJSON_ReplaceItemInObjectCaseSensitive(third, "armyId", cJSON_CreateNumber(9));
    cJSON_ReplaceItemInObjectCaseSensitive(third, "groupNo", cJSON_CreateNumber(3));
    // The armies are stored under their ids, so the key has to match the armyId set above. The
    // tree now owns the copy and frees it with the root.
    cJSON_AddItemToObject(armies, "9", third);
    // Without the higher MaxGroup the floor would end after group 2 and the new army would not be
    // reached.
    cJSON_ReplaceItemInObjectCaseSensitive(body, "MaxGroup", cJSON_CreateNumber(3));
    char* out = cJSON_PrintUnformatted(root);
    std::string result = out;
    cJSON_free(out);
    cJSON_Delete(root);
    return result;
}

TEST_F(HeroTowerFloorTest, AThreeGroupFloorShowsItsProgressAndAnnouncesTheBossBeforeTheLast) {
    BattleRunWarSceneEx* scene = enter<BattleRunWarSceneEx>(11, threeGroups(setup(11)));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getFightUI(), nullptr);
    BattleUIUpsideNormal* top = scene->getFightUI()->getUpsideUI();
    PlayerController* left = controller()->getLeftPlayer();
    for (int group = 1; group <= 3; ++group) {
        SCOPED_TRACE(group);
        // Both conditions are needed: the group number moves on during the rest, before the next
        // fight has begun.
        ASSERT_TRUE(driveUntil([&] { return controller()->isFighting() && scene->getGroup() == group; }));
        EXPECT_EQ(top->getFightProcessLabel()->getString(),
                  panelText("RunWarFightProcess", {std::to_string(group), "3"}));
        int enemies = 0;
        for (ArmyController* a : controller()->armyList())
            if (a->isEnemyToPlayer(left)) {
                EXPECT_EQ(a->getArmyModel()->getGroupNo(), group);
                ++enemies;
            }
        // Each group brings one enemy, and the enemies of other groups are not on the field.
        EXPECT_EQ(enemies, 1);
        for (ArmyController* a : controller()->armyList())
            if (a->isEnemyToPlayer(left)) a->dead();
        // The last group is followed by the result and not by a rest.
        if (group == 3) break;
        ASSERT_TRUE(driveUntil([&] { return restOf(scene) != nullptr; }));
        // True at the rest after group 2 and false after group 1: the announcement comes before
        // the last group alone.
        EXPECT_EQ(restOf(scene)->isLast(), group + 1 == 3);
    }
    HeroTowerResultPanel* result = nullptr;
    ASSERT_TRUE(driveUntil([&] {
        for (engine::Object* o : *scene->getChildren())
            if (auto* panel = dynamic_cast<HeroTowerResultPanel*>(o)) result = panel;
        return result != nullptr;
    }));
    EXPECT_EQ(result->getZOrder(), 4);
    ASSERT_NE(result->getResult(), nullptr) << "the fight's result handed on";
    EXPECT_NE(result->getResult()->objectForKey("body"), nullptr);
    EXPECT_EQ(battle.countOf(93009), 1u) << "one final verification, after the last group";
    // With three groups there are two that have another to come. At least two are asked for, since
    // the fights may send periodic ones of their own.
    EXPECT_GE(battle.countOf(93004), 2u) << "a periodic one after each won group with another to come";
    EXPECT_FALSE(scene->getBattleLayer()->isVisible());
    // The battle layer is emptied as well as hidden, so no army is left standing under the result
    // panel.
    EXPECT_EQ(scene->getBattleLayer()->getChildrenCount(), 0u);
}

// The tower's preview (no flow of the tower calls it): the own armies and those of the next group, each
// view built with its army as the battle layer builds one.
TEST_F(HeroTowerFloorTest, ThePreviewShowsTheOwnArmiesAndTheNextGroupEachWithItsArmy) {
    BattleRunWarSceneEx* scene = enter<BattleRunWarSceneEx>(11, threeGroups(setup(11)));
    ASSERT_NE(scene, nullptr);
    const int group = scene->getGroup();
    std::vector<ArmyModel*> shown;
    // Builds the expected list by the rule being tested, own armies (type 1) and those of the
    // following group, in the order of the model. The loop below compares view by view, so the
    // order counts too.
    for (const auto& army : controller()->getBattleSceneModel()->getArmyModels())
        if (army->getArmyTypeEx() == 1 || army->getGroupNo() == group + 1) shown.push_back(army.get());
    ASSERT_GE(shown.size(), 2u);
    // Its scale is the reference below, so the preview is compared with what the fight really
    // shows and not with a number written here.
    ArmyView* built = nullptr; // a view of the battle layer, as the fight built it
    for (engine::Object* o : *scene->getBattleLayer()->getChildren())
        if (!built) built = dynamic_cast<ArmyView*>(o);
    ASSERT_NE(built, nullptr);
    scene->refreshPreviewLayer();
    EXPECT_TRUE(scene->getPreviewLayer()->isVisible());
    EXPECT_FALSE(scene->getBattleLayer()->isVisible());
    ASSERT_EQ(scene->getPreviewLayer()->getChildrenCount(), shown.size());
    // Runs along with the preview's children, to pair each view with the army expected at that
    // place.
    std::size_t i = 0;
    for (engine::Object* o : *scene->getPreviewLayer()->getChildren()) {
        SCOPED_TRACE(i);
        auto* view = dynamic_cast<ArmyView*>(o);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getResourceName(), shown[i]->getModelID()) << "dressed with its army";
        EXPECT_EQ(view->getPosition(), shown[i]->getInitWorldPoint());
        EXPECT_FLOAT_EQ(view->getScale(), built->getScale());
        ++i;
    }
}

TEST_F(HeroTowerFloorTest, AFallenOwnArmyStaysHiddenInTheNextGroup) {
    BattleRunWarSceneEx* scene = enter<BattleRunWarSceneEx>(11, setup(11));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    PlayerController* left = controller()->getLeftPlayer();
    int fallenId = 0;
    for (ArmyController* a : controller()->armyList())
        if (!a->isEnemyToPlayer(left) && fallenId == 0) {
            fallenId = a->getArmyModel()->getArmyId();
            a->dead();
        }
    // Ends group 1 as a win, so that the tower moves on to group 2.
    for (ArmyController* a : controller()->armyList())
        if (a->isEnemyToPlayer(left)) a->dead();
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting() && scene->getGroup() == 2; }));
    // Guards the check against passing on nothing: if the fallen army were missing from the list,
    // the loop would not test it at all.
    bool seen = false;
    for (ArmyController* a : controller()->armyList())
        if (a->getArmyModel()->getArmyId() == fallenId) {
            seen = true;
            EXPECT_TRUE(a->getIsDead());
            ASSERT_NE(a->getArmyView(), nullptr);
            EXPECT_FALSE(a->getArmyView()->isVisible());
        }
    EXPECT_TRUE(seen);
    // The tower's armies stand at the size of every battle's, in each group.
    ASSERT_FALSE(controller()->armyList().empty());
    for (ArmyController* a : controller()->armyList()) {
        ASSERT_NE(a->getArmyView(), nullptr);
        EXPECT_FLOAT_EQ(a->getArmyView()->getScale(), 0.8f) << a->getArmyModel()->getArmyId();
        EXPECT_EQ(a->getArmyView()->getParent(), scene->getBattleLayer());
    }
    // The preview (no flow of the tower shows it): the own armies and the next group's, none here.
    scene->refreshPreviewLayer();
    EXPECT_TRUE(scene->getPreviewLayer()->isVisible());
    EXPECT_FALSE(scene->getBattleLayer()->isVisible());
    // The two own armies, the fallen one included; the floor ends at group 2, so there is no next
    // group to add.
    EXPECT_EQ(scene->getPreviewLayer()->getChildrenCount(), 2u);
}

TEST_F(HeroTowerFloorTest, EveryFifthFloorReportsItsHard) {
    // A floor divisible by five reports its own Hard, as 10 and 15 do here; 11 and 4 report 0
    // whatever their Hard is.
    const struct { int level, hard, grade; } cases[] = {{10, 2, 2}, {11, 2, 0}, {15, 3, 3}, {4, 3, 0}};
    for (const auto& c : cases) {
        engine::RefPtr<BattleRunWarSceneEx> scene(BattleRunWarSceneEx::create());
        ASSERT_NE(scene.get(), nullptr);
        engine::RefPtr<engine::Dictionary> body(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
            ("{\"Level\":" + std::to_string(c.level) + ",\"Hard\":" + std::to_string(c.hard) + "}")
                .c_str())));
        // Given the body directly, without entering the scene, since the grade is worked out from
        // these two values.
        scene->initBattleData(body.get());
        EXPECT_EQ(scene->getStarHard(), c.grade) << c.level;
    }
}

// --- the plunder's search ------------------------------------------------------------------------

TEST_F(PlunderTest, AnAcceptedSearchBuildsANewPlunderOnTheNewTarget) {
    BattlePVCScene* scene = enter<BattlePVCScene>(3, setup(3));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getTargetInfo()->getNickName(), "<b>Rival</b>");
    // Far more than a search costs at any level in the price table, so copper cannot be what stops
    // it.
    player()->setCopper(100000);
    // The peer answers the search with this set-up, whose target differs by name from the first
    // one.
    battle.setBattleSetup(setupBodyOf(
        setup(3, R"("UserInfo":{"UserId":"80005","NickName":"Second","Level":20,"HeadId":2,"Camp":2})")));
    EXPECT_TRUE(scene->handelBtn(5));
    // By id: the new plunder may take the freed one's address.
    const uint64_t first = scene->getObjectId();
    BattlePVCScene* next = nullptr;
    ASSERT_TRUE(driveUntil([&] {
        // Looked up again on each pass: the old scene, the transition and the new scene are the
        // running one in turn, and the id tells the new plunder from the old, which has the same
        // type.
        next = dynamic_cast<BattlePVCScene*>(running());
        return next && next->getObjectId() != first && !engine::TransitionScene::isTransition(running());
    }));
    EXPECT_EQ(next->getTargetInfo()->getNickName(), "Second");
    EXPECT_EQ(battle.messagesOfType(93001).back().paraNumber("find"), 1);
}

TEST_F(PlunderTest, ARefusedPlunderStartKeepsTheScenesState) {
    BattlePVCScene* scene = enter<BattlePVCScene>(3, setup(3));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(driveUntil([&] { return controller()->isFighting(); }));
    controller()->endFight(6);
    stepSeconds(1.2, 0.1f);
    // Refused after the opening fight has ended, so a fight seen afterwards could come from
    // nothing but this start.
    battle.refuse(93002);
    EXPECT_TRUE(scene->handelBtn(7));
    ASSERT_TRUE(driveUntil([&] { return battle.countOf(93002) == 1; }));
    settle();
    EXPECT_FALSE(controller()->isFighting()) << "no fight without the server's yes";
    EXPECT_EQ(running(), scene);
}

// --- the entries into the mode battles -------------------------------------------------------------

TEST_F(BattleModesTest, EachModeIsEnteredOnlyFromAnAcceptedSetUp) {
    engine::RefPtr<HeroTowerPanel> tower(HeroTowerPanel::create());
    engine::RefPtr<LimitTimeWarView> war(LimitTimeWarView::create());
    engine::RefPtr<LimitTimeFinish> finish(LimitTimeFinish::create());
    engine::RefPtr<SiegeAttack> siege(SiegeAttack::create());
    // Made with new for city 12 and adopted, so the RefPtr owns it without an extra reference.
    auto fortress = engine::RefPtr<LegionFightingFortress>::adopt(new LegionFightingFortress(12, 0));
    const struct {
        int request, setupType;
        // The object and handler that receive the reply, as the feature's own screen would. The
        // RefPtrs above keep the targets alive for the whole loop.
        engine::Object* target;
        engine::SEL_CallFuncO handler;
        // Tells whether the running scene is the mode's own. The lambdas capture nothing, so they
        // convert to plain function pointers.
        bool (*entered)();
    } cases[] = {
        {HeroTowerPanel::kChallengeRequest, 11, tower.get(),
         callfuncO_selector(HeroTowerPanel::receiveChallengeInfo),
         [] { return dynamic_cast<BattleRunWarSceneEx*>(running()) != nullptr; }},
        {97001, 17, war.get(), callfuncO_selector(LimitTimeWarView::onReceiveEnterBattle),
         [] { return dynamic_cast<BattleLimitTimeScene*>(running()) != nullptr; }},
        {97001, 17, finish.get(), callfuncO_selector(LimitTimeFinish::onReceiveEnterBattle),
         [] { return dynamic_cast<BattleLimitTimeScene*>(running()) != nullptr; }},
        {93001, 3, siege.get(), callfuncO_selector(SiegeAttack::onGetPVCinfo),
         [] { return dynamic_cast<BattlePVCScene*>(running()) != nullptr; }},
        {96003, 13, fortress.get(), callfuncO_selector(LegionFightingFortress::ChallengeFortressByNPC),
         [] { return dynamic_cast<BattleCorpsFightNpcScene*>(running()) != nullptr; }},
        {94001, 14, fortress.get(), callfuncO_selector(LegionFightingFortress::ChallengeFortressByPlayer),
         [] { return dynamic_cast<BattleCorpsFightPlayerScene*>(running()) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        battle.setBattleSetup(setupBodyOf(setup(c.setupType)));
        // Refuses this row's request type alone, while its set-up already lies ready: an entry
        // that ignored the refusal would find data to work with.
        battle.refuse(c.request);
        // By id: a scene made after this one is freed may take its address.
        const auto idOf = [](engine::Scene* scene) { return scene ? scene->getObjectId() : 0; };
        const uint64_t before = idOf(running());
        const std::size_t sent = battle.countOf(c.request);
        // Sent straight through the socket with the feature's handler, so the handler's own
        // treatment of the reply is tested without its panel being opened.
        CAsyncSocket::GetInstance()->sendWithType(c.request, c.target, c.handler, nullptr, nullptr);
        EXPECT_TRUE(pumpUntil([&] {
            for (CustomTip* tip : runningToasts())
                if (tip->getText() == "refused") return true;
            return false;
        })) << "the server's message is shown";
        EXPECT_EQ(battle.countOf(c.request), sent + 1);
        // A full second for a wrongly started scene change to show itself.
        stepSeconds(1, 0.1f);
        EXPECT_EQ(idOf(running()), before) << "a refused set-up changes no scene";
        battle.refuse(0);
        CAsyncSocket::GetInstance()->sendWithType(c.request, c.target, c.handler, nullptr, nullptr);
        ASSERT_TRUE(driveUntil([&] {
            // The id must have changed as well as the type: two rows lead to the same timed war
            // scene, and the type alone would accept the one left from the row before.
            return idOf(running()) != before && c.entered() &&
                   !engine::TransitionScene::isTransition(running());
        }));
        EXPECT_EQ(static_cast<int>(controller()->getBattleType()), c.setupType);
    }
}

} // namespace
