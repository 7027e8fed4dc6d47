#include "battle/scenes/BattleBaseSceneEx.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/DefenseController.h"
#include "battle/rules/DefenseModel.h"
#include "battle/view/ArmyView.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/DefenseView.h"

namespace {

BattleControllerEx* controller() {
    return Singleton<BattleControllerEx>::instance();
}

} // namespace

BattleBaseSceneEx::~BattleBaseSceneEx() {
    AttackEffectManage* effects = AttackEffectManage::getShare();
    if (effects->getEffectLayer() == nullptr || effects->getEffectLayer()->getParent() == m_pMapLayer) {
        effects->resetRegistry();
        effects->clearLayers();
    }
}

bool BattleBaseSceneEx::init() {
    if (!engine::Scene::init()) return false;
    m_pMapLayer = engine::Layer::create();
    addChild(m_pMapLayer);
    engine::Layer* response = engine::Layer::create();
    engine::Layer* effect = engine::Layer::create();
    m_pMapLayer->addChild(response, 999);
    m_pMapLayer->addChild(effect, 1000);
    m_pViewEffectLayer = engine::Layer::create();
    addChild(m_pViewEffectLayer, 10);
    AttackEffectManage* effects = AttackEffectManage::getShare();
    effects->retireLayers();
    effects->setEffectLayer(effect);
    effects->setResPonseLayer(response);
    effects->setViewEffectLayer(m_pViewEffectLayer);
    return true;
}

void BattleBaseSceneEx::initBattleData(engine::Dictionary*) {}

void BattleBaseSceneEx::initWithBattleController(BattleControllerEx* battle) {
    m_bEnded = false;
    BattleSceneModel* model = battle->getBattleSceneModel();
    for (const auto& army : model->getArmyModels()) {
        ArmyView* view = ArmyView::create();
        view->setPosition(army->getInitWorldPoint());
        m_pMapLayer->addChild(view);
        ArmyController* controllerOfArmy = ArmyController::create(army.get());
        controllerOfArmy->setArmyView(view);
        view->playStand(controllerOfArmy->getFace());
        view->updateBlood(controllerOfArmy->getCurHP(), controllerOfArmy->getMaxHp());
        battle->addArmy(controllerOfArmy);
    }
    for (const auto& tower : model->getDefenseModels()) {
        DefenseView* view = DefenseView::create();
        view->setPosition(tower->getInitPxPos());
        m_pMapLayer->addChild(view);
        DefenseController* controllerOfTower = DefenseController::create(tower.get());
        controllerOfTower->setDefenseView(view);
        battle->addDefense(controllerOfTower);
    }
}

void BattleBaseSceneEx::fightPrepareToStart() {
    // No opening yet: the fight starts with the full clock.
    controller()->startFight(180);
}

void BattleBaseSceneEx::update(float dt) {
    if (controller()->getBattleScene() == this) controller()->update(dt);
}

int BattleBaseSceneEx::fightJudgeOver() {
    bool ownAlive = false;
    bool enemyAlive = false;
    for (ArmyController* army : controller()->armyList()) {
        if (army->getIsDead()) continue;
        if (army->sideType() == 1)
            ownAlive = true;
        else
            enemyAlive = true;
    }
    if (!ownAlive) return 2;
    if (!enemyAlive) return 3;
    return 0;
}

void BattleBaseSceneEx::skipFight() {
    controller()->skipFight();
}

void BattleBaseSceneEx::finishAtOnce() {
    controller()->endFight(6);
}

void BattleBaseSceneEx::fightEndByDelay() {
    scheduleOnce(schedule_selector(BattleBaseSceneEx::fightEnd), 1.0f);
}

void BattleBaseSceneEx::fightEnd(float) {
    m_bEnded = true;
}

bool BattleBaseSceneEx::isCurrentBattle() const {
    return controller()->getBattleScene() == this;
}

void BattleBaseSceneEx::showResult(engine::Dictionary* reply) {
    m_pShownResult = reply;
    fightResult(reply);
    controller()->getBattleResManage()->releaseBattleResource();
}
