// The base battle scene and the campaign scene: the layer stack and what Global holds of it, the start
// step, the prompts of retreat and skip, the end step, the judge, and the campaign's result notes.
#include "battle/BattleTest.h"
#include "battle/hud/BattleCustomTip.h"
#include "battle/hud/BattleResultView.h"
#include "battle/hud/BattleTip.h"
#include "battle/hud/BattleUIBottomFight.h"
#include "battle/hud/InkButton.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattlePVEScene.h"
#include "battle/scenes/BattleServiceController.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/storyModel.h"
#include "battle/view/ArmyView.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/BattleLayerEx.h"
#include "battle/view/BattleMapLayerEx.h"
#include "battle/view/BattleResManage.h"
#include "battle/view/DefenseView.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/Global.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/TouchTap.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

// Frames of 0.1 s past the 4.8 s start animation.
constexpr int kStartFrames = 50;

// The cast gives null for text whose top level is not an object. No ownership is taken here:
// callers that need the reply for longer put it in a RefPtr.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
}

class BattleScenesTest : public BattleTest {
protected:
    // A campaign scene on the sample set-up with extra set-up keys, running and initialised.
    BattlePVEScene* open(const std::string& extra = "", const std::string& file = "setup_small.json") {
        return openReply(json(data(file)), extra);
    }
    // Opens a scene in the order the tests rely on: merge the extra keys, make the scene the
    // Director's, let the controller set the battle up on it, then step once. The returned pointer
    // is not an owner, so a test that looks at the scene after replacing it must hold it in a
    // RefPtr.
    BattlePVEScene* openReply(engine::Dictionary* given, const std::string& extra = "",
                              bool playMusic = false) {
        engine::RefPtr<engine::Dictionary> reply(given);
        // Extra keys need a reply whose body is an object, since they are written straight into
        // it.
        auto* body = dynamic_cast<engine::Dictionary*>(reply->objectForKey("body"));
        // The extra text is bare members such as "CanSkip":1; the braces are added here. A key
        // that the file already has takes the new value, which is how a test swaps map 3 for map
        // 99.
        if (!extra.empty())
            if (engine::Dictionary* more = json("{" + extra + "}"))
                for (engine::DictElement* e : *more)
                    body->setObject(e->getObject(), e->getStrKey());
        BattlePVEScene* scene = BattlePVEScene::create();
        engine::Director* director = engine::Director::sharedDirector();
        // The first scene of a Director is started with runWithScene, and later ones replace it.
        // Tests that call open twice take the second way from then on.
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        controller()->init(scene, reply.get(), playMusic);
        controller()->setBattleType(kBattleServiceScenePVE);
        // A step of no time lets the Director take up the scene without moving its timers, so the
        // tests count their frames from 0 s.
        director->step(0);
        return scene;
    }
    // Looks among the HUD layer's children, while getOpenPrompt answers from what the scene
    // remembers. Tests check both, since a prompt could leave one and stay in the other. Null
    // means that no prompt is on the layer.
    BattleTip* promptOf(BattlePVEScene* scene) {
        for (engine::Object* o : *scene->getHudLayer()->getChildren())
            if (auto* tip = dynamic_cast<BattleTip*>(o)) return tip;
        return nullptr;
    }
};

TEST_F(BattleScenesTest, TheSceneHandsGlobalItsLayersAndTakesThemBackWhenItGoes) {
    // Held here so that the test decides when the scene dies.
    engine::RefPtr<BattlePVEScene> scene(open());
    Global* global = ::global();
    EXPECT_EQ(global->getTopLayer(), scene->getTopLayer());
    ASSERT_NE(global->getPopupLayer(), nullptr);
    ASSERT_NE(global->getBattleExtraLayer(), nullptr);
    EXPECT_EQ(global->getPopupLayer()->getParent(), scene.get());
    EXPECT_EQ(global->getBattleExtraLayer()->getParent(), scene.get());
    EXPECT_EQ(scene->getHudLayer()->getZOrder(), 4);
    EXPECT_EQ(scene->getTopLayer()->getZOrder(), 6);
    EXPECT_NE(scene->getChildByTag(BattleBaseSceneEx::kEffectLayerTag), nullptr);
    EXPECT_EQ(scene->getPreviewLayer()->getParent(), scene->getMapLayer());
    EXPECT_EQ(scene->getBattleLayer()->getParent(), scene->getMapLayer());
    EXPECT_GT(scene->getBattleLayer()->getChildrenCount(), 0u) << "the armies stand from the set-up on";

    // The scene goes only when its last hold does: the Director lets go through the replacement
    // and the two steps, the test through its own pointer, and the autorelease pool when it is
    // drained. Global's pointers must be null after that, or they would point to deleted layers.
    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    stepFrames(2, 0.1f);
    scene = nullptr;
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(global->getTopLayer(), nullptr);
    EXPECT_EQ(global->getPopupLayer(), nullptr);
    EXPECT_EQ(global->getBattleExtraLayer(), nullptr) << "the banner layer goes too";
}

// The track follows the battle's first draw, seeded by the clock's milliseconds at init: lrand48 after
// srand48 of 1400000000000, ...001 and ...002 gives r = 99, 86 and 73.
TEST_F(BattleScenesTest, ABattleWithMusicPlaysTheTrackOfItsDrawLooping) {
    // The last case repeats the first clock without asking for music, so the missing request comes
    // from the flag and not from the draw.
    const struct {
        int64_t millis;
        const char* track; // nullptr: no music asked for
    } cases[] = {{1400000000000, "M_003.Ogg"},
                 {1400000000001, "M_005.Ogg"},
                 {1400000000002, "M_004.Ogg"},
                 {1400000000000, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.millis);
        // Split into seconds and microseconds: 1400000000001 ms becomes 1400000000 s and 1000 us.
        // It must be set before the scene is opened, because the init there takes the seed.
        virtualClock().setWall(c.millis / 1000, (c.millis % 1000) * 1000);
        // Drops the requests of the case before, so the count of one below belongs to this battle.
        engine::AudioEngine::sharedEngine()->clearRequests();
        openReply(json(data("setup_small.json")), "", c.track != nullptr);
        std::vector<engine::AudioEngine::Request> music;
        for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests())
            if (r.op == engine::AudioEngine::Op::PlayMusic) music.push_back(r);
        if (!c.track) {
            EXPECT_TRUE(music.empty());
            continue;
        }
        ASSERT_EQ(music.size(), 1u);
        EXPECT_NE(music[0].path.find(c.track), std::string::npos) << music[0].path;
        EXPECT_TRUE(music[0].loop);
    }
}

TEST_F(BattleScenesTest, AButtonTheBattleDoesNotAllowToastsOnTheBattlesPlate) {
    // All three permissions are off, so each tag below must answer with its toast.
    open("\"CanSkip\":0,\"CanSpeed\":0,\"CanAuto\":0");
    stepFrames(kStartFrames, 0.1f);
    ASSERT_TRUE(controller()->isFighting());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const struct {
        int tag;
        const char* key;
    } cases[] = {{0, "func_btn_skip_tips"}, {2, "func_btn_speed_tips"}, {4, "func_btn_auto_tips"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        controller()->handleTag(c.tag);
        BattleCustomTip* tip = nullptr;
        // The toast hangs on the running scene itself, not on the HUD layer where the prompts are.
        for (engine::Object* o : *engine::Director::sharedDirector()->getRunningScene()->getChildren())
            if (auto* t = dynamic_cast<BattleCustomTip*>(o)) tip = t;
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getText(), texts()->getLanguageByKey(c.key, nullptr, nullptr));
        auto* plate = dynamic_cast<engine::Sprite*>(tip->getChildren()->objectAtIndex(0));
        ASSERT_NE(plate, nullptr);
        EXPECT_TRUE(plate->isFrameDisplayed(frames->spriteFrameByName("battle_shadowTipBg.png")));
        EXPECT_EQ(tip->getPosition(), global()->getScreenCenter());
        EXPECT_FLOAT_EQ(tip->getFadeTime(), 0.2f);
        // Taken off so that the next case cannot find this toast in place of its own.
        tip->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleScenesTest, TheClockRunsOnlyAfterTheStartAnimation) {
    BattlePVEScene* scene = open();
    EXPECT_FALSE(controller()->isFighting());
    engine::Layer* screen = scene->getScreenEffectLayer();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getParent(), scene);
    EXPECT_EQ(screen->getChildrenCount(), 2u) << "the banner and its count-down ticks";
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The frame must be there first, or the null check after the start would pass for a sheet that
    // was never loaded.
    EXPECT_NE(frames->spriteFrameByName("startEffect_10.png"), nullptr);
    // 47 frames make 4.7 s and two more make 4.9 s. The checks stand on both sides of the 4.8 s
    // and not on it, where the rounding of summed floats could decide.
    stepFrames(47, 0.1f);
    EXPECT_FALSE(controller()->isFighting()) << "4.7 s: 48 frames of 0.1 s are not over";
    stepFrames(2, 0.1f);
    EXPECT_TRUE(controller()->isFighting()) << "4.9 s";
    // At 4.9 s about 0.1 s of the 180 may already have run off, hence the tolerance of 0.2.
    EXPECT_NEAR(controller()->getRemainingTime(), 180, 0.2);
    EXPECT_EQ(frames->spriteFrameByName("startEffect_10.png"), nullptr) << "the start sheet's frames go";
    stepFrames(2, 0.1f);
    EXPECT_EQ(screen->getChildrenCount(), 0u) << "the animation removed itself";
}

TEST_F(BattleScenesTest, ARetreatAskedAndConfirmedEndsTheBattleAsALossWithCodeSix) {
    BattlePVEScene* scene = open();
    stepFrames(kStartFrames, 0.1f);
    ASSERT_TRUE(controller()->isFighting());
    controller()->handleTag(1);
    BattleTip* tip = promptOf(scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(scene->getOpenPrompt(), tip);
    EXPECT_TRUE(controller()->isFighting()) << "only asked";
    // The handler is called directly, with no touch. The prompt leaves its layer in this call, so
    // tip is not used again and promptOf searches anew.
    tip->sureHandler();
    EXPECT_EQ(promptOf(scene), nullptr);
    EXPECT_EQ(scene->getOpenPrompt(), nullptr);
    EXPECT_FALSE(controller()->isFighting());
    EXPECT_EQ(controller()->getResultType(), 6);
    EXPECT_FALSE(controller()->isWin());
}

TEST_F(BattleScenesTest, ACancelledRetreatLeavesTheFightRunningWithoutAPrompt) {
    BattlePVEScene* scene = open();
    stepFrames(kStartFrames, 0.1f);
    controller()->handleTag(1);
    ASSERT_NE(promptOf(scene), nullptr);
    promptOf(scene)->cancelHandler();
    EXPECT_EQ(promptOf(scene), nullptr);
    // A pointer left here would name a prompt that is no longer on the layer.
    EXPECT_EQ(scene->getOpenPrompt(), nullptr);
    // Half a second more shows that the fight goes on, not just that it had not stopped yet.
    stepFrames(5, 0.1f);
    EXPECT_TRUE(controller()->isFighting());
}

TEST_F(BattleScenesTest, APromptStillOpenWhenTheFightEndsGoesWithTheEndStep) {
    BattlePVEScene* scene = open("\"CanSkip\":1");
    stepFrames(kStartFrames, 0.1f);
    controller()->handleTag(0);
    ASSERT_NE(promptOf(scene), nullptr);
    // The fight ends at once, but the scene's end step follows about a second later. Nine frames
    // (0.9 s) are too early for it and eleven (1.1 s) are past it, so the prompt must outlive the
    // first check and be gone at the second.
    controller()->endFight(3);
    stepFrames(9, 0.1f);
    EXPECT_NE(promptOf(scene), nullptr) << "0.9 s";
    EXPECT_FALSE(scene->hasEnded());
    stepFrames(2, 0.1f);
    EXPECT_TRUE(scene->hasEnded());
    EXPECT_EQ(promptOf(scene), nullptr);
    EXPECT_EQ(scene->getOpenPrompt(), nullptr);
}

TEST_F(BattleScenesTest, AConfirmedSkipSettlesTheFight) {
    BattlePVEScene* scene = open("\"CanSkip\":1");
    stepFrames(kStartFrames, 0.1f);
    controller()->handleTag(0);
    ASSERT_NE(promptOf(scene), nullptr);
    promptOf(scene)->sureHandler();
    EXPECT_FALSE(controller()->isFighting());
    // Which side wins is left open; the skip only has to set a code other than 0.
    EXPECT_NE(controller()->getResultType(), 0);
}

TEST_F(BattleScenesTest, ABattleWithoutArmiesIsLostOnItsFirstFrame) {
    // The body names a map and a type but no armies.
    BattlePVEScene* scene = openReply(json(R"({"flag":1,"body":{"mapId":3,"btype":1}})"));
    // The judge is asked directly, before any timed frame. The run below must then reach the same
    // code by itself: 50 frames make 5 s, just past the start animation.
    EXPECT_EQ(scene->fightJudgeOver(), 2);
    stepFrames(kStartFrames, 0.1f);
    EXPECT_EQ(controller()->getResultType(), 2);
}

TEST_F(BattleScenesTest, StartingAtOnceStartsTheClockOnTheNextTick) {
    BattlePVEScene* scene = open();
    // Drops what the scene had scheduled, so the fight seen below can only come from
    // startImmediately.
    scene->unscheduleAllSelectors();
    scene->startImmediately(60);
    EXPECT_FALSE(controller()->isFighting()) << "not within the call";
    // Two frames of 0.02 s use at most 0.04 s of the 60, well within the tolerance of 0.1.
    stepFrames(2, 0.02f);
    EXPECT_TRUE(controller()->isFighting());
    EXPECT_NEAR(controller()->getRemainingTime(), 60, 0.1);
}

// --- map, camera, effects, views and releases -------------------------------------------------------

// The centre of the window (960 x 640) over the map's middle at the map layer's scale.
engine::Point centred(const BattleMapLayerEx* map) {
    const float s = map->getScale();
    // For the 1536 x 1152 map at 0.625 this is (480 - 768 * 0.625, 320 - 576 * 0.625) = (0, -40);
    // at scale 1 it is (-288, -256). The zoom test expects both points.
    return engine::Point(480 - map->getMapSize().width / 2 * s, 320 - map->getMapSize().height / 2 * s);
}

TEST_F(BattleScenesTest, TheMapTakesTheSetUpsMapAndZoomsFromItsBestScaleWhileTheCameraStaysCentred) {
    BattlePVEScene* scene = open();
    BattleMapLayerEx* map = scene->getMapLayer();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getParent(), scene);
    EXPECT_EQ(map->getZOrder(), 0);
    ASSERT_NE(map->getMapSprite(), nullptr);
    EXPECT_EQ(map->getMapSize(), engine::Size(1536, 1152)) << "map 3 of the set-up";
    // The height alone would need only 640 / 1152, about 0.556, but at that scale the map is about
    // 853 wide and leaves part of the 960 uncovered. 0.625 covers both directions.
    ASSERT_FLOAT_EQ(map->getBestScale(), 0.625f) << "960 / 1536";
    EXPECT_FLOAT_EQ(map->getScale(), 0.625f) << "the start stands at the best scale";
    EXPECT_EQ(map->getPosition(), engine::Point(0, -40)) << "1536 x 0.625 fills the 960 width; 720 high";
    float last = map->getScale();
    // Gathered over the loop, so a camera that drifts gives one failure and not one for each
    // frame.
    bool centredEachFrame = true;
    // 33 frames make 3.3 s, a little more than the 3 s of the zoom, so the last ones also show
    // that the scale rests at its end value.
    for (int i = 0; i < 33; ++i) {
        stepFrames(1, 0.1f);
        EXPECT_GE(map->getScale(), last) << "frame " << i;
        last = map->getScale();
        const engine::Point want = centred(map);
        // A thousandth of a point leaves room for float rounding between the scene's sum and the
        // one here.
        if (std::fabs(map->getPositionX() - want.x) > 1e-3f ||
            std::fabs(map->getPositionY() - want.y) > 1e-3f)
            centredEachFrame = false;
        // Index 15 is the 16th frame, at 1.6 s. An even zoom would stand at 0.625 + 0.375 * 1.6 /
        // 3 = 0.825, inside the band; the band is wide enough not to demand an exact curve.
        if (i == 15) {
            EXPECT_GT(map->getScale(), 0.75f) << "about half-way at 1.6 s";
            EXPECT_LT(map->getScale(), 0.88f);
        }
    }
    EXPECT_TRUE(centredEachFrame);
    EXPECT_FLOAT_EQ(map->getScale(), 1.0f) << "scale 1 after 3 s";
    EXPECT_EQ(map->getPosition(), engine::Point(-288, -256));
    EXPECT_GT(scene->getCameraTimer(), BattleBaseSceneEx::kZoomSeconds);
    // The camera step has stopped: a pan stays.
    map->setPosition(engine::Point(-10, -20));
    stepFrames(3, 0.1f);
    EXPECT_EQ(map->getPosition(), engine::Point(-10, -20));
}

TEST_F(BattleScenesTest, AMapThatFitsTheWindowMakesNoCameraMove) {
    BattlePVEScene* scene = open("\"mapId\":99"); // no picture: a map of the window
    BattleMapLayerEx* map = scene->getMapLayer();
    EXPECT_EQ(map->getMapSize(), engine::Size(960, 640));
    // 960 / 960 and 640 / 640 are both 1, so the best scale is already the scale at which the zoom
    // ends.
    EXPECT_FLOAT_EQ(map->getBestScale(), 1.0f);
    EXPECT_FLOAT_EQ(map->getScale(), 1.0f);
    EXPECT_EQ(map->getPosition(), engine::Point(0, 0));
    stepFrames(kStartFrames, 0.1f);
    EXPECT_TRUE(controller()->isFighting());
    EXPECT_FLOAT_EQ(map->getScale(), 1.0f);
    // The scale alone could not tell a camera step that ran from 1 to 1 from one that never ran;
    // the timer still at 0 can.
    EXPECT_FLOAT_EQ(scene->getCameraTimer(), 0) << "no camera step ran";
}

TEST_F(BattleScenesTest, TheSceneOwnsTheDisplayEffectManagerAndHandsItTheMapAndScreenLayers) {
    engine::RefPtr<BattlePVEScene> scene(open());
    DisplayEffectManage* effects = scene->getDisplayEffects();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(DisplayEffectManage::getShare(), effects);
    ASSERT_NE(effects->getMapEffectLayer(), nullptr);
    EXPECT_EQ(effects->getMapEffectLayer()->getParent(), scene->getMapLayer());
    EXPECT_EQ(effects->getMapEffectLayer()->getZOrder(), 1000);
    // Both managers work on one layer, so what either puts there counts among the same children.
    EXPECT_EQ(AttackEffectManage::getShare()->getEffectLayer(), effects->getMapEffectLayer());
    ASSERT_NE(AttackEffectManage::getShare()->getResPonseLayer(), nullptr);
    EXPECT_EQ(AttackEffectManage::getShare()->getResPonseLayer()->getParent(), scene->getMapLayer());
    // One below the effect layer's 1000 under the same parent, so the effects are drawn over this
    // layer.
    EXPECT_EQ(AttackEffectManage::getShare()->getResPonseLayer()->getZOrder(), 999);
    EXPECT_EQ(effects->getScreenEffectLayer(), scene->getScreenEffectLayer());

    // A newer battle's manager is the shared one; the old scene going leaves it.
    engine::RefPtr<BattlePVEScene> next(open());
    // The first scene is still alive here through its RefPtr, so two managers exist at once. When
    // the older one goes it may clear the shared pointer only if that still names itself;
    // otherwise the running battle would lose its manager.
    EXPECT_EQ(DisplayEffectManage::getShare(), next->getDisplayEffects());
    stepFrames(2, 0.1f);
    scene = nullptr;
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(DisplayEffectManage::getShare(), next->getDisplayEffects());
    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    stepFrames(2, 0.1f);
    next = nullptr;
    engine::AutoreleasePool::current().drain();
    // The shared pointer must be cleared along with the manager, or the next reader would use a
    // deleted object.
    EXPECT_EQ(DisplayEffectManage::getShare(), nullptr) << "deleted with its scene";
}

TEST_F(BattleScenesTest, ArmiesAndTowersStandOnTheBattleLayerThroughItsInserts) {
    BattlePVEScene* scene = open();
    BattleLayerEx* layer = scene->getBattleLayer();
    ASSERT_FALSE(controller()->armyList().empty());
    for (ArmyController* army : controller()->armyList()) {
        ArmyView* view = army->getArmyView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), layer);
        EXPECT_FLOAT_EQ(view->getScale(), BattleLayerEx::kArmyScale);
        // Only the step of no time has run, so no army has moved from its starting point.
        EXPECT_EQ(view->getPosition(), army->getArmyModel()->getInitWorldPoint());
    }
    ASSERT_EQ(controller()->getDictDefense()->count(), 1u) << "the set-up's one tower";
    unsigned int towers = 0;
    for (engine::Object* o : *layer->getChildren())
        if (auto* view = dynamic_cast<DefenseView*>(o)) {
            ++towers;
            EXPECT_EQ(view->getPosition(), engine::Point(1407, 1272));
        }
    EXPECT_EQ(towers, 1u);
    // Armies and the one tower account for all the children, so nothing else may be put on this
    // layer during set-up.
    EXPECT_EQ(layer->getChildrenCount(), controller()->armyList().size() + 1);

    // The preview: the same views, no controllers made, the battle layer hidden.
    const std::size_t armies = controller()->armyList().size();
    scene->refreshPreviewLayer();
    EXPECT_TRUE(scene->getPreviewLayer()->isVisible());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(scene->getPreviewLayer()->getChildrenCount(), armies + 1);
    EXPECT_EQ(controller()->armyList().size(), armies);
}

TEST_F(BattleScenesTest, TheBattlesSheetsAndKeptFramesGoWithItsSceneButNotWithAnOlderOne) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const char* soldier = "B_011_A_1/B_011_A_1_1.png"; // the first army's soldiers
    // Fetched from the controller before a scene is opened and used across both scenes and past
    // their end, so it must not belong to either.
    BattleResManage* resources = controller()->getBattleResManage();
    open();
    ASSERT_NE(resources->getKeepArray(), nullptr);
    open(); // the older scene goes while the newer one holds the battle
    // Gives the Director time to let the older scene go, so the check below comes after that
    // scene's clean-up.
    stepFrames(2, 0.1f);
    EXPECT_NE(resources->getKeepArray(), nullptr) << "the newer battle keeps its frames";
    // Loaded by hand so that there surely is a sheet to remove; the lookup after the scene has
    // gone would otherwise prove nothing.
    frames->addSpriteFramesWithFile("1024_768/battle/army/soldier/B_011_ALL.plist");
    ASSERT_NE(frames->spriteFrameByName(soldier), nullptr);
    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    stepFrames(2, 0.1f);
    EXPECT_EQ(resources->getKeepArray(), nullptr) << "the kept frames go";
    EXPECT_EQ(frames->spriteFrameByName(soldier), nullptr) << "the soldiers' sheet goes";
}

TEST_F(BattleScenesTest, AFingerOnAHudButtonReachesItBeforeTheMapTakesTheTouch) {
    controller()->setShowBtnSkip(true);
    BattlePVEScene* scene = open("\"CanSkip\":1,\"QuickEndBattle\":1");
    stepFrames(kStartFrames, 0.1f);
    ASSERT_TRUE(controller()->isFighting());
    InkButton* skip = nullptr;
    // The skip button is known by its tag 0, the same number that handleTag takes for a skip.
    // Children that are not ink buttons fail the cast and are passed over.
    for (engine::Object* o : *scene->getFightUI()->getBottomUI()->getFuncNode()->getChildren())
        if (auto* ink = dynamic_cast<InkButton*>(o); ink && ink->getTag() == 0) skip = ink;
    ASSERT_NE(skip, nullptr) << "the skip button of a set-up that allows it";
    // A baseline taken after the start, because the layer may already hold other effects; only the
    // difference made by a tap matters.
    const unsigned int ripples = scene->getDisplayEffects()->getMapEffectLayer()->getChildrenCount();
    testsupport::tap(1, testsupport::centreOf(skip->getTouchArea()));
    EXPECT_NE(scene->getOpenPrompt(), nullptr) << "the skip prompt: the HUD had the touch";
    EXPECT_EQ(scene->getDisplayEffects()->getMapEffectLayer()->getChildrenCount(), ripples)
        << "the map under the button saw nothing";
    // The prompt has to go first, so that the second tap meets the map and not the prompt.
    scene->getOpenPrompt()->cancelHandler();
    // Away from the HUD the map takes the touch and shows its ripple.
    testsupport::tap(2, engine::Point(480, 330));
    EXPECT_EQ(scene->getDisplayEffects()->getMapEffectLayer()->getChildrenCount(), ripples + 1);
}

TEST_F(BattleScenesTest, TheSetUpsKeysAndQuickEndOnlyForOne) {
    // The values are pasted into the JSON as they stand, so the quoted ones arrive as strings.
    // Both 1 and "1" count, but 2 does not: the key is compared with one and not read as true or
    // false.
    const struct {
        const char* value;
        bool quick;
    } cases[] = {{"1", true}, {"\"1\"", true}, {"2", false}, {"0", false}, {"\"yes\"", false}};
    for (const auto& c : cases) {
        BattlePVEScene* scene = open(
            std::string("\"warId\":203,\"dialog\":0,\"ShowNpcId\":7,\"CanProceed\":1,\"QuickEndBattle\":") +
            c.value);
        EXPECT_EQ(scene->getQuickEnd(), c.quick) << c.value;
        EXPECT_EQ(scene->getWarId(), 203);
        EXPECT_EQ(scene->getShowNpcId(), 7);
        EXPECT_EQ(scene->getCanProceed(), 1);
    }
}

// Adds a small campaign to the scene fixture: chapter 2 with 201 already starred, 202 open without
// stars and 203 still closed. War 202 is the frontier, so a win there has to open 203.
class CampaignResultTest : public BattleScenesTest {
protected:
    void SetUp() override {
        BattleScenesTest::SetUp();
        BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
        // A fatal failure during SetUp keeps the test body from running, so no test works on a
        // campaign that did not load.
        ASSERT_TRUE(service->loadAllChaptersInfo(
            json(R"({"warInfo":{"2":[{"warId":201,"star":1,"fight":1},{"warId":202,"star":0,"fight":1},)"
                 R"({"warId":203,"star":0,"fight":0}]}})")));
        service->setCurStory(2);
        service->setCurWarID(202);
    }
    static BattleServiceController* service() {
        return Singleton<BattleGlobal>::instance()->getBattleServiceController();
    }
    // Builds the reply with both numbers written as strings: result(2, 1) gives body "0" the
    // members Star "2" and Result "1".
    static engine::Dictionary* result(int star, int won) {
        return json("{\"flag\":1,\"body\":{\"0\":{\"Star\":\"" + std::to_string(star) + "\",\"Result\":\"" +
                    std::to_string(won) + "\"}}}");
    }
};

TEST_F(CampaignResultTest, AWonCampaignBattleRaisesItsStarsMovesTheFrontierAndNotesTheScenesValues) {
    engine::RefPtr<engine::Dictionary> reply(result(2, 1));
    // noteResult needs no scene. It answers the reply's own "0" entry, now also carrying
    // CanProceed and warId, and changes the campaign on the way: the stars of 202 go from 0 to 2,
    // the frontier moves to 203, and 203 turns from closed to open.
    engine::Dictionary* zero = BattlePVEScene::noteResult(reply.get(), 1, 202, true);
    ASSERT_NE(zero, nullptr);
    EXPECT_STREQ(zero->valueForKey("CanProceed")->getCString(), "1");
    EXPECT_STREQ(zero->valueForKey("warId")->getCString(), "202");
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 2);
    EXPECT_EQ(service()->getCurMaxWarID(), 203);
    EXPECT_EQ(service()->getWarSimpleModel(2, 203)->getFight(), 1);
}

TEST_F(CampaignResultTest, AReplayWithFewerStarsKeepsTheRecordAndALossKeepsTheFrontier) {
    // With 3 stars on record, the reply's 1 star and lost result test both rules at once: the
    // better record stays at 3 and the frontier stays at 202.
    service()->getWarSimpleModel(2, 202)->setBattleGraded(3);
    engine::RefPtr<engine::Dictionary> reply(result(1, 0));
    BattlePVEScene::noteResult(reply.get(), 0, 202, true);
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 3);
    EXPECT_EQ(service()->getCurMaxWarID(), 202);
}

TEST_F(CampaignResultTest, ATeamInstanceNeverTouchesTheCampaign) {
    engine::RefPtr<engine::Dictionary> reply(result(3, 1));
    // The last argument alone keeps the campaign out of it. The reply is a win with 3 stars, and
    // the same call with true would raise 202 and open 203.
    BattlePVEScene::noteResult(reply.get(), 0, 202, false);
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 0);
    EXPECT_EQ(service()->getCurMaxWarID(), 202);
}

TEST_F(CampaignResultTest, AResultWithoutItsEntryIsLeftAlone) {
    // Three ways for the entry to be missing: no body, a body without "0", and a "0" that is a
    // number where an object is needed. Each must answer null and leave the frontier where it was.
    for (const char* text : {R"({"flag":1})", R"({"flag":1,"body":{}})", R"({"flag":1,"body":{"0":5}})"}) {
        engine::RefPtr<engine::Dictionary> reply(json(text));
        EXPECT_EQ(BattlePVEScene::noteResult(reply.get(), 1, 202, true), nullptr) << text;
    }
    EXPECT_EQ(service()->getCurMaxWarID(), 202);
}

TEST_F(CampaignResultTest, TheCampaignSceneShowsTheCommonResultPanelOverTheEmptiedBattle) {
    BattlePVEScene* scene = open("\"warId\":202");
    engine::RefPtr<engine::Dictionary> reply(result(3, 1));
    // The panel's path also notes the result: the test never calls noteResult itself, yet 202 must
    // have its 3 stars at the end.
    scene->showResult(reply.get());
    ASSERT_NE(scene->getResultView(), nullptr);
    EXPECT_EQ(scene->getResultView()->getParent(), scene);
    EXPECT_EQ(scene->getCoverOverlay(), nullptr) << "the cover goes";
    // The views are really removed from the layer, which is hidden as well.
    EXPECT_EQ(scene->getBattleLayer()->getChildrenCount(), 0u);
    EXPECT_FALSE(scene->getBattleLayer()->isVisible());
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 3);
}

} // namespace
