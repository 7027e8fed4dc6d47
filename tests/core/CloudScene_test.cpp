/*
 * Drives CloudScene from the call that starts it to the scene its type leads to, stepping frames
 * by hand and watching what happens on the way. transToCloudScene turns pushes off and blocks the
 * outgoing scene, a cross-fade brings the clouds in, and the switch follows after 2.1 s or, if a
 * preload takes longer, once that has ended or been given up. The tests read this course from
 * shared state: the push flag, the current-scene code, the pop-up layer, touch dispatch and the
 * battle controller singleton. Tables of types cover destinations, buttons and cloud rows.
 * Separate cases take the destination scenes away, and the last test checks where the touch
 * blocker stands among other touch targets.
 */
#include "GameHooks.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleBossScene.h"
#include "battle/scenes/BattleCorpsFightNpcScene.h"
#include "battle/scenes/BattleCorpsFightPlayerScene.h"
#include "battle/scenes/BattleLimitTimeScene.h"
#include "battle/scenes/BattleNewIndexScene.h"
#include "battle/scenes/BattlePVCScene.h"
#include "battle/scenes/BattlePVEScene.h"
#include "battle/scenes/BattlePVGSceneEx.h"
#include "battle/scenes/BattleRunWarSceneEx.h"
#include "battle/scenes/BattleWorldBossScene.h"
#include "battle/view/BattleResManage.h"
#include "boss/LegionFightingFortress.h"
#include "city/CityScene.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/ScenePort.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/CloudScene.h"
#include "core/views/ExcessiveLayer.h"
#include "engine/Animate.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionScene.h"
#include "ui/LoadingView.h"

#include "support/CoreTest.h"
#include "support/TouchCounter.h"

#include <cstdio>
#include <set>
#include <tuple>
#include <typeindex>
#include <typeinfo>

namespace {

using testsupport::EventCounter;
using testsupport::TouchCounter;

class CloudSceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Set before the test starts a cloud scene, whose layout and animation sheets come from
        // the packaged data. The temporary directory stands first.
        engine::FileUtils::sharedFileUtils()->setSearchPaths(
            {tempDir(), std::string(VELMO_TEST_DATA) + "/scenes/"});
        m_pOutgoing = runEmptyScene();
    }

    engine::Director* director() { return engine::Director::sharedDirector(); }
    engine::Scene* running() { return director()->getRunningScene(); }
    // Finds the cloud scene wherever it stands: running by itself, coming in through a transition,
    // or going out through one. Null means it is in none of these places, which callers take as
    // not yet arrived or already gone.
    CloudScene* cloud() {
        if (auto* cloud = dynamic_cast<CloudScene*>(running())) return cloud;
        if (auto* t = dynamic_cast<engine::TransitionScene*>(running())) {
            if (auto* in = dynamic_cast<CloudScene*>(t->getInScene())) return in;
            // The switch brings in the next scene through a transition of its own, during which
            // the clouds are the outgoing side.
            return dynamic_cast<CloudScene*>(t->getOutScene());
        }
        return nullptr;
    }
    // Steps 0.1 s frames until a scene other than a transition or the cloud scene runs; false after
    // the given number of frames.
    bool stepUntilSwitched(int frames = 80) {
        for (int i = 0; i < frames; ++i) {
            // Steps before it looks, so at least one frame passes even if another scene is already
            // running. That matters right after transToCloudScene, when the outgoing scene is
            // still the running one. The default of 80 frames is 8 s.
            stepFrames(1, 0.1f);
            if (!engine::TransitionScene::isTransition(running()) && !dynamic_cast<CloudScene*>(running()))
                return true;
        }
        return false;
    }
    // Steps single frames of dt until the cloud scene has switched; the number of frames taken.
    int framesUntilGoto(float dt, int limit) {
        for (int i = 1; i <= limit; ++i) {
            stepFrames(1, dt);
            CloudScene* c = cloud();
            // A cloud scene that cannot be found counts as switched too, so the first call has to
            // bring it in: its cross-fade enters on the first frame. The result counts from 1, the
            // number of frames actually stepped.
            if (!c || c->hasSwitched()) return i;
        }
        // No expected count is negative, so running into the limit fails the caller's comparison.
        return -1;
    }
    // A null argument leaves its key out of the reply. Both values are stored as strings, and the
    // fortress test reads them back as the numbers 7 and 1.
    static engine::Dictionary* fortressReply(const char* cityId, const char* afterWin) {
        engine::Dictionary* d = engine::Dictionary::create();
        if (cityId) d->setObject(engine::String::create(cityId), "CityId");
        if (afterWin) d->setObject(engine::String::create(afterWin), "AfterWin");
        return d;
    }
    // A set-up reply with n armies, none of which has a skill.
    static engine::Dictionary* setupWithArmies(int n) {
        engine::Dictionary* armies = engine::Dictionary::create();
        for (int i = 0; i < n; ++i) {
            engine::Dictionary* army = engine::Dictionary::create();
            // Each army gets a soldier type of its own, 100, 101 and 102 for three armies, while
            // the model is the same for all. The preload tests reckon with two sheets per army, so
            // their totals depend on n.
            army->setObject(engine::String::createWithFormat("%d", 100 + i), "soldierType");
            army->setObject(engine::String::create("G_01"), "ModelId");
            army->setObject(engine::String::create("0"), "SkillId");
            // The armies are keyed by their index as text, "0" to n - 1, and sit under body and
            // then armyInfo in the finished reply.
            armies->setObject(army, std::to_string(i));
        }
        engine::Dictionary* body = engine::Dictionary::create();
        body->setObject(armies, "armyInfo");
        engine::Dictionary* reply = engine::Dictionary::create();
        reply->setObject(body, "body");
        return reply;
    }
    // The city is a layer, found as a direct child of the scene and not as the scene itself. Null
    // comes back for a null scene as well as for one without a city.
    CityScene* cityLayerOf(engine::Scene* scene) {
        if (!scene) return nullptr;
        for (engine::Object* o : *scene->getChildren())
            if (auto* city = dynamic_cast<CityScene*>(o)) return city;
        return nullptr;
    }

    // Not retained. The tests use it right after starting the cloud scene, while the outgoing
    // scene is still in place.
    engine::Scene* m_pOutgoing = nullptr;
};

// --- the table of scene types ----------------------------------------------------------------------

enum class Lands { Battle, Fortress, City };

struct TypeCase {
    int type;
    Lands lands;
    std::type_index scene; // for battles
    // Compared for battles alone; in the other rows the four values are fillers.
    bool showAuto, showSpeedUp, showSkip, showExit;
};

// Lets the test framework name a failing row by its type instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const TypeCase& c) {
    return os << "type " << c.type;
}

// A type_index has no empty state, so the type void stands for no scene; no object can have it. It
// is defined ahead of the table that copies it, as the two are initialised in the order they stand
// in.
const std::type_index kNone = typeid(void);

// Covers 0 to 18 without a gap, including the values that have no destination of their own and
// fall back to the city. Types 1 and 10 share a scene and differ in the exit button, so the scene
// alone does not settle the buttons.
const TypeCase kTypeCases[] = {
    {0, Lands::City, kNone, false, false, false, false},
    {1, Lands::Battle, typeid(BattlePVEScene), true, true, false, true},
    {2, Lands::City, kNone, false, false, false, false},
    {3, Lands::Battle, typeid(BattlePVCScene), true, true, false, true},
    {4, Lands::City, kNone, false, false, false, false},
    {5, Lands::City, kNone, false, false, false, false},
    {6, Lands::City, kNone, false, false, false, false},
    // The first battle's own set-up shows only the skip button.
    {7, Lands::Battle, typeid(BattleNewIndexScene), false, false, true, false},
    {8, Lands::Battle, typeid(BattlePVGSceneEx), true, true, false, true},
    {9, Lands::Battle, typeid(BattleBossScene), true, true, false, false},
    {10, Lands::Battle, typeid(BattlePVEScene), true, true, false, false},
    {11, Lands::Battle, typeid(BattleRunWarSceneEx), true, true, false, false},
    {12, Lands::Battle, typeid(BattleWorldBossScene), true, true, false, false},
    {13, Lands::Battle, typeid(BattleCorpsFightNpcScene), true, true, false, false},
    {14, Lands::Battle, typeid(BattleCorpsFightPlayerScene), true, false, false, false},
    {15, Lands::Fortress, kNone, false, false, false, false},
    {16, Lands::City, kNone, false, false, false, false},
    {17, Lands::Battle, typeid(BattleLimitTimeScene), true, true, false, false},
    {18, Lands::City, kNone, false, false, false, false},
};

class CloudSceneTypeTest : public CloudSceneTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(CloudSceneTypeTest, EachTypeLandsOnItsSceneWithItsButtonsAndPushesOn) {
    const TypeCase& c = GetParam();
    // Types 0, 2, 4, 5, 6 and 18 reach the city as a fallback and log one assertion each, which
    // has to be announced before it happens. Type 16 is the city's own and logs none.
    const bool rowless = c.lands == Lands::City && c.type != 16;
    if (rowless) expectAssertions(1);
    // A code that no destination sets, so each branch below can tell a change from none: battles
    // and the city must replace it, the fortress must leave it.
    player()->setCurrScene(kSceneLogin);
    // One reply serves all types. The fortress reads its two values, while for battles it matters
    // that the controller gets this very object.
    engine::Dictionary* data = fortressReply("7", "1");

    CloudScene::transToCloudScene(static_cast<BattleServiceSceneType>(c.type), data, false);
    EXPECT_FALSE(global()->getAcceptPush());
    ASSERT_TRUE(stepUntilSwitched());
    EXPECT_TRUE(global()->getAcceptPush()) << "pushes are on again";
    EXPECT_TRUE(engine::TouchDispatcher::sharedDispatcher()->isDispatchEvents());

    switch (c.lands) {
    case Lands::Battle: {
        engine::Scene* scene = running();
        ASSERT_NE(scene, nullptr);
        // Compares the exact dynamic type. A dynamic_cast would also accept a class derived from
        // the expected one.
        EXPECT_EQ(std::type_index(typeid(*scene)), c.scene);
        BattleControllerEx* controller = battleController();
        EXPECT_EQ(controller->getShowBtnAuto(), c.showAuto);
        EXPECT_EQ(controller->getShowBtnSpeedUp(), c.showSpeedUp);
        EXPECT_EQ(controller->getShowBtnSkip(), c.showSkip);
        EXPECT_EQ(controller->getShowBtnExit(), c.showExit);
        EXPECT_EQ(controller->getBattleType(), c.type);
        EXPECT_EQ(controller->getBattleScene(), running());
        EXPECT_EQ(controller->getSetupData(), data);
        EXPECT_EQ(player()->getCurrScene(), kSceneBattle);
        break;
    }
    case Lands::Fortress: {
        ASSERT_NE(running(), nullptr);
        // The order of the children is part of the check: the map stands at index 0 and the pop-up
        // layer at index 1, above it.
        auto* fortress = dynamic_cast<LegionFightingFortress*>(
            static_cast<engine::Node*>(running()->getChildren()->objectAtIndex(0)));
        ASSERT_NE(fortress, nullptr);
        EXPECT_EQ(fortress->getCityId(), 7);
        EXPECT_EQ(fortress->getAfterWin(), 1);
        EXPECT_TRUE(fortress->isSceneChangeComplete()) << "the cloud scene is gone";
        EXPECT_EQ(global()->getPopupLayer(), running()->getChildren()->objectAtIndex(1));
        // Asks whether a controller exists instead of fetching one, so the check does not itself
        // bring it into being.
        EXPECT_FALSE(Singleton<BattleControllerEx>::hasInstance()) << "no battle controller call";
        EXPECT_EQ(player()->getCurrScene(), kSceneLogin) << "no current-scene code";
        break;
    }
    case Lands::City: {
        CityScene* city = cityLayerOf(running());
        ASSERT_NE(city, nullptr);
        EXPECT_TRUE(city->isStarted());
        EXPECT_EQ(player()->getCurrScene(), kSceneCity) << "set by the city itself";
        EXPECT_FALSE(Singleton<BattleControllerEx>::hasInstance());
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, CloudSceneTypeTest, ::testing::ValuesIn(kTypeCases));

// --- the time line ---------------------------------------------------------------------------------

TEST_F(CloudSceneTest, TheOutgoingSceneIsFrozenAndPushesStayOffUntilTheSwitch) {
    TouchCounter* panel = TouchCounter::make();
    m_pOutgoing->addChild(panel);
    // The loading view is shown first so that its being hidden afterwards can be put down to the
    // call.
    Singleton<LoadingView>::instance()->showLoading();

    CloudScene::transToCloudScene(kBattleServiceScenePVE, nullptr, false);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    EXPECT_FALSE(global()->getAcceptPush());
    // The blocker may stand anywhere among the children of the outgoing scene, so all of them are
    // looked at.
    bool blocked = false;
    for (engine::Object* o : *m_pOutgoing->getChildren())
        blocked = blocked || dynamic_cast<ExcessiveLayer*>(o) != nullptr;
    EXPECT_TRUE(blocked);
    // Before the cross-fade starts (touch dispatch still on), the blocker takes the touch.
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, engine::Point(100, 100));
    engine::TouchDispatcher::sharedDispatcher()->injectTouchEnded(1, engine::Point(100, 100));
    EXPECT_EQ(panel->began, 0);

    // 15 frames end at 1.5 s, short of the switch, so pushes have to be off in each of them.
    for (int i = 0; i < 15; ++i) {
        stepFrames(1, 0.1f);
        EXPECT_FALSE(global()->getAcceptPush()) << "frame " << i;
    }
}

// Two frames pass before time counts, one to enter the scene and one to start its actions. Frame
// 22 therefore stands at 2.0 s and frame 23 at 2.1 s, and checking both pins the switch to a
// single frame.
TEST_F(CloudSceneTest, TheSwitchComesWhenTheCloudsFinishTwoPointOneSecondsAfterEntering) {
    CloudScene::transToCloudScene(kBattleServiceScenePVE, nullptr, false);
    stepFrames(1, 0.1f); // the cross-fade comes in and enters the cloud scene
    ASSERT_NE(cloud(), nullptr);
    EXPECT_TRUE(cloud()->isRunning());
    stepFrames(1, 0.1f); // the scene's actions start their clock
    stepFrames(20, 0.1f);
    EXPECT_FALSE(cloud()->hasSwitched()) << "2.0 s";
    stepFrames(1, 0.1f);
    EXPECT_TRUE(cloud()->hasSwitched()) << "2.1 s";
}

TEST_F(CloudSceneTest, LeavingAnnouncesTheSwitchOverAndDestructionTheChangeComplete) {
    engine::RefPtr<EventCounter> over = engine::RefPtr<EventCounter>::adopt(new EventCounter());
    engine::RefPtr<EventCounter> complete = engine::RefPtr<EventCounter>::adopt(new EventCounter());
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(over.get(), callfuncO_selector(EventCounter::onEvent), "CITY_SCENE_SWITCH_OVER",
                          nullptr);
    bus->addEventListener(complete.get(), callfuncO_selector(EventCounter::onEvent),
                          "LEGION_BATTLE_SCENE_CHANGE_COMPLETE", nullptr);
    CloudScene::transToCloudScene(kBattleServiceSceneHeroTower, nullptr, false);
    // The switch itself falls on frame 23, so at frame 30 it has been made but the clouds are
    // still on their way out. Neither event may come that early: one belongs to leaving, the other
    // to destruction.
    stepFrames(30, 0.1f);
    EXPECT_EQ(over->count, 0);
    EXPECT_EQ(complete->count, 0);
    ASSERT_TRUE(stepUntilSwitched());
    EXPECT_EQ(over->count, 1);
    EXPECT_EQ(complete->count, 1);
}

// --- clouds, animation, music ----------------------------------------------------------------------

struct CloudRowCase {
    BattleServiceSceneType type;
    std::size_t frames;
    // Where the six pieces with tags 2 to 7 must end, in the order of their tags.
    float x[6];
    float shift; // the first move right, as a share of the window width
};

class CloudSceneCloudTest : public CloudSceneTest, public ::testing::WithParamInterface<CloudRowCase> {};

TEST_P(CloudSceneCloudTest, CloudsMoveToTheirRowAndTheAnimationHasItsFrames) {
    const CloudRowCase& c = GetParam();
    const float start[6] = {-200, -150, 1200, -300, 1300, 1400};
    const float y[6] = {560, 420, 330, 220, 120, 40};
    CloudScene::transToCloudScene(c.type, nullptr, false);
    stepFrames(1, 0.1f);
    CloudScene* scene = cloud();
    ASSERT_NE(scene, nullptr);
    engine::Node* layout = scene->getLayoutNode();
    ASSERT_NE(layout, nullptr);
    for (int i = 0; i < 6; ++i) {
        engine::Node* piece = layout->getChildByTag(2 + i);
        ASSERT_NE(piece, nullptr);
        // For the city row the shift is 0.5 x 960 = 480, so the first cloud starts at -200 + 480 =
        // 280 and later ends at 640. With a shift of 0 the pieces start at the bare values of the
        // table.
        EXPECT_FLOAT_EQ(piece->getPositionX(), start[i] + c.shift * 960) << "cloud " << i;
    }
    EXPECT_EQ(scene->getAnimationSprite()->numberOfRunningActions(), 1u);
    EXPECT_EQ(scene->getAnimationSprite()->getPosition(), engine::Point(480, 320));
    EXPECT_FLOAT_EQ(scene->getAnimationSprite()->getScale(), 1.2f);

    stepFrames(1, 0.1f); // clocks start
    stepFrames(8, 0.1f); // 0.8 s: the wait is over, the moves begin
    // At 0.8 s the position is still the one seen on entering, which shows that the wait comes
    // before the move and is not part of it.
    EXPECT_FLOAT_EQ(layout->getChildByTag(2)->getPositionX(), start[0] + c.shift * 960);
    // 0.8 s and 1.3 s make 2.1 s, the time at which the clouds finish. The tolerance in x allows
    // for the sum of many small steps, while y takes no part in the move and is compared more
    // strictly.
    stepFrames(13, 0.1f); // 1.3 s more
    for (int i = 0; i < 6; ++i) {
        engine::Node* piece = layout->getChildByTag(2 + i);
        EXPECT_NEAR(piece->getPositionX(), c.x[i], 0.01) << "cloud " << i;
        EXPECT_FLOAT_EQ(piece->getPositionY(), y[i]) << "cloud " << i;
    }
}

// The fortress map is no battle, yet it has the cloud row of the fights and no shift. The city is
// the one with a row of its own here.
INSTANTIATE_TEST_SUITE_P(
    Rows, CloudSceneCloudTest,
    ::testing::Values(CloudRowCase{kBattleServiceSceneCity, 6, {640, 600, 500, 300, 340, 300}, 0.5f},
                      CloudRowCase{kBattleServiceScenePVE, 12, {300, 340, 780, 300, 980, 1024}, 0},
                      CloudRowCase{kBattleServiceSceneFortressMap, 12, {300, 340, 780, 300, 980, 1024}, 0}));

TEST_F(CloudSceneTest, TheAnimationShowsTwelveFightFramesOrSixCityFrames) {
    for (auto [type, frames, prefix] : {std::tuple{kBattleServiceScenePVE, 12, "T_081_"},
                                        std::tuple{kBattleServiceSceneCity, 6, "T_082_"}}) {
        CloudScene::transToCloudScene(type, nullptr, false);
        // One frame enters the scene and one starts the clocks, so the first picture of the
        // animation is on show when the loop below begins.
        stepFrames(2, 0.1f);
        ASSERT_NE(cloud(), nullptr);
        engine::Sprite* sprite = cloud()->getAnimationSprite();
        // Frame i shows from i x 0.1 s: after one loop the frames have all been shown and it starts over.
        std::set<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            // Looks before it steps, so the picture at time zero is seen too and as many rounds as
            // there are frames are enough.
            for (int f = 1; f <= frames; ++f) {
                char name[16];
                std::snprintf(name, sizeof name, "%s%02d.png", prefix, f);
                if (sprite->isFrameDisplayed(
                        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)))
                    shown.insert(name);
            }
            stepFrames(1, 0.1f);
        }
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(frames)) << prefix;
        // The first round has to reach its destination before the next begins, because the second
        // cloud scene starts from the scene the first one led to.
        ASSERT_TRUE(stepUntilSwitched());
    }
}

TEST_F(CloudSceneTest, TheBattleMusicIsPreloadedUnderItsRealNames) {
    CloudScene::transToCloudScene(kBattleServiceScenePVE, nullptr, false);
    std::vector<std::string> preloaded;
    // No frame has been stepped yet, so the requests must come from transToCloudScene itself.
    // Other audio requests are filtered out, and the two that remain are compared in the order
    // they were made.
    for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests())
        if (r.op == engine::AudioEngine::Op::PreloadMusic) preloaded.push_back(r.path);
    ASSERT_EQ(preloaded.size(), 2u);
    // The comparison is case-sensitive: the ending is .Ogg with a capital O, and a path in lower
    // case would not match.
    EXPECT_NE(preloaded[0].find("1024_768/music/M_003.Ogg"), std::string::npos) << preloaded[0];
    EXPECT_NE(preloaded[1].find("1024_768/music/M_004.Ogg"), std::string::npos) << preloaded[1];
}

// --- the preload -----------------------------------------------------------------------------------

TEST_F(CloudSceneTest, WithoutAPreloadNoResourceIsQueued) {
    // The reply holds three armies that a preload could queue, so an empty queue is due to the
    // false flag and not to a lack of data.
    CloudScene::transToCloudScene(kBattleServiceScenePVE, setupWithArmies(3), false);
    ASSERT_TRUE(stepUntilSwitched());
    EXPECT_TRUE(battleController()->getBattleResManage()->getResQueue().empty());
    EXPECT_EQ(battleController()->getBattleResManage()->getLoadIndex(), 0);
}

TEST_F(CloudSceneTest, AShortPreloadEndsBeforeTheCloudsAndTheSwitchComesAtTwoPointOne) {
    CloudScene::transToCloudScene(kBattleServiceScenePVE, setupWithArmies(1), true);
    const float dt = 1.0f / 30;
    // 23 fixed sheets and 2 per army, one every 1/30 s after the cross-fade: done well inside 2.1 s.
    int frames = framesUntilGoto(dt, 200);
    EXPECT_EQ(frames, 1 + 1 + 63) << "enter, clocks start, 2.1 s of frames";
    EXPECT_FALSE(cloud() && cloud()->isPreloadPending());
}

TEST_F(CloudSceneTest, ALongPreloadDelaysTheSwitchToTheFrameAfterItEnds) {
    // 60 armies make 23 + 120 = 143 sheets, nearly 4.8 s at one a frame and more than twice the
    // time of the clouds.
    CloudScene::transToCloudScene(kBattleServiceScenePVE, setupWithArmies(60), true);
    const float dt = 1.0f / 30;
    BattleResManage* resources = battleController()->getBattleResManage();
    int frame = 0;
    int loadedAt = -1;
    // The bound keeps a switch that does not come from looping for ever; the expectation after the
    // loop then fails.
    while (frame < 1000) {
        ++frame;
        stepFrames(1, dt);
        CloudScene* c = cloud();
        ASSERT_NE(c, nullptr);
        // Noted before the switch is looked at, so a switch in the same frame would give equal
        // numbers. The first ten frames are left out, as a flag that reads false before the
        // preload is under way would otherwise be taken for its end.
        if (loadedAt < 0 && !c->isPreloadPending() && frame > 10) loadedAt = frame;
        if (c->hasSwitched()) break;
    }
    // 65 is the frame at which the clouds alone would have switched, as the short preload shows.
    ASSERT_GT(loadedAt, 65) << "the preload outlasts the clouds";
    EXPECT_EQ(frame, loadedAt + 1) << "the switch is seen on the next frame";
    EXPECT_TRUE(resources->getResQueue().empty());
    EXPECT_EQ(resources->getLoadIndex(), 23 + 2 * 60) << "every sheet was loaded";
}

TEST_F(CloudSceneTest, APreloadThatRunsPastItsLimitIsGivenUp) {
    CloudScene::transToCloudScene(kBattleServiceScenePVE, setupWithArmies(60), true);
    // Ordinary steps first, so that the scene has entered before the clock is made to jump.
    stepFrames(3, 0.1f); // the cross-fade runs
    ASSERT_NE(cloud(), nullptr);
    // Frames far longer than the limit: the first poll already finds the time used up.
    for (int i = 0; i < 30 && cloud() && cloud()->isPreloadPending(); ++i)
        stepFrames(1, CloudScene::kPreloadLimit + 1);
    BattleResManage* resources = battleController()->getBattleResManage();
    // The queue holds 143 sheets for 60 armies, so an index below 10 shows that loading was broken
    // off and not finished quickly.
    EXPECT_LT(resources->getLoadIndex(), 10) << "given up long before the queue's end";
    // Giving up still has to lead to the destination; the remaining sheets must not hold the
    // player in the clouds.
    EXPECT_TRUE(stepUntilSwitched());
}

// --- without the features' scenes ------------------------------------------------------------------

// The scene port's default (no feature answers): a battle type logs its missing scene, the city type
// has none to go to; either way the cloud scene stays and the game hears pushes again. The fortress map
// comes without its map, its pop-up layer still in place.
class CloudSceneWithoutScenesTest : public CloudSceneTest,
                                    public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        CloudSceneTest::SetUp();
        // Comes after the base set-up, so that nothing done there can put the scenes back.
        installScenePort(nullptr);
    }
    void TearDown() override {
        // The port is shared by the whole program. Without this, tests that run later would find
        // no scenes to go to.
        installGameHooks();
        CloudSceneTest::TearDown();
    }
};

TEST_P(CloudSceneWithoutScenesTest, TheSwitchEndsWithPushesOnAndNoFeatureTouched) {
    // Types 1 and 9 are battles and log one assertion each for the scene they lack. The city and
    // the fortress map, 16 and 15, log none.
    const auto [type, assertions] = GetParam();
    expectAssertions(assertions);
    // Asks for a preload although there is no battle to load for. If that request stayed pending,
    // the switch would have to wait for the preload's limit.
    CloudScene::transToCloudScene(static_cast<BattleServiceSceneType>(type), fortressReply("7", "1"), true);
    // A fixed 6 s instead of stepUntilSwitched, which would report failure for the types that
    // rightly stay in the clouds.
    for (int i = 0; i < 60; ++i)
        stepFrames(1, 0.1f);
    EXPECT_TRUE(global()->getAcceptPush()) << "pushes are on again";
    EXPECT_FALSE(Singleton<BattleControllerEx>::hasInstance()) << "no battle controller, no preload";
    if (type == kBattleServiceSceneFortressMap) {
        ASSERT_EQ(cloud(), nullptr);
        ASSERT_NE(running(), nullptr);
        // An assertion and not an expectation, because the line after it reads the child at index
        // 0.
        ASSERT_EQ(running()->getChildrenCount(), 1u) << "no map, only the pop-up layer";
        EXPECT_EQ(global()->getPopupLayer(), running()->getChildren()->objectAtIndex(0));
        return;
    }
    ASSERT_NE(cloud(), nullptr) << "nowhere to go: the clouds stay";
    EXPECT_TRUE(cloud()->hasSwitched());
    EXPECT_FALSE(cloud()->isPreloadPending()) << "a preload without the battle counts as ended";
}

// The last argument names each case after its type, such as Type9. The framework needs these names
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Types, CloudSceneWithoutScenesTest,
                         ::testing::Values(std::pair{1, 1}, std::pair{9, 1}, std::pair{16, 0},
                                           std::pair{15, 0}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.first); });

} // namespace

namespace {

class ExcessiveLayerTest : public CoreTest {};

TEST_F(ExcessiveLayerTest, SwallowsEveryTouchAheadOfPanelsButBehindWhatComesBeforeIt) {
    engine::Scene* scene = runEmptyScene();
    engine::Layer* popup = engine::Layer::create();
    scene->addChild(popup);
    popup->addChild(engine::Node::create());
    global()->setPopupLayer(popup); // two panels' worth: P = -300
    // Lower numbers are asked first. The two counters stand at -65836 and -65834, which leaves
    // -65835, that is P - 65535, as the single place between them. The test thus pins the
    // blocker's priority to one value.
    TouchCounter* before = TouchCounter::make(-300 - 65535 - 1);
    TouchCounter* after = TouchCounter::make(-300 - 65535 + 1);
    scene->addChild(before);
    scene->addChild(after);
    // Created after setPopupLayer, since its priority depends on the pop-up layer. It is also
    // added last, so the order of adding cannot be what puts it ahead of the second counter.
    scene->addChild(ExcessiveLayer::create());
    before->setTouchEnabled(false); // claims nothing, so the touch goes on to the blocker
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, engine::Point(5, 5));
    engine::TouchDispatcher::sharedDispatcher()->injectTouchEnded(1, engine::Point(5, 5));
    EXPECT_EQ(after->began, 0) << "the blocker swallowed it";
    before->setTouchEnabled(true);
    // A new touch with its own number, now that the first counter takes part again. It gets this
    // touch although the blocker is still in place, which shows that the blocker is not ahead of
    // everything.
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(2, engine::Point(5, 5));
    EXPECT_EQ(before->began, 1);
}

} // namespace
