// Every battle type of the scene switch, from its sample set-up over the loopback battle server: the
// scene is built on the sample assets, skipped to its end (each group of the tower), and shows its
// result or leaves for its next scene; no assertion is logged and the scene is gone once the pool
// drains after the next scene.
#include "battle/hud/BattleResultView.h"
#include "battle/hud/BattleTip.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/scenes/BattleBossScene.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattleServiceController.h"
#include "battle/scenes/BattleSubtitleScene.h"
#include "boss/CorpsRoomLayer.h"
#include "boss/LegionFightingFortress.h"
#include "core/PlayerInfo.h"
#include "core/scenes/CloudScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TransitionScene.h"
#include "net/CAsyncSocket.h"
#include "net/base/CJsonReader.h"
#include "support/BattleDriver.h"
#include "support/NetTest.h"
#include "support/SetupBody.h"
#include "tower/HeroTowerResultPanel.h"
#include "tower/LimitTimeFinish.h"

#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <ostream>
#include <string>

namespace {

// The boss scene's room screen as the boss feature draws it.
template <class Scene> CorpsRoomLayer* roomOf(Scene* scene) {
    // The cast gives null while the scene has no room screen of this type, so the Room branch
    // tests the result before it asks whether the player is in the room.
    return dynamic_cast<CorpsRoomLayer*>(scene->getRoomLayer());
}

// How a battle type is expected to finish. The value picks the branch of the switch in the test,
// and Room also makes the test log in to the game server first.
enum class Ends { ResultPanel, TowerPanel, FortressMap, Room, Closing };

struct SceneCase {
    int type;
    Ends ends;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the struct
// would show up as raw bytes.
std::ostream& operator<<(std::ostream& os, const SceneCase& c) {
    return os << "type " << c.type;
}

BattleControllerEx* controller() {
    return battleController();
}

using testsupport::setupBodyOf;

// Searches the direct children only, not the whole tree, and returns the first one that is a T or
// derives from it. A null node gives null, so a scene that may already be gone can be passed in.
template <class T> T* childOf(engine::Node* node) {
    if (!node) return nullptr;
    for (engine::Object* o : *node->getChildren())
        if (auto* t = dynamic_cast<T*>(o)) return t;
    return nullptr;
}

class SceneOpenTest : public NetTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    // The asset path is added before any scene is built, and the login is pumped until its reply
    // arrives. If a fatal assertion fails here, GoogleTest does not run the test body.
    void SetUp() override {
        NetTest::SetUp();
        engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_ASSETS) + "/");
        player()->setUserId("70001");
        CAsyncSocket::GetInstance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
        ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    }
    static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
    // Null whenever the running scene is of another kind, which lets the test use it both to wait
    // for the battle and to wait until the battle has been left.
    BattleBaseSceneEx* battleScene() const { return dynamic_cast<BattleBaseSceneEx*>(running()); }
    // A member and not a local of SetUp, because login receives its address as the callback target
    // and it has to stay valid for the whole test.
    ReplyProbe probe;
};

TEST_P(SceneOpenTest, EveryBattleType) {
    const SceneCase& c = GetParam();
    // The type number selects the sample: type 14 reads setup_type14.json. A new entry in the case
    // tables needs a file of that name, or the test stops at the assertion on empty text.
    const std::string file =
        std::string(VELMO_TEST_DATA) + "/battle/setup_type" + std::to_string(c.type) + ".json";
    const std::string text = testsupport::BattleDriver::readFile(file);
    ASSERT_FALSE(text.empty()) << file;
    // The set-up and the final answer are given to the loopback server before the scene switch,
    // since the battle is driven against them from then on.
    battle.setBattleSetup(setupBodyOf(text));
    battle.setFinalAnswer(BattlePeer::FinalAnswer::Result, R"({"Result":"1","Star":"3","ShowWarMap":"1"})");
    // The reference keeps the parsed reply alive over the frames driven below. A body that is not
    // a JSON object casts to null and stops at the next assertion.
    engine::RefPtr<engine::Dictionary> reply(
        dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size())));
    ASSERT_NE(reply, nullptr);

    // Declared outside the if so that it outlives the block: the game login keeps being used
    // later, when the Room branch pushes a message to the client.
    ReplyProbe gameLogin;
    if (c.ends == Ends::Room) {
        ASSERT_NE(loginGame(gameLogin), nullptr);
    }
    CloudScene::transToCloudScene(static_cast<BattleServiceSceneType>(c.type), reply.get(), false);
    ASSERT_TRUE(
        driveUntil([&] { return battleScene() && !engine::TransitionScene::isTransition(running()); }));
    // A weak pointer does not keep the scene alive. It turns null when the scene is destroyed,
    // which the conditions below must allow for and which the last expectation of the test checks.
    engine::WeakPtr<BattleBaseSceneEx> scene(battleScene());
    EXPECT_EQ(controller()->getBattleScene(), scene.get());
    EXPECT_EQ(static_cast<int>(controller()->getBattleType()), c.type);

    // Skip every fight that runs (the tower fights one per group), confirming the prompt.
    int skips = 0;
    // Called on every poll, so it catches each fight as it starts. The skip is requested only
    // while no prompt is open, and the prompt is then read again because the request may just have
    // opened it. skips counts requests, not fights.
    auto skipWhileFighting = [&] {
        BattleBaseSceneEx* s = scene.get();
        if (!s || !controller()->isFighting()) return;
        if (!s->getOpenPrompt()) {
            controller()->handleTag(0);
            ++skips;
        }
        if (BattleTip* prompt = s->getOpenPrompt()) prompt->sureHandler();
    };
    switch (c.ends) {
    case Ends::ResultPanel:
        // Either panel counts as the result, so the parent is checked only if the result view is
        // the one that came.
        ASSERT_TRUE(driveUntil([&] {
            skipWhileFighting();
            return scene.get() && (scene.get()->getResultView() || childOf<LimitTimeFinish>(scene.get()));
        }));
        if (BattleResultView* view = scene.get()->getResultView()) {
            EXPECT_EQ(view->getParent(), scene.get());
        }
        break;
    case Ends::TowerPanel:
        ASSERT_TRUE(driveUntil([&] {
            skipWhileFighting();
            return scene.get() && childOf<HeroTowerResultPanel>(scene.get());
        }));
        EXPECT_GE(skips, 1);
        break;
    case Ends::Room: {
        auto* boss = dynamic_cast<BattleBossScene*>(scene.get());
        ASSERT_NE(boss, nullptr);
        // The steps of this branch build on each other: in the room, challenge, fight and reward,
        // back in the room, and only then the pushed ranking that brings the finish summary.
        ASSERT_TRUE(driveUntil([&] { return roomOf(boss) && roomOf(boss)->isInRoom(); }));
        controller()->handleTag(8); // challenge
        ASSERT_TRUE(driveUntil([&] {
            skipWhileFighting();
            return battle.countOf(96009) == 1 && roomOf(boss)->isRewardShown();
        }));
        ASSERT_TRUE(driveUntil([&] { return roomOf(boss)->isInRoom(); })) << "back in the room";
        // The ranked user is the id that SetUp gave the player.
        ASSERT_TRUE(game.push(202, R"({"Rank":[{"UserId":"70001","Hurt":100}]})"));
        ASSERT_TRUE(driveUntil([&] { return roomOf(boss)->getFinishSummary() != nullptr; }));
        EXPECT_TRUE(boss->isFightOver());
        break;
    }
    case Ends::Closing:
        // The first battle's skip leaves for the closing subtitles at once.
        EXPECT_TRUE(controller()->getShowBtnSkip());
        // skipWhileFighting is not used here because this skip opens no prompt to confirm. It is
        // therefore counted by hand, which the check after the switch relies on.
        controller()->handleTag(0);
        ++skips;
        ASSERT_TRUE(driveUntil([&] {
            return dynamic_cast<BattleSubtitleScene*>(running()) &&
                   !engine::TransitionScene::isTransition(running());
        }));
        EXPECT_EQ(dynamic_cast<BattleSubtitleScene*>(running())->getStage(), 2);
        break;
    case Ends::FortressMap:
        // Transitions and the CloudScene in between also count as "not a battle scene", so both
        // are ruled out before the fortress map is looked for.
        ASSERT_TRUE(driveUntil([&] {
            skipWhileFighting();
            return running() && !battleScene() && !engine::TransitionScene::isTransition(running()) &&
                   !dynamic_cast<CloudScene*>(running());
        }));
        EXPECT_NE(childOf<LegionFightingFortress>(running()), nullptr);
        break;
    }
    EXPECT_GE(skips, 1);
    // The whole chain of || is the condition of the ?:. Type 13 expects 0 and type 14 expects 1,
    // although both end on the fortress map.
    EXPECT_EQ(battle.countOf(93009), c.ends == Ends::Room || c.type == 13 || c.type == 7 ? 0u : 1u);

    // The order matters: the new scene replaces the battle, the steps let the change take place,
    // and draining the pool drops the references still waiting there. Only then can the weak
    // pointer be expected to be null.
    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    stepSeconds(2, 0.1f);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(scene.get(), nullptr) << "the scene is destroyed";
}

// Every type, in two suites (a process each under CTest): the fights that end on their own scene, and
// the rooms and fortress fights that lead on to another.
const SceneCase kCases[] = {
    {1, Ends::ResultPanel}, {3, Ends::ResultPanel},  {8, Ends::ResultPanel}, {10, Ends::ResultPanel},
    {11, Ends::TowerPanel}, {17, Ends::ResultPanel}, {7, Ends::Closing},
};
const SceneCase kRoomAndFortressCases[] = {
    {14, Ends::FortressMap},
    {9, Ends::Room},
    {12, Ends::Room},
    {13, Ends::FortressMap},
};

// Gives names such as type14 after the suite's name. GoogleTest needs them unique within a suite,
// so a type may appear only once in each table.
std::string caseName(const ::testing::TestParamInfo<SceneCase>& info) {
    return "type" + std::to_string(info.param.type);
}

INSTANTIATE_TEST_SUITE_P(EveryBattleType, SceneOpenTest, ::testing::ValuesIn(kCases), caseName);
INSTANTIATE_TEST_SUITE_P(EveryRoomAndFortressType, SceneOpenTest, ::testing::ValuesIn(kRoomAndFortressCases),
                         caseName);

} // namespace
