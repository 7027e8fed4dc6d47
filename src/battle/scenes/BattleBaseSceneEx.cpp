/*
 * Builds a battle's stack of layers and leads the fight on it from start to result. init makes the
 * layers and lends them to Global and the effect managers; initWithBattleController then loads the
 * map. startWithCountDown and startImmediately build a controller and a view for each army and
 * tower, and the battle controller's startFight follows from a later callback. fightEndByDelay
 * leads to fightEnd, and showResult to fightResult. The battle controller is shared and may
 * already belong to another scene, so the callbacks that start or end a fight check
 * isCurrentBattle first.
 */
#include "battle/scenes/BattleBaseSceneEx.h"

#include "battle/hud/BattleResultView.h"
#include "battle/hud/BattleTip.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/DefenseController.h"
#include "battle/rules/PlayerController.h"
#include "battle/view/ArmyView.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/BattleLayerEx.h"
#include "battle/view/BattleMapLayerEx.h"
#include "battle/view/BattleResManage.h"
#include "battle/view/DefenseView.h"
#include "battle/view/DisplayEffectManage.h"
#include "core/Global.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "ui/PanelText.h"
#include "ui/RequestHoldLayer.h"
#include "ui/base/ResourcePath.h"

namespace {

// Puts anchor and position at the origin, so scaling works from the lower-left corner, as
// moveCameraToPos assumes. Handing the layer back lets a create call be wrapped directly.
template <class L> L* placed(L* layer) {
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setPosition(engine::Point(0, 0));
    return layer;
}

engine::Layer* plainLayer() {
    return placed(engine::Layer::create());
}

} // namespace

// The newest manager is the shared one, so the battle's views draw through this scene's.
BattleBaseSceneEx::BattleBaseSceneEx()
    : m_pDisplayEffects(engine::RefPtr<DisplayEffectManage>::adopt(new DisplayEffectManage())) {}

BattleBaseSceneEx::~BattleBaseSceneEx() {
    AttackEffectManage* effects = AttackEffectManage::getShare();
    // The shared manager is reset only if it has no effect layer or its layer hangs on this
    // scene's map; otherwise a newer scene is using it.
    if (effects->getEffectLayer() == nullptr || effects->getEffectLayer()->getParent() == m_pMapLayer) {
        effects->resetRegistry();
        effects->clearLayers();
    }
    // Only the layers this scene gave Global; a newer scene's stay.
    Global* global = ::global();
    if (global->getPopupLayer() == m_pPopupLayer) global->setPopupLayer(nullptr);
    if (global->getTopLayer() == m_pTopLayer) global->setTopLayer(nullptr);
    if (global->getBattleExtraLayer() == m_pBannerLayer) global->setBattleExtraLayer(nullptr);
}

bool BattleBaseSceneEx::init() {
    if (!engine::Scene::init()) return false;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pMapLayer = BattleMapLayerEx::create();
    // Without a map the scene cannot be built, whereas a missing cover picture below is simply
    // left out.
    if (!m_pMapLayer) return false;
    placed(m_pMapLayer);
    addChild(m_pMapLayer, 0);

    m_pCover = engine::Sprite::create(ResourcePath::getResourcePath("logo/mainUIzhezhao.png"));
    if (m_pCover) {
        const engine::Size picture = m_pCover->getContentSize();
        // An empty picture is not scaled, which avoids dividing by zero. Width and height are
        // stretched separately to fill the window.
        if (picture.width > 0 && picture.height > 0) {
            m_pCover->setScaleX(win.width / picture.width);
            m_pCover->setScaleY(win.height / picture.height);
        }
        m_pCover->setPosition(engine::Point(win.width / 2, win.height / 2));
        addChild(m_pCover);
    }

    m_pEffectLayer = plainLayer();
    addChild(m_pEffectLayer, 1, kEffectLayerTag);
    m_pPopupLayer = engine::Layer::create();
    addChild(m_pPopupLayer, 5);
    // Swallows only while a request holds the screen: a battle's touches go on under the spinner.
    m_pTopLayer = RequestHoldLayer::create();
    // The highest z given in init, above the popups and banner at 5 and the HUD at 4.
    addChild(m_pTopLayer, 6);
    Global* global = ::global();
    global->setPopupLayer(m_pPopupLayer);
    global->setTopLayer(m_pTopLayer);
    m_pScreenEffectLayer = engine::Layer::create();
    addChild(m_pScreenEffectLayer);
    // startWithCountDown looks for this layer to decide whether the start effect can be shown.
    m_pDisplayEffects->setScreenEffectLayer(m_pScreenEffectLayer);

    engine::Layer* response = plainLayer();
    engine::Layer* effect = plainLayer();
    // As children of the map, both layers move and scale with the camera; 999 and 1000 keep them
    // above the armies at 3.
    m_pMapLayer->addChild(response, 999);
    m_pMapLayer->addChild(effect, 1000);
    AttackEffectManage* effects = AttackEffectManage::getShare();
    // Runs before the new layers are set, as the shared manager may still hold those of an earlier
    // scene.
    effects->retireLayers();
    effects->setEffectLayer(effect);
    effects->setResPonseLayer(response);
    // This one hangs on the scene, not the map, so it stays in place while the camera moves.
    effects->setViewEffectLayer(m_pEffectLayer);
    m_pDisplayEffects->setMapEffectLayer(effect);

    // The preview and battle layers share the map but are shown in turn: each refresh method hides
    // the other's layer.
    m_pPreviewLayer = placed(BattleLayerEx::create());
    m_pMapLayer->addChild(m_pPreviewLayer, 2);
    m_pBattleLayer = placed(BattleLayerEx::create());
    m_pMapLayer->addChild(m_pBattleLayer, 3);
    m_pHudLayer = plainLayer();
    addChild(m_pHudLayer, 4);
    m_pBannerLayer = engine::Layer::create();
    addChild(m_pBannerLayer, 5);
    global->setBattleExtraLayer(m_pBannerLayer);
    return true;
}

void BattleBaseSceneEx::initBattleData(engine::Dictionary*) {}

void BattleBaseSceneEx::cleanup() {
    engine::Scene::cleanup();
    // The resources belong to the shared controller, so a scene that is no longer current must not
    // release them.
    if (!isCurrentBattle()) return;
    BattleResManage* resources = battleController()->getBattleResManage();
    resources->releaseBattleResource();
    resources->releaseArmyResource();
    resources->releaseAll();
}

void BattleBaseSceneEx::initWithBattleController(BattleControllerEx* battle) {
    m_bEnded = false;
    // A null battle loads no map; the camera is centred all the same.
    if (battle) m_pMapLayer->initWithMapID(battle->getBattleSceneModel()->getMapID());
    // The map and the camera only: the armies are built when the fight starts (or when a mode asks).
    moveCameraToCenter();
}

void BattleBaseSceneEx::fightPrepareToStart() {
    startWithCountDown(180);
}

void BattleBaseSceneEx::refreshPreviewLayer() {
    // Emptied first, so repeated calls do not pile up views. The preview draws straight from the
    // models and makes no controllers.
    m_pPreviewLayer->removeAllChildren();
    m_pBattleLayer->setVisible(false);
    m_pPreviewLayer->setVisible(true);
    BattleSceneModel* model = battleController()->getBattleSceneModel();
    for (const auto& army : model->getArmyModels())
        m_pPreviewLayer->insertArmy(army.get());
    for (const auto& tower : model->getDefenseModels())
        m_pPreviewLayer->insertDefense(tower.get());
}

void BattleBaseSceneEx::refreshBattleLayer() {
    m_pBattleLayer->removeAllChildren();
    m_pPreviewLayer->setVisible(false);
    m_pBattleLayer->setVisible(true);
    BattleControllerEx* battle = battleController();
    // Goes with removing the old views: otherwise a second call would add its armies to those of
    // the first.
    battle->clearArmies();
    BattleSceneModel* model = battle->getBattleSceneModel();
    for (const auto& army : model->getArmyModels()) {
        ArmyController* controllerOfArmy = ArmyController::create(army.get());
        if (!controllerOfArmy) continue;
        engine::log("-----%p-----", static_cast<void*>(controllerOfArmy));
        // An army whose view cannot be made still joins the battle, just unseen; one without a
        // controller is skipped altogether.
        if (ArmyView* view = m_pBattleLayer->insertArmy(army.get())) {
            controllerOfArmy->setArmyView(view);
            // Gives the view its stance and life bar now, so it is right before the first update.
            view->playStand(controllerOfArmy->getFace());
            view->updateBlood(controllerOfArmy->getCurHP(), controllerOfArmy->getMaxHp());
        }
        battle->addArmy(controllerOfArmy);
    }
    for (const auto& tower : model->getDefenseModels()) {
        DefenseController* controllerOfTower = DefenseController::create(tower.get());
        if (!controllerOfTower) continue;
        if (DefenseView* view = m_pBattleLayer->insertDefense(tower.get()))
            controllerOfTower->setDefenseView(view);
        battle->addDefense(controllerOfTower);
    }
}

NormalFightUI* BattleBaseSceneEx::addFightUI() {
    // Removes the earlier panel, so only one is on the scene. The result may be null, which is why
    // the other methods test m_pFightUI.
    if (m_pFightUI) m_pFightUI->removeFromParentAndCleanup(true);
    m_pFightUI = NormalFightUI::create();
    if (m_pFightUI) addChild(m_pFightUI, kFightUIZ);
    return m_pFightUI;
}

void BattleBaseSceneEx::visit() {
    // Skips only the drawing; update is separate and keeps the fight running.
    if (BattleFrames::unseen()) return;
    Scene::visit();
}

void BattleBaseSceneEx::refreshBattleUI() {
    if (m_pFightUI) m_pFightUI->updateUI();
}

void BattleBaseSceneEx::hideBattleUI() {
    if (m_pFightUI) m_pFightUI->setVisible(false);
}

void BattleBaseSceneEx::startWithCountDown(int seconds) {
    fightStart();
    refreshBattleLayer();
    // Stored for the ways that bring no boxed number: onStartTick, and onFuncFigthStart when its
    // argument is not an Integer.
    m_fightDuration = seconds;
    if (m_pDisplayEffects->getScreenEffectLayer())
        m_pDisplayEffects->showBattleStartEffect(
            this, callfuncO_selector(BattleBaseSceneEx::onFuncFigthStart), engine::Integer::create(seconds));
    else
        scheduleOnce(schedule_selector(BattleBaseSceneEx::onStartTick), 0);
    // Below 1, the camera starts at the map's best scale and zooms in to 1; with 0.6 it goes from
    // 0.6 to 1. At 1 or more it is left alone.
    const float best = m_pMapLayer->getBestScale();
    if (best < 1.0f) {
        m_pMapLayer->setScale(best);
        moveCameraToCenter();
        m_pMapLayer->zoomCamera(1.0f, kZoomSeconds);
        // The map's position depends on its scale, so the camera is centred again on every tick of
        // the zoom.
        m_cameraTimer = 0;
        schedule(schedule_selector(BattleBaseSceneEx::onCameraStep));
    }
}

void BattleBaseSceneEx::onFuncFigthStart(engine::Object* seconds) {
    // The start effect is over here, so its frames can leave the cache.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kStartSheet);
    auto* boxed = dynamic_cast<engine::Integer*>(seconds);
    if (isCurrentBattle())
        battleController()->startFight(static_cast<float>(boxed ? boxed->getValue() : m_fightDuration));
}

void BattleBaseSceneEx::onCameraStep(float dt) {
    moveCameraToCenter();
    // Centring comes before the time check, so the tick that ends the zoom still centres the map.
    m_cameraTimer += dt;
    if (m_cameraTimer > kZoomSeconds) unschedule(schedule_selector(BattleBaseSceneEx::onCameraStep));
}

void BattleBaseSceneEx::startImmediately(int seconds) {
    fightStart();
    refreshBattleLayer();
    m_fightDuration = seconds;
    // The same start without effect or zoom. The fight begins on a later tick, after the caller
    // has finished.
    scheduleOnce(schedule_selector(BattleBaseSceneEx::onStartTick), 0);
}

void BattleBaseSceneEx::onStartTick(float) {
    if (isCurrentBattle()) battleController()->startFight(static_cast<float>(m_fightDuration));
}

void BattleBaseSceneEx::moveCameraToPos(const engine::Point& p) {
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const float s = m_pMapLayer->getScale();
    // Puts map point p in the window's middle. With a 1024 x 768 window, p (1000, 500) and scale
    // 0.5, the map goes to (12, 134), and 12 + 500 is 512, half the width.
    m_pMapLayer->setPosition(engine::Point(win.width / 2 - p.x * s, win.height / 2 - p.y * s));
}

void BattleBaseSceneEx::moveCameraToCenter() {
    // moveCameraToPos applies the scale itself, so the map size must be the unscaled one.
    const engine::Size map = m_pMapLayer->getMapSize();
    moveCameraToPos(engine::Point(map.width / 2, map.height / 2));
}

void BattleBaseSceneEx::update(float dt) {
    if (isCurrentBattle()) battleController()->update(dt);
}

// Returns 0 while both sides have a living army, 2 when the left player's side has none and 3 when
// only the enemy has none. Towers do not count.
int BattleBaseSceneEx::fightJudgeOver() {
    PlayerController* left = battleController()->getLeftPlayer();
    bool ownAlive = false;
    bool enemyAlive = false;
    for (ArmyController* army : battleController()->armyList()) {
        if (army->getIsDead()) continue;
        if (army->isEnemyToPlayer(left))
            enemyAlive = true;
        else
            ownAlive = true;
    }
    // Tested first, so if both sides are wiped out together the answer is 2.
    if (!ownAlive) return 2;
    if (!enemyAlive) return 3;
    return 0;
}

void BattleBaseSceneEx::openPrompt(const char* key, engine::SEL_CallFunc sure) {
    // Keeps at most one question on screen: a new one replaces the one still open.
    closePrompt();
    m_pOpenPrompt = BattleTip::showTip(panelText(key).c_str(), this, sure,
                                       callfunc_selector(BattleBaseSceneEx::onPanelCancelFinishAtOnce),
                                       m_pHudLayer, false);
}

void BattleBaseSceneEx::closePrompt() {
    if (!m_pOpenPrompt) return;
    BattleTip* prompt = m_pOpenPrompt;
    // Forgotten before it is removed, so nothing that runs during the removal finds it still
    // recorded as open.
    m_pOpenPrompt = nullptr;
    prompt->removeFromParentAndCleanup(true);
}

void BattleBaseSceneEx::finishAtOnce() {
    // Retreat uses "finishAtRetreatTip"; the "finishAtOnceTip" text belongs to skipFight, despite
    // this method's name.
    openPrompt("finishAtRetreatTip", callfunc_selector(BattleBaseSceneEx::onPanelSureFinishAtOnce));
}

void BattleBaseSceneEx::skipFight() {
    openPrompt("finishAtOnceTip", callfunc_selector(BattleBaseSceneEx::onPanelSureSkipFight));
}

void BattleBaseSceneEx::onPanelSureFinishAtOnce() {
    // The dialog removes itself after its callback.
    m_pOpenPrompt = nullptr;
    // The fight may have ended, or another scene taken over, while the question was open.
    if (isCurrentBattle() && battleController()->isFighting()) battleController()->endFight(6);
}

void BattleBaseSceneEx::onPanelSureSkipFight() {
    m_pOpenPrompt = nullptr;
    if (isCurrentBattle() && battleController()->isFighting()) battleController()->skipFight();
}

void BattleBaseSceneEx::onPanelCancelFinishAtOnce() {
    m_pOpenPrompt = nullptr;
}

void BattleBaseSceneEx::fightEndByDelay() {
    // A repeating timer, which onEndStep stops on its first call so that the end runs once.
    schedule(schedule_selector(BattleBaseSceneEx::onEndStep), kEndDelay);
}

void BattleBaseSceneEx::onEndStep(float) {
    unschedule(schedule_selector(BattleBaseSceneEx::onEndStep));
    // Stops the frame updates before fightEnd, so this scene no longer drives the controller.
    unscheduleUpdate();
    m_bEnded = true;
    // A question about leaving the fight has no meaning once it is over.
    closePrompt();
    fightEnd();
}

bool BattleBaseSceneEx::isCurrentBattle() const {
    // The controller records one scene; any other that is still alive gets false and leaves the
    // battle alone.
    return battleController()->getBattleScene() == this;
}

void BattleBaseSceneEx::showResult(engine::Dictionary* reply) {
    m_pShownResult = reply;
    fightResult(reply);
    // Comes after fightResult, so the resources are still there while the result is being set up.
    releaseResource();
}

void BattleBaseSceneEx::releaseResource() {
    battleController()->getBattleResManage()->releaseAll();
}

void BattleBaseSceneEx::showCommonResultPanel(engine::Dictionary* result) {
    if (m_pCover) {
        m_pCover->removeFromParentAndCleanup(true);
        m_pCover = nullptr;
    }
    // A second result replaces the first panel instead of covering it.
    if (m_pResultView) m_pResultView->removeFromParentAndCleanup(true);
    battleController()->getBattleResManage()->releaseArmyResource();
    m_pResultView = BattleResultView::create();
    if (m_pResultView) {
        m_pResultView->initData(result, battleController()->getBattleSceneModel()->getBattleType());
        addChild(m_pResultView, 4);
    }
    m_pPreviewLayer->setVisible(false);
    m_pBattleLayer->setVisible(false);
    // The views are gone after this, so showing a battle again needs refreshPreviewLayer or
    // refreshBattleLayer.
    m_pPreviewLayer->removeAllChildren();
    m_pBattleLayer->removeAllChildren();
    hideBattleUI();
}
