/*
 * Runs the enemy groups of one floor in a loop around m_group. fightEnd decides whether another
 * group follows; if so, fightReprepare raises m_group and opens the rest, and onFuncRestFinish
 * starts the next fight. refreshBattleLayer builds the views and controllers of the current group
 * and moves the own armies' HP and deaths from the old controllers to the new ones.
 */
#include "battle/scenes/BattleRunWarSceneEx.h"

#include "battle/hud/BattleUIUpsideNormal.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "battle/view/ArmyView.h"
#include "battle/view/BattleLayerEx.h"
#include "battle/view/BattleResManage.h"
#include "core/TowerPort.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelCatalog.h"

#include <map>

namespace {
// The share of its maximum that a living own army regains after a rest.
constexpr float kRegain = 0.2f;
} // namespace

BattleRunWarSceneEx* BattleRunWarSceneEx::create() {
    return engine::create<BattleRunWarSceneEx>(&BattleRunWarSceneEx::init);
}

void BattleRunWarSceneEx::initBattleData(engine::Dictionary* setup) {
    m_showNpcId = ReplyNumber::intOf(setup, "ShowNpcId");
    m_maxGroup = ReplyNumber::intOf(setup, "MaxGroup");
    m_level = ReplyNumber::intOf(setup, "Level");
    m_hard = ReplyNumber::intOf(setup, "Hard");
    m_group = 1;
    battleController()->getRightPlayer()->initWithPveNPC(m_showNpcId);
}

void BattleRunWarSceneEx::fightPrepareToStart() {
    NormalFightUI* hud = addFightUI();
    if (hud) hud->initWithPVE(m_showNpcId, false, false, false);
    m_group = 1;
    // The armies are built before the delay below, so the first group already stands on the field
    // while it runs.
    refreshBattleLayer();
    if (hud) hud->getUpsideUI()->setRunWarFightProcess(1, m_maxGroup);
    // schedule repeats, so onFirstStart unschedules itself; otherwise it would restart the fight
    // every second.
    schedule(schedule_selector(BattleRunWarSceneEx::onFirstStart), 1.0f);
}

void BattleRunWarSceneEx::onFirstStart(float) {
    unschedule(schedule_selector(BattleRunWarSceneEx::onFirstStart));
    startImmediately(180);
}

int BattleRunWarSceneEx::getStarHard() const {
    // Level 10 reports m_hard and level 7 reports 0. Level 0 is ruled out first, because 0 % 5 is
    // also 0.
    return m_level != 0 && m_level % 5 == 0 ? m_hard : 0;
}

void BattleRunWarSceneEx::refreshPreviewLayer() {
    getPreviewLayer()->removeAllChildren();
    getBattleLayer()->setVisible(false);
    getPreviewLayer()->setVisible(true);
    for (const auto& army : battleController()->getBattleSceneModel()->getArmyModels()) {
        // Armies of type 1 are always shown; the others only if they belong to the group after the
        // current one. With m_group at 1 the preview holds group 2, while the battle layer holds
        // group 1.
        if (army->getArmyTypeEx() != 1 && army->getGroupNo() != m_group + 1) continue;
        getPreviewLayer()->insertArmy(army.get());
    }
}

void BattleRunWarSceneEx::refreshBattleLayer() {
    BattleControllerEx* battle = battleController();
    // What the own armies carry over, by army id, read before the old controllers go.
    struct Carried {
        int hp;
        bool dead;
    };
    // Values are copied, not controllers, because clearArmies below drops the controllers. On the
    // first build the list has no armies to carry, so each army starts with its initial troops.
    std::map<int, Carried> carried;
    for (ArmyController* army : battle->armyList())
        carried[army->getArmyModel()->getArmyId()] = {army->getCurHP(), army->getIsDead()};
    getBattleLayer()->removeAllChildren();
    getPreviewLayer()->setVisible(false);
    getBattleLayer()->setVisible(true);
    battle->clearArmies();
    for (const auto& army : battle->getBattleSceneModel()->getArmyModels()) {
        if (army->getArmyTypeEx() != 1 && army->getGroupNo() != m_group) continue;
        int hp = army->getInitBloodNum();
        bool dead = false;
        // An army id with no carried entry, such as that of a newly arrived enemy, keeps its
        // initial troops and counts as living.
        if (auto it = carried.find(army->getArmyId()); it != carried.end()) {
            hp = it->second.hp;
            dead = it->second.dead;
        }
        ArmyView* view = getBattleLayer()->insertArmy(army.get());
        // An army without a view gets no controller and so takes no part in the fight.
        if (!view) continue;
        ArmyController* controllerOfArmy = ArmyController::create(army.get());
        controllerOfArmy->setCurHP(hp);
        controllerOfArmy->setIsDead(dead);
        controllerOfArmy->setArmyView(view);
        // A dead army is hidden but still gets a controller. Without one, its death would be
        // missing from the next snapshot and it would come back with its initial troops.
        view->setVisible(!dead);
        view->playStand(controllerOfArmy->getFace());
        view->updateBlood(controllerOfArmy->getCurHP(), controllerOfArmy->getMaxHp());
        battle->addArmy(controllerOfArmy);
    }
}

void BattleRunWarSceneEx::fightEnd() {
    if (!isCurrentBattle()) return;
    BattleControllerEx* battle = battleController();
    // On a floor of three groups, winning group 2 finds group 3 and leads to a rest. Winning group
    // 3 finds no group 4 and sends the final verification, as does any loss.
    if (battle->isWin() && battle->getBattleSceneModel()->hasGroupEnemy(m_group + 1)) {
        battle->getNetworkManage()->sendNormalVerification();
        fightReprepare();
        return;
    }
    battle->getNetworkManage()->sendFinalVerification();
}

void BattleRunWarSceneEx::fightReprepare() {
    // Raised first, so everything below already refers to the coming group. Going from group 2 to
    // 3 of three, the check for group 4 finds nothing and the rest is told that the last group is
    // next.
    ++m_group;
    if (NormalFightUI* hud = getFightUI()) hud->resetBtn();
    if (m_pWaitPanel) m_pWaitPanel->removeFromParentAndCleanup(true);
    m_pWaitPanel = towerPort().createRunWarRest();
    // Without a rest panel the next group starts at once, so the floor cannot stall.
    if (!m_pWaitPanel) return onFuncRestFinish();
    addChild(m_pWaitPanel, 4);
    towerPort().startRunWarRest(m_pWaitPanel, kRestSeconds, this,
                                callfunc_selector(BattleRunWarSceneEx::onFuncRestFinish),
                                !battleController()->getBattleSceneModel()->hasGroupEnemy(m_group + 1));
}

void BattleRunWarSceneEx::onFuncRestFinish() {
    if (m_pWaitPanel) {
        m_pWaitPanel->removeFromParentAndCleanup(true);
        m_pWaitPanel = nullptr;
    }
    if (NormalFightUI* hud = getFightUI()) hud->getUpsideUI()->setRunWarFightProcess(m_group, m_maxGroup);
    startImmediately(180);
    // The list is read after the start, because refreshBattleLayer replaces the controllers and
    // pointers taken before a rebuild would be stale.
    PlayerController* left = battleController()->getLeftPlayer();
    for (ArmyController* army : battleController()->armyList()) {
        // Enemies and dead armies are passed over: a rest does not revive anyone.
        if (army->isEnemyToPlayer(left) || army->getIsDead()) continue;
        ArmyModel* model = army->getArmyModel();
        // The product is cut to a whole number: a maximum of 1234 gives 246.8 and so adds 246.
        army->addHP(static_cast<int>(static_cast<float>(model->getMaxBloodNum()) * kRegain));
        army->standWithPosition(model->getArmyDirection(), model->getInitWorldPoint());
    }
}

void BattleRunWarSceneEx::fightResult(engine::Dictionary* reply) {
    PanelCatalog::shared().placeInScene("HeroTowerResultPanel", this, 4, {.obj = reply});
    getPreviewLayer()->setVisible(false);
    getBattleLayer()->setVisible(false);
    // The views leave both layers before the army resources are released.
    getPreviewLayer()->removeAllChildren();
    getBattleLayer()->removeAllChildren();
    battleController()->getBattleResManage()->releaseArmyResource();
}
