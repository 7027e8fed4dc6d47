/*
 * Runs a tower's cycle of finding a target, waiting out its interval and shooting. checkUpdate
 * hands each shot to AttackEffectManage with this tower as callback target, and damage is dealt
 * only when handleEffectCB gets that shot's parameters back. Attack strength is copied from the
 * model at set-up, while reach and fire rate are read from the model at each update.
 */
#include "battle/rules/DefenseController.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleAssert.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/DefenseModel.h"
#include "battle/rules/FormulaManageEx.h"
#include "battle/rules/PointCalculate.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/AttackEffectParam.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/DefenseView.h"
#include "engine/Create.h"
#include "engine/Log.h"

#include <cmath>

DefenseController* DefenseController::create(DefenseModel* model) {
    if (!model) return nullptr;
    return engine::create<DefenseController>([model](DefenseController* tower) {
        if (!tower->init()) return false;
        tower->initWithModel(model);
        return true;
    });
}

// The model is kept as a plain pointer, so it must outlive the tower. Calling this again restarts
// the timer and drops the target.
DefenseController* DefenseController::initWithModel(DefenseModel* model) {
    m_pDefenseModel = model;
    m_attackTimer = 0;
    m_pTarget = nullptr;
    m_formulaParam = FormulaParam();
    m_formulaParam.criticalRate = 0.1f;
    m_formulaParam.criticalDamage = 0.5f;
    m_formulaParam.attack = static_cast<float>(model->getAttack());
    m_formulaParam.attackFre = model->getAttackFre();
    m_formulaParam.generalLevel = static_cast<float>(model->getAvgLevel());
    m_formulaParam.soldierType = 1.0f;
    return this;
}

void DefenseController::setDefenseView(DefenseView* view) {
    m_pDefenseView = view;
}

DefenseView* DefenseController::getDefenseView() const {
    return m_pDefenseView.get();
}

// Without a view the model's start position stands in, so range checks still work.
engine::Point DefenseController::getWorldPos() const {
    if (DefenseView* view = getDefenseView()) return view->getPosition();
    return m_pDefenseModel ? m_pDefenseModel->getInitPxPos() : engine::Point();
}

void DefenseController::checkUpdate(float dt) {
    if (!m_pDefenseModel) return;
    BattleControllerEx* battle = battleController();
    // The timer also runs while there is no target, so a tower that has waited out its interval
    // fires in the same update in which it finds one.
    m_attackTimer += dt;
    ArmyController* target = m_pTarget.get();
    if (!target || target->getIsDead()) {
        m_pTarget = nullptr;
        target = nullptr;
        const engine::Point own = getWorldPos();
        for (ArmyController* army : battle->armyList()) {
            if (army->getIsDead() || army->isEnemyToPlayer(battle->getLeftPlayer())) continue;
            const engine::Point d = army->getWorldPos() - own;
            // Only the offset across one axis counts, not the straight distance: an offset of (43,
            // -30) gives 43 * -30 + 30 * 43 = 0 and is in reach however far it is extended.
            const float y = std::fabs(43.0f * d.y + 30.0f * d.x) / PointCalculate::axisLength();
            if (y <= static_cast<float>(m_pDefenseModel->getAttackDistance())) {
                target = army;
                m_pTarget = army;
                // The first match in list order wins, even if a later army is nearer.
                break;
            }
        }
    }
    if (DefenseView* view = BattleFrames::unseen() ? nullptr : getDefenseView())
        if (view->getParent())
            view->getParent()->reorderChild(view, BattleNumber::depthOf(view->getPosition()));
    // The rate is in shots per second: 0.5 means a wait of more than 2 seconds. A rate of 0 makes
    // the wait infinite, so the tower never fires.
    if (target && m_attackTimer > 1.0f / m_pDefenseModel->getAttackFre()) {
        // Time beyond the interval is dropped, so one update fires at most one shot.
        m_attackTimer = 0;
        auto param = engine::RefPtr<AttackEffectParam>::adopt(new AttackEffectParam());
        param->m_pDefense = this;
        param->m_pTarget = target;
        param->m_hurtArmies.emplace_back(target);
        param->m_pCallbackTarget = this;
        param->m_pfnCallback = static_cast<engine::SEL_CallFuncO>(&DefenseController::handleEffectCB);
        param->m_nSkillId = 0;
        param->m_nKind = 1;
        AttackEffectManage::getShare()->playAttack(param.get());
    }
}

void DefenseController::handleEffectCB(engine::Object* description) {
    auto* param = dynamic_cast<AttackEffectParam*>(description);
    BATTLE_ASSERT(param, "error");
    if (!param) return;
    // Loops over a copy, so the hits cannot disturb the iteration by changing the shot's own list.
    const auto hurt = param->m_hurtArmies;
    for (const auto& army : hurt) {
        // Dodge is drawn before the critical hit, and a dodge skips the second draw. Swapping them
        // would change the sequence taken from the shared generator.
        if (FormulaManageEx::hasDogde(army->getFormulaParam())) continue;
        const bool critical = FormulaManageEx::hasCriticalHit(army->getFormulaParam());
        const int damage = BattleNumber::toInt(
            FormulaManageEx::getAttackHurt(m_formulaParam, army->getFormulaParam(), critical, false));
        army->normalHurt(nullptr, damage, false);
    }
}
