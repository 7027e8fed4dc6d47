/*
 * Runs one army's attacks from timer to hit. update waits out the attack interval and hands over
 * to the owner; attackByNormal or attackBySkill builds a description with the armies to be hurt
 * and gives it to AttackEffectManage, which returns it to handleEffectCB, where dodge, damage,
 * life steal and returned damage are settled. The owner can die or the battle finish between
 * launch and hit. Two statics are shared by all armies: one spaces out first attacks, the other
 * makes left-side skills wait for right-side ones.
 */
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleAssert.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/FormulaManageEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/SkillManageEx.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/AttackEffectParam.h"
#include "config/BarracksTable.h"
#include "config/SkillCfg.h"
#include "engine/Log.h"

#include <cmath>
#include <cstdlib>

float AttackManageEx::g_fAttackInterval = 0;
int AttackManageEx::g_nRightSkillCount = 0;

namespace {

PlayerController* sidePlayer(bool rightSide) {
    return rightSide ? battleController()->getRightPlayer() : battleController()->getLeftPlayer();
}

} // namespace

// A battle can finish with a right-side skill still in flight, and handleEffectCB then returns
// before lowering the count. Without this reset the leftover would hold back the left side's
// skills in the next battle.
void AttackManageEx::resetStatics() {
    g_fAttackInterval = 0;
    g_nRightSkillCount = 0;
}

// Accepts a null army, which yields the left side and soldier type 0. The owner is held as a plain
// pointer, without a reference, and the side is fixed here for the whole battle.
void AttackManageEx::initWithArmy(ArmyController* army) {
    m_pOwner = army;
    m_pAttackTarget = nullptr;
    m_pLastTarget = nullptr;
    m_attacking = false;
    m_hasAttacked = false;
    m_skillLock = 0;
    m_ignoreAttackDis = 0;
    m_nextSkill = false;
    m_attackCount = m_comboCount = m_skillCount = m_behurtedCount = 0;
    // Starting at 100 lets the first attack skip the interval wait for any frequency above 0.01;
    // the shared 0.3 gate in update then decides when it goes.
    m_attackTimer = 100;
    m_rightSide = army && army->isEnemyToPlayer(battleController()->getLeftPlayer());
    const int soldierType = army && army->getArmyModel() ? army->getArmyModel()->getSoldierType() : 0;
    const tagSOLDIERSDETAILEDINFO row = Singleton<BarracksTable>::instance()->getInfoByID(soldierType);
    m_normalAttackDistance = row.attackDistance;
    m_normalAttackFre = BattleNumber::toInt(row.attackFre);
}

void AttackManageEx::startAttack(ArmyController* target) {
    m_pAttackTarget = target;
    m_attacking = true;
}

void AttackManageEx::stopAttack() {
    m_attacking = false;
    m_pAttackTarget = nullptr;
}

void AttackManageEx::update(float dt) {
    m_attackTimer += dt;
    // The lock runs down even while the army is not attacking, so this stands before the early
    // returns. From 2, a frame of 0.1 leaves 1.9, and it stops at 0.
    if (m_skillLock > 2) m_skillLock = 2;
    if (m_skillLock > 0) m_skillLock -= dt;
    if (m_skillLock < 0) m_skillLock = 0;
    if (!m_attacking || !m_pOwner) return;
    ArmyController* target = m_pAttackTarget.get();
    if (!target || target->getIsDead()) {
        m_attacking = false;
        return;
    }
    const float f = FormulaManageEx::getCurAttackFre(m_pOwner->getFormulaParam());
    // Negated so that NaN is refused along with zero and negative values before the division
    // below.
    if (!(f > 0)) return;
    // A frequency of 0.5 asks for more than 2 seconds between attacks. The first attack also needs
    // more than 0.3 since any army last attacked, a time BattleControllerEx::update counts up;
    // afterwards only the army's own timer holds it back.
    if (m_attackTimer > 1.0f / f && (m_hasAttacked || static_cast<double>(g_fAttackInterval) > 0.3)) {
        m_attackTimer = 0;
        engine::RefPtr<ArmyController> keep(target);
        m_pOwner->attack(this, target);
        g_fAttackInterval = 0;
        m_hasAttacked = true;
    }
}

// A left-side army whose draw succeeds while a right-side skill is in flight gets false but keeps
// the win in m_nextSkill, so a later call returns true once the count is back to 0, whatever the
// new draw says. A skill id below 1 means there is nothing to use.
bool AttackManageEx::canUseSkill() {
    if (!m_pOwner) return false;
    const int id = m_pOwner->getSkillManage()->getUniqueSkillID();
    if (id < 1) return false;
    const bool draw = FormulaManageEx::hasTriggerSkill(m_pOwner->getFormulaParam(), m_skillLock > 0);
    if (draw || m_nextSkill) {
        if (m_rightSide || g_nRightSkillCount <= 0) return true;
        m_nextSkill = true;
    }
    return false;
}

// Counts launches, not hits, so a dodged attack counts too, and only the main target's
// m_behurtedCount rises. Two attacks on one target followed by two on another give m_attackCount 4
// and m_comboCount 2: changing target skips one count but resets nothing.
void AttackManageEx::countAttack(ArmyController* target) {
    m_attackCount += 1;
    if (target) target->getAttackManage()->m_behurtedCount += 1;
    if (target && target == m_pLastTarget.get()) m_comboCount += 1;
    m_pLastTarget = target;
}

// The target must not be null: it becomes the only entry of the hurt list, and handleEffectCB
// dereferences each entry.
void AttackManageEx::attackByNormal(ArmyController* target) {
    auto param = engine::RefPtr<AttackEffectParam>::adopt(new AttackEffectParam());
    param->m_pAttacker = m_pOwner;
    param->m_pTarget = target;
    param->m_pCallbackTarget = this;
    param->m_pfnCallback = static_cast<engine::SEL_CallFuncO>(&AttackManageEx::handleEffectCB);
    param->m_nSkillId = 0;
    param->m_hurtArmies.push_back(engine::RefPtr<ArmyController>(target));
    AttackEffectManage::getShare()->playAttack(param.get());
    countAttack(target);
}

void AttackManageEx::attackBySkill(ArmyController* target, int skillId) {
    if (m_rightSide) g_nRightSkillCount += 1;
    auto param = engine::RefPtr<AttackEffectParam>::adopt(new AttackEffectParam());
    param->m_pAttacker = m_pOwner;
    param->m_pTarget = target;
    param->m_pCallbackTarget = this;
    param->m_pfnCallback = static_cast<engine::SEL_CallFuncO>(&AttackManageEx::handleEffectCB);
    param->m_nSkillId = skillId;
    m_skillLock = 2;
    m_skillCount += 1;
    countAttack(target);
    const SkillInfoS row = Singleton<SkillCfg>::instance()->getSkillInfo(skillId);
    // The victims are fixed at launch, so armies that move in or out before the effect lands
    // change nothing. Side 2 picks the target's own side for a cross around the target (type 1)
    // but the attacker's enemies for a circle around the attacker (type 2).
    getBehurtListByType(m_pOwner, target, row.attackRangeType, row.attackRange, 2, param->m_hurtArmies);
    AttackEffectManage::getShare()->playAttack(param.get());
}

void AttackManageEx::handleEffectCB(engine::Object* description) {
    auto* param = dynamic_cast<AttackEffectParam*>(description);
    BATTLE_ASSERT(param, "error");
    if (!param) return;
    if (param->m_nState != 1 || !m_pOwner || m_pOwner->getIsDead() || battleController()->getHasFinish())
        return;
    // A hit could release an army or this object, so references are held on itself, the owner and
    // the attacker, and the hurt list is copied out of the description.
    engine::RefPtr<AttackManageEx> keepSelf(this);
    engine::RefPtr<ArmyController> keepOwner(m_pOwner);
    ArmyController* attacker = param->m_pAttacker.get() ? param->m_pAttacker.get() : m_pOwner;
    engine::RefPtr<ArmyController> keepAttacker(attacker);
    ArmyController* target = param->m_pTarget.get();
    const ArmyList hurt = param->m_hurtArmies;
    SkillManageEx* skills = attacker->getSkillManage();
    skills->triggerPassivitySkill(1, target, 0, nullptr);
    skills->triggerPassivitySkill(4, target, static_cast<float>(m_attackCount), nullptr);
    const FormulaParam& own = m_pOwner->getFormulaParam();
    if (param->m_nSkillId < 1) {
        sidePlayer(m_rightSide)->addPwByAttack();
        int steal = 0;
        for (const auto& victim : hurt) {
            if (FormulaManageEx::hasDogde(victim->getFormulaParam())) {
                victim->dodge();
                continue;
            }
            const bool crit = FormulaManageEx::hasCriticalHit(own);
            const int damage = BattleNumber::toInt(
                FormulaManageEx::getAttackHurt(own, victim->getFormulaParam(), crit, false));
            victim->normalHurt(attacker, damage, crit);
            steal = BattleNumber::toInt(static_cast<float>(steal) +
                                        FormulaManageEx::getCurNormalSuckHP(attacker->getFormulaParam()) *
                                            static_cast<float>(damage));
            // Returned damage starts from a second getAttackHurt figure, taken with the last
            // argument true; the skill branch starts from the damage dealt.
            const int base = BattleNumber::toInt(
                FormulaManageEx::getAttackHurt(own, victim->getFormulaParam(), crit, true));
            const int back =
                BattleNumber::toInt(FormulaManageEx::getCurHurtBack(victim->getFormulaParam(), base));
            if (back >= 1) attacker->hurtBack(victim.get(), back);
        }
        if (steal >= 1) attacker->recover(steal);
        return;
    }
    if (m_rightSide) g_nRightSkillCount -= 1;
    m_nextSkill = false;
    sidePlayer(m_rightSide)->addPwBySkill();
    skills->triggerPassivitySkill(7, target, static_cast<float>(m_skillCount), nullptr);
    int steal = 0;
    for (const auto& victim : hurt) {
        // The list dates from the launch, so a victim may have died before the skill lands.
        if (victim->getIsDead()) continue;
        if (FormulaManageEx::hasDogde(victim->getFormulaParam())) {
            victim->dodge();
            continue;
        }
        const bool crit = FormulaManageEx::hasCriticalHit(own);
        const int damage =
            BattleNumber::toInt(FormulaManageEx::getSkillHurt(own, victim->getFormulaParam(), crit));
        victim->skillHurt(attacker, damage, crit);
        steal = BattleNumber::toInt(static_cast<float>(steal) +
                                    FormulaManageEx::getCurSkillSuckHP(attacker->getFormulaParam(), damage));
        const int back =
            BattleNumber::toInt(FormulaManageEx::getCurHurtBack(victim->getFormulaParam(), damage));
        if (back >= 1) attacker->hurtBack(victim.get(), back);
    }
    if (steal >= 1) attacker->recover(steal);
    // Runs after the loop, so what the skill itself adds cannot alter the damage of this same hit.
    SkillManageEx::useSkill(m_pOwner, target, param->m_nSkillId);
}

// Compares the reach with the offset along the army y axis only, less 30 for each line between the
// two: a distance of 200 across two lines leaves 140. A negative bound fails for every offset. The
// indexes are subtracted in long long because the difference of two ints can overflow an int. A
// nonzero m_ignoreAttackDis answers true before the null checks.
bool AttackManageEx::checkFight(ArmyController* target) const {
    if (m_ignoreAttackDis != 0) return true;
    if (!m_pOwner || !target || !m_pOwner->getArmyModel() || !target->getArmyModel()) return false;
    const long long lines = std::llabs(static_cast<long long>(m_pOwner->getArmyModel()->getLineIndex()) -
                                       target->getArmyModel()->getLineIndex());
    const engine::Point p = battleController()->transToArmyCoord(m_pOwner, target);
    const long long bound = static_cast<long long>(m_normalAttackDistance) - 30LL * lines;
    return std::fabs(p.y) <= static_cast<float>(bound);
}

// Appends to out without clearing it. side matters only for types 1 and 2; types 3 and 4 take the
// target's side, 5 the attacker's living enemies and 6 its living friends. A missing centre in
// types 1 to 4 is logged and adds nothing; an unknown type adds nothing silently.
void AttackManageEx::getBehurtListByType(ArmyController* attacker, ArmyController* target, int rangeType,
                                         int range, int side, ArmyList& out) {
    const auto& armies = battleController()->armyList();
    switch (rangeType) {
    case 1:
        if (!target || range < 0) {
            BATTLE_ASSERT(false, "配置错误?");
            return;
        }
        if (range == 0) {
            out.emplace_back(target);
            return;
        }
        getEffectTargetByCross(target, side == 1, range, out);
        return;
    case 2:
        if (!attacker || range < 0) {
            BATTLE_ASSERT(false, "配置错误?");
            return;
        }
        if (range == 0) {
            out.emplace_back(attacker);
            return;
        }
        getEffectTargetByCircle(attacker, side == 2, range, out);
        return;
    case 3:
        if (!target) {
            BATTLE_ASSERT(false, "配置错误?");
            return;
        }
        for (ArmyController* army : armies) {
            if (army->getIsDead() || army->isEnemy(target)) continue;
            const engine::Point p = battleController()->transToArmyCoord(target, army);
            // The magnitude of range is used, so -100 selects like 100; in type 4 a negative range
            // selects nobody.
            if (std::fabs(static_cast<double>(p.y)) <= std::fabs(static_cast<double>(range)))
                out.emplace_back(army);
        }
        return;
    case 4:
        if (!target) {
            BATTLE_ASSERT(false, "配置错误?");
            return;
        }
        for (ArmyController* army : armies) {
            if (army->getIsDead() || army->isEnemy(target) || !army->isInSameLine(target)) continue;
            if (army->getWorldPos().distance(target->getWorldPos()) <= static_cast<float>(range))
                out.emplace_back(army);
        }
        return;
    case 5:
        if (!attacker) return;
        for (ArmyController* army : armies)
            if (!army->getIsDead() && army->isEnemy(attacker->sideType())) out.emplace_back(army);
        return;
    case 6:
        if (!attacker) return;
        for (ArmyController* army : armies)
            if (!army->getIsDead() && !army->isEnemy(attacker->sideType())) out.emplace_back(army);
        return;
    case 7:
    case 8:
        if (target) out.emplace_back(target);
        return;
    default:
        return;
    }
}

// On the centre's own line the range limits the y offset; on other lines it limits the x offset,
// and y is fixed at 80. With range 120, an army at y 100 is taken on the same line but not on
// another, where y 50 and x 110 would do.
void AttackManageEx::getEffectTargetByCross(ArmyController* centre, bool wantEnemies, int range,
                                            ArmyList& out) {
    for (ArmyController* army : battleController()->armyList()) {
        if (army->getIsDead() || army->isEnemy(centre) != wantEnemies) continue;
        const engine::Point p = battleController()->transToArmyCoord(centre, army);
        const float r = std::fabs(static_cast<float>(range));
        if (army->isInSameLine(centre)) {
            if (std::fabs(p.y) <= r) out.emplace_back(army);
        } else if (std::fabs(p.y) <= 80 && std::fabs(p.x) <= r) {
            out.emplace_back(army);
        }
    }
}

// Measures straight world distance without regard to lines, so a negative range selects nobody.
void AttackManageEx::getEffectTargetByCircle(ArmyController* centre, bool wantEnemies, int range,
                                             ArmyList& out) {
    for (ArmyController* army : battleController()->armyList()) {
        if (army->getIsDead() || army->isEnemy(centre) != wantEnemies) continue;
        if (army->getWorldPos().distance(centre->getWorldPos()) <= static_cast<float>(range))
            out.emplace_back(army);
    }
}
