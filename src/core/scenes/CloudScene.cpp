/*
 * Bridges two scenes with a cloud animation while the battle's resources load. transToCloudScene
 * turns pushes off, fills in a new cloud scene and fades into it; onEnter starts the animation and
 * a timer, and the end of the fade starts the clean-up and any preload. The next scene comes when
 * both the timer and the preload are done: finishAction switches directly or leaves the wait to
 * update. gotoNextScene turns pushes on again and picks the battle, the fortress map or the city,
 * which is also the fallback when no battle scene can be had.
 */
#include "core/scenes/CloudScene.h"

#include "config/BarracksTable.h"
#include "config/GeneralConfigList.h"
#include "config/PveNPCCfg.h"
#include "config/SkillCfg.h"
#include "config/SkillEffectCfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/ScenePort.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/CloudAnimation.h"
#include "core/views/ExcessiveLayer.h"
#include "engine/AudioEngine.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "engine/TransitionCrossFade.h"
#include "net/LoginPort.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"

namespace {

// Cloud rows: where each of the six pieces moves to.
constexpr float kCityCloudX[CloudAnimation::kCloudCount] = {640, 600, 500, 300, 340, 300};
constexpr float kFightCloudX[CloudAnimation::kCloudCount] = {300, 340, 780, 300, 980, 1024};
constexpr float kCloudWait = 0.8f;
constexpr float kCloudMove = 1.3f;

// Without a transition object the scene is still replaced, just without the fade.
void crossFadeInto(engine::Scene* scene, float duration) {
    if (engine::Scene* transition = engine::TransitionCrossFade::create(duration, scene))
        engine::Director::sharedDirector()->replaceScene(transition);
    else
        engine::Director::sharedDirector()->replaceScene(scene);
}

} // namespace

void CloudScene::transToCloudScene(BattleServiceSceneType type, engine::Dictionary* data, bool preload) {
    Singleton<LoadingView>::instance()->closeLoading();
    // Pushes stay off through the whole cloud scene; gotoNextScene turns them on again. Every way
    // out before the switch has to do so itself, as the failure branch below does.
    global()->setAcceptPush(false);
    if (engine::Scene* running = engine::Director::sharedDirector()->getRunningScene())
        running->addChild(ExcessiveLayer::create());
    CloudScene* cloud = CloudScene::create();
    if (!cloud) {
        // Nothing to switch to: the running scene stays, and so must the pushes.
        engine::log("CloudScene: the cloud scene could not be made; type %d stays where it is", type);
        global()->setAcceptPush(true);
        return;
    }
    // These three have to be set before the switch: onEnter chooses the frames and the cloud row
    // by the type, and startLoadResource reads the preload flag and the data.
    cloud->setData(data);
    cloud->setNextSceneType(type);
    cloud->setPreloadPending(preload);
    crossFadeInto(cloud, kCrossFade);
}

CloudScene* CloudScene::create() {
    return engine::create<CloudScene>(&CloudScene::init);
}

CloudScene::CloudScene() = default;

CloudScene::~CloudScene() {
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_BATTLE_SCENE_CHANGE_COMPLETE",
                                                                 nullptr);
}

bool CloudScene::init() {
    if (!engine::Scene::init()) return false;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("changeSceen.plist"));

    // The scene keeps its own size and pivot; only the layout is read.
    const engine::Size size = getContentSize();
    const engine::Point anchor = getAnchorPoint();
    m_pLayoutNode = buildLayout(this, {"CloudScene", "ChangeSceenAni.ccbi", {}});
    setContentSize(size);
    setAnchorPoint(anchor);
    if (!m_pLayoutNode) engine::log("CloudScene: no cloud layout; the clouds stay away");

    // Left without frames here, because the type that decides between the visit and the fight
    // sheet is set only after init.
    m_pAnimationSprite = engine::Sprite::create();
    m_pAnimationSprite->setPosition(global()->getScreenCenter());
    m_pAnimationSprite->setScale(1.2f);
    addChild(m_pAnimationSprite.get());

    // Ready before the battle asks for them; the tables that read their file read it now.
    Singleton<SkillEffectCfg>::instance();
    Singleton<PveNPCCfg>::instance();
    Singleton<SkillCfg>::instance();
    Singleton<GeneralConfigList>::instance();
    Singleton<BarracksTable>::instance();
    scenePort().readBattleTables();

    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->preloadBackgroundMusic(ResourcePath::getResourcePath("music/M_003.Ogg"));
    audio->preloadBackgroundMusic(ResourcePath::getResourcePath("music/M_004.Ogg"));
    return true;
}

void CloudScene::onEnter() {
    engine::Scene::onEnter();
    // Purging comes before playFrames, so the sheet loaded for the animation is not exposed to it.
    engine::Director::sharedDirector()->purgeCachedData();
    // Everything but the city counts as battle here, the fortress map included; it gets the fight
    // frames and the fight cloud row too.
    if (m_nextSceneType != kBattleServiceSceneCity) loginPort().releaseModeToBattle();

    if (m_nextSceneType == kBattleServiceSceneCity)
        CloudAnimation::playFrames(m_pAnimationSprite.get(), "changesceenvis.plist", "T_082_%02d.png", 6);
    else
        CloudAnimation::playFrames(m_pAnimationSprite.get(), "changesceenFight.plist", "T_081_%02d.png", 12);
    moveClouds();

    // The timer covers only the clouds; finishAction then checks whether the preload has ended as
    // well.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kCloudTime),
        engine::CallFuncAction::create(this, callfunc_selector(CloudScene::finishAction)), nullptr));
}

void CloudScene::moveClouds() {
    const bool city = m_nextSceneType == kBattleServiceSceneCity;
    const float halfWidth = engine::Director::sharedDirector()->getWinSize().width / 2;
    const auto clouds = CloudAnimation::clouds(m_pLayoutNode.get());
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        engine::Node* cloud = clouds[i];
        if (!cloud) continue;
        // For the city the pieces start half a window further right. In a window 1024 wide, a
        // first cloud laid out at x 100 starts at 612 and moves to 640; for a battle it would go
        // from 100 to 300.
        if (city) cloud->setPositionX(cloud->getPositionX() + halfWidth);
        float x = city ? kCityCloudX[i] : kFightCloudX[i];
        cloud->runAction(engine::Sequence::create(
            engine::DelayTime::create(kCloudWait),
            engine::MoveTo::create(kCloudMove, engine::Point(x, cloud->getPositionY())), nullptr));
    }
}

// Cleaning and loading wait for the end of the cross-fade, so their work does not disturb it.
void CloudScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    scheduleOnce(schedule_selector(CloudScene::startLoadResource), 0);
}

void CloudScene::startLoadResource(float) {
    // Frames go first: a cached frame holds its texture, which would still count as used if the
    // textures were cleared before.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
    if (!m_bPreloadPending) return;
    // Starts the preload; loadingResource then asks at each interval whether it has ended.
    scenePort().preloadBattle(m_pData.get());
    m_fPreloadTime = 0;
    schedule(schedule_selector(CloudScene::loadingResource), kPreloadInterval, engine::kRepeatForever, 0);
}

void CloudScene::loadingResource(float dt) {
    m_fPreloadTime += dt;
    bool done = scenePort().loadBattle();
    // Goes on waiting only while both the work and the time are unfinished. Past the limit the
    // scene switches with an incomplete preload, so a load that hangs cannot hold the player here.
    if (!done && m_fPreloadTime < kPreloadLimit) return;
    if (!done)
        engine::log("CloudScene: the preload has not ended after %g s; going on without it", kPreloadLimit);
    unschedule(schedule_selector(CloudScene::loadingResource));
    // The signal that finishAction and update read; clearing it does not switch scenes by itself,
    // as the clouds may still be moving.
    m_bPreloadPending = false;
}

// If the preload ended first, the switch happens now; if the clouds did, update checks every frame
// until the flag drops.
void CloudScene::finishAction() {
    if (m_bPreloadPending)
        scheduleUpdate();
    else
        gotoNextScene();
}

void CloudScene::update(float) {
    if (m_bPreloadPending) return;
    unscheduleUpdate();
    gotoNextScene();
}

void CloudScene::gotoNextScene() {
    // Lets one switch through, so a repeated call cannot replace the scene that was just started.
    if (m_bSwitched) return;
    m_bSwitched = true;
    Singleton<LoadingView>::instance()->closeLoading();
    panels()->removeAllView();
    // Done before the destination is chosen, so every branch below, failed ones included, leaves
    // with pushes on.
    global()->setAcceptPush(true);

    if (m_nextSceneType == kBattleServiceSceneFortressMap) {
        gotoFortressMap();
        return;
    }
    if (m_nextSceneType == kBattleServiceSceneCity) {
        gotoCity();
        return;
    }
    // Checked before building, so an unknown type and a scene that fails to build are logged
    // apart; both lead to the city.
    if (!scenePort().hasBattleScene(m_nextSceneType)) {
        ENGINE_ASSERT(false, "error");
        engine::log("CloudScene: no scene for type %d; back to the city", m_nextSceneType);
        gotoCity();
        return;
    }
    engine::Scene* scene = scenePort().battleScene(m_nextSceneType, m_pData.get());
    if (!scene) {
        engine::log("CloudScene: the battle scene of type %d could not be made; back to the city",
                    m_nextSceneType);
        gotoCity();
        return;
    }
    crossFadeInto(scene, kCrossFade);
    // Reached only with a battle scene in hand; the fortress map and the returns to the city leave
    // earlier and do not set it here.
    player()->setCurrScene(kSceneBattle);
}

void CloudScene::gotoFortressMap() {
    engine::Scene* scene = engine::Scene::create();
    int cityId = ReplyNumber::intOf(m_pData.get(), "CityId");
    int afterWin = ReplyNumber::intOf(m_pData.get(), "AfterWin");
    // A missing map is only logged: the scene is still shown, with an empty panel layer.
    if (engine::Node* fortress = scenePort().fortressMap(cityId, afterWin))
        scene->addChild(fortress);
    else
        engine::log("CloudScene: no fortress map of city %d", cityId);
    // Added after the map, so panels draw above it. It becomes the popup layer before the fade,
    // which gives panels opened from now on a place in the new scene.
    engine::Layer* panels = engine::Layer::create();
    scene->addChild(panels);
    global()->setPopupLayer(panels);
    crossFadeInto(scene, kCrossFade);
}

void CloudScene::gotoCity() {
    Singleton<LoadingView>::instance()->closeLoading();
    engine::Scene* city = scenePort().cityScene();
    if (!city) {
        // Pushes are on again: the cloud scene stays, but the game is not left deaf.
        engine::log("CloudScene: no city scene to go back to");
        return;
    }
    crossFadeInto(city, kCityCrossFade);
}

void CloudScene::onExit() {
    // The base class finishes leaving before listeners hear of it. The event is sent for every
    // destination, not just the city.
    engine::Scene::onExit();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CITY_SCENE_SWITCH_OVER", nullptr);
}
