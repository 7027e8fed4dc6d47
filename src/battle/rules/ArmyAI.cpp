/*
 * Runs one state step per update and, unless the army is stunned, the attack manager after it.
 * Standing picks a target and leads to fighting when it is in reach or to marching when it is not;
 * both test that target again on later steps and fall back to standing when it is lost. Target,
 * destination and state carry over between steps. initWithArmy has to come first, since update
 * does nothing without an army.
 */
#include "battle/rules/ArmyAI.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/BattlePosTarget.h"
#include "battle/rules/BuffManage.h"

void ArmyAI::initWithArmy(ArmyController* army) {
    m_pArmy = army;
    m_state = kStanding;
}

void ArmyAI::update(float dt) {
    if (!m_pArmy || m_pArmy->getIsDead()) return;
    engine::RefPtr<ArmyAI> keep(this);
    // Tested ahead of the state, so a stun cuts off a march or a fight at once. The early return
    // also leaves out the attack manager's update for as long as the stun lasts.
    if (m_pArmy->getBuffManage()->hasAttribute(43)) {
        enterState(kGiddying);
        return;
    }
    switch (m_state) {
    case kStanding:
        standing();
        break;
    case kMoving:
        moving();
        break;
    case kFighting:
        fighting();
        break;
    case kFixingBody:
        fixingBody();
        break;
    case kGiddying:
        giddying();
        break;
    default:
        break;
    }
    m_pArmy->getAttackManage()->update(dt);
}

void ArmyAI::enterState(int state) {
    m_state = state;
    // Moving is left out because stand() stops the mover: it would cancel the march that
    // standing() has just started.
    if (state == kStanding || state == kFighting || state == kFixingBody || state == kGiddying)
        m_pArmy->stand(m_pArmy->getFace());
}

void ArmyAI::standing() {
    ArmyController* target = findTarget();
    m_pTarget = target;
    if (!target) return;
    if (m_pArmy->getAttackManage()->checkFight(target)) {
        enterState(kFighting);
        return;
    }
    m_destination = getDestinationByTarget(target);
    if (checkCollide(m_destination)) return;
    m_pArmy->move(m_destination, this, static_cast<engine::SEL_CallFunc>(&ArmyAI::onFuncMovedToTarget));
    enterState(kMoving);
}

void ArmyAI::moving() {
    ArmyController* target = m_pTarget.get();
    if (!target || target->getIsDead())
        enterState(kStanding);
    else if (m_pArmy->getAttackManage()->checkFight(target))
        enterState(kFighting);
    else if (checkCollide(m_destination))
        enterState(kStanding);
}

void ArmyAI::fighting() {
    ArmyController* target = m_pTarget.get();
    if (target && !target->getIsDead() && m_pArmy->isEnemy(target) &&
        m_pArmy->getAttackManage()->checkFight(target))
        m_pArmy->getAttackManage()->startAttack(target);
    else
        enterState(kStanding);
}

void ArmyAI::giddying() {
    if (!m_pArmy->getBuffManage()->hasAttribute(43)) enterState(kStanding);
}

ArmyController* ArmyAI::findTarget() const {
    if (!m_pArmy->getArmyModel()) return nullptr;
    // Target positions count from 1 and rows from 0, so position 9 reads row 8. The row's order is
    // the order of preference.
    const auto& row = Singleton<BattlePosTarget>::instance()->getTargetsByIndex(
        BattleNumber::toInt(static_cast<double>(m_pArmy->getArmyModel()->getTargetPos()) - 1));
    for (int position : row) {
        ArmyController* army = battleController()->getArmyByTargetPos(position);
        if (army && !army->getIsDead()) return army;
    }
    return nullptr;
}

engine::Point ArmyAI::getDestinationByTarget(ArmyController* target) const {
    const engine::Point relative = battleController()->transToArmyCoord(m_pArmy, target);
    const engine::Point own = m_pArmy->getWorldPos();
    // The target only decides the direction; the end point is a fixed offset. From (100, 100) the
    // march aims at (960, 700) or (-760, -500), and moving() ends it once the target is in reach.
    return relative.y > 0 ? own + engine::Point(860, 600) : own - engine::Point(860, 600);
}

bool ArmyAI::checkCollide(const engine::Point& destination) const {
    const ArmyModel* model = m_pArmy->getArmyModel();
    if (!model) return false;
    // Read once for every other army: nothing in the loop moves an army.
    const int line = model->getLineIndex();
    const engine::Point front = frontOf(destination);
    for (ArmyController* other : battleController()->armyList()) {
        if (other == m_pArmy || other->getIsDead() || !other->getArmyModel()) continue;
        // Side is not looked at, so friend and foe on the same line both block.
        if (other->getArmyModel()->getLineIndex() != line) continue;
        if (front.distance(other->getWorldPos()) <= 110) return true;
    }
    return false;
}

engine::Point ArmyAI::frontOf(const engine::Point& destination) const {
    const engine::Point own = m_pArmy->getWorldPos();
    // With the army at (0, 0) and a destination to the right, the front is (61, 43). Another army
    // at (150, 100) is about 106 away from it, within 110, and blocks.
    return destination.x - own.x > 0 ? own + engine::Point(61, 43) : own - engine::Point(61, 43);
}

bool ArmyAI::isCollideFront(ArmyController* other, const engine::Point& destination) const {
    return frontOf(destination).distance(other->getWorldPos()) <= 110;
}

void ArmyAI::onFuncMovedToTarget() {
    enterState(kStanding);
}

void ArmyAI::fightTarget(ArmyController* target) {
    m_pTarget = target;
    enterState(kFighting);
}

bool ArmyAI::checkFight() {
    const auto armies = battleController()->armyList();
    for (ArmyController* army : armies) {
        if (army->getIsDead() || !army->isEnemy(m_pArmy)) continue;
        // Takes the first enemy in reach by list order, not by the target row that findTarget()
        // follows.
        if (m_pArmy->getAttackManage()->checkFight(army)) {
            fightTarget(army);
            return true;
        }
    }
    return false;
}

int ArmyAI::willMoveToSide() const {
    return m_pArmy->getArmyModel() && m_pArmy->getArmyModel()->getArmyTypeEx() == 1 ? 2 : 1;
}
