#include "core/scenes/CloudScene.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/EffectAttrConfig.h"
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
#include "config/BarracksTable.h"
#include "config/GeneralConfigList.h"
#include "config/PveNPCCfg.h"
#include "config/SkillCfg.h"
#include "config/SkillEffectCfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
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
#include "login/GameController.h"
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

// The battle scene of a type and the four HUD buttons it shows.
struct BattleRow {
    BattleServiceSceneType type;
    BattleBaseSceneEx* (*create)();
    bool showAuto, showSpeedUp, showSkip, showExit;
};

template <typename T> BattleBaseSceneEx* make() {
    return T::create();
}

const BattleRow kBattleRows[] = {
    {kBattleServiceScenePVE, &make<BattlePVEScene>, true, true, false, true},
    {kBattleServiceScenePVC, &make<BattlePVCScene>, true, true, false, true},
    {kBattleServiceSceneNewIndex, &make<BattleNewIndexScene>, false, false, false, false},
    {kBattleServiceScenePVG, &make<BattlePVGSceneEx>, true, true, false, true},
    {kBattleServiceSceneLegionBoss, &make<BattleBossScene>, true, true, false, false},
    {kBattleServiceSceneTeamInstance, &make<BattlePVEScene>, true, true, false, false},
    {kBattleServiceSceneHeroTower, &make<BattleRunWarSceneEx>, true, true, false, false},
    {kBattleServiceSceneWorldBoss, &make<BattleWorldBossScene>, true, true, false, false},
    {kBattleServiceSceneCorpsFightNpc, &make<BattleCorpsFightNpcScene>, true, true, false, false},
    {kBattleServiceSceneCorpsFightPlayer, &make<BattleCorpsFightPlayerScene>, true, false, false, false},
    {kBattleServiceSceneLimitTime, &make<BattleLimitTimeScene>, true, true, false, false},
};

const BattleRow* battleRow(BattleServiceSceneType type) {
    for (const BattleRow& row : kBattleRows)
        if (row.type == type) return &row;
    return nullptr;
}

void crossFadeInto(engine::Scene* scene, float duration) {
    if (engine::Scene* transition = engine::TransitionCrossFade::create(duration, scene))
        engine::Director::sharedDirector()->replaceScene(transition);
    else
        engine::Director::sharedDirector()->replaceScene(scene);
}

} // namespace

void CloudScene::transToCloudScene(BattleServiceSceneType type, engine::Dictionary* data, bool preload) {
    Singleton<LoadingView>::instance()->closeLoading();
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
    Singleton<EffectAttrConfig>::instance();

    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->preloadBackgroundMusic(ResourcePath::getResourcePath("music/M_003.Ogg"));
    audio->preloadBackgroundMusic(ResourcePath::getResourcePath("music/M_004.Ogg"));
    return true;
}

void CloudScene::onEnter() {
    engine::Scene::onEnter();
    engine::Director::sharedDirector()->purgeCachedData();
    if (m_nextSceneType != kBattleServiceSceneCity)
        Singleton<GameController>::instance()->releaseModeToBattle();

    if (m_nextSceneType == kBattleServiceSceneCity)
        CloudAnimation::playFrames(m_pAnimationSprite.get(), "changesceenvis.plist", "T_082_%02d.png", 6);
    else
        CloudAnimation::playFrames(m_pAnimationSprite.get(), "changesceenFight.plist", "T_081_%02d.png", 12);
    moveClouds();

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
        if (city) cloud->setPositionX(cloud->getPositionX() + halfWidth);
        float x = city ? kCityCloudX[i] : kFightCloudX[i];
        cloud->runAction(engine::Sequence::create(
            engine::DelayTime::create(kCloudWait),
            engine::MoveTo::create(kCloudMove, engine::Point(x, cloud->getPositionY())), nullptr));
    }
}

void CloudScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    scheduleOnce(schedule_selector(CloudScene::startLoadResource), 0);
}

void CloudScene::startLoadResource(float) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
    if (!m_bPreloadPending) return;
    Singleton<BattleControllerEx>::instance()->getBattleResManage()->preloadBattleResource(m_pData.get());
    m_fPreloadTime = 0;
    schedule(schedule_selector(CloudScene::loadingResource), kPreloadInterval, engine::kRepeatForever, 0);
}

void CloudScene::loadingResource(float dt) {
    m_fPreloadTime += dt;
    bool done = Singleton<BattleControllerEx>::instance()->getBattleResManage()->loadBattleResource();
    if (!done && m_fPreloadTime < kPreloadLimit) return;
    if (!done)
        engine::log("CloudScene: the preload has not ended after %g s; going on without it", kPreloadLimit);
    unschedule(schedule_selector(CloudScene::loadingResource));
    m_bPreloadPending = false;
}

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
    if (m_bSwitched) return;
    m_bSwitched = true;
    Singleton<LoadingView>::instance()->closeLoading();
    Singleton<PopUpViewManager>::instance()->removeAllView();
    global()->setAcceptPush(true);

    if (m_nextSceneType == kBattleServiceSceneFortressMap) {
        gotoFortressMap();
        return;
    }
    if (m_nextSceneType == kBattleServiceSceneCity) {
        gotoCity();
        return;
    }
    const BattleRow* row = battleRow(m_nextSceneType);
    if (!row) {
        ENGINE_ASSERT(false, "error");
        engine::log("CloudScene: no scene for type %d; back to the city", m_nextSceneType);
        gotoCity();
        return;
    }
    BattleBaseSceneEx* scene = row->create();
    if (!scene) {
        engine::log("CloudScene: the battle scene of type %d could not be made; back to the city",
                    m_nextSceneType);
        gotoCity();
        return;
    }
    BattleControllerEx* controller = Singleton<BattleControllerEx>::instance();
    controller->setShowBtnAuto(row->showAuto);
    controller->setShowBtnSpeedUp(row->showSpeedUp);
    controller->setShowBtnSkip(row->showSkip);
    controller->setShowBtnExit(row->showExit);
    controller->init(scene, m_pData.get(), true);
    controller->setBattleType(m_nextSceneType);
    crossFadeInto(scene, kCrossFade);
    player()->setCurrScene(kSceneBattle);
}

void CloudScene::gotoFortressMap() {
    engine::Scene* scene = engine::Scene::create();
    int cityId = m_pData ? m_pData->valueForKey("CityId")->intValue() : 0;
    int afterWin = m_pData ? m_pData->valueForKey("AfterWin")->intValue() : 0;
    auto* fortress = engine::create<LegionFightingFortress>(cityId, afterWin);
    scene->addChild(fortress);
    engine::Layer* panels = engine::Layer::create();
    scene->addChild(panels);
    global()->setPopupLayer(panels);
    crossFadeInto(scene, kCrossFade);
}

void CloudScene::gotoCity() {
    Singleton<LoadingView>::instance()->closeLoading();
    crossFadeInto(CityScene::scene(), kCityCrossFade);
}

void CloudScene::onExit() {
    engine::Scene::onExit();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CITY_SCENE_SWITCH_OVER", nullptr);
}
