/*
 * Keeps a side's power and spends it on lord skills. Gains and costs go through addPw and subPw,
 * which bound the power and then have the skills recheck their state. usePlayerSkill applies a
 * skill at once but leaves its cost pending; a countdown in update charges it later. A second
 * countdown there rewrites the requested counting marks in m_formulaParam.
 */
#include "battle/rules/PlayerController.h"
#include "battle/rules/BattleAssert.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleDataConfig.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/BuffFuncManage.h"
#include "battle/rules/BuffManage.h"
#include "battle/rules/KeptList.h"
#include "battle/rules/PlayerSkillModel.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/AttackEffectParam.h"
#include "engine/Log.h"

#include <climits>

namespace {

BattleDataConfig* config() {
    return Singleton<BattleDataConfig>::instance();
}

// Adds in 64 bits and clamps to the int range: INT_MAX + 1 stays INT_MAX instead of overflowing.
int addSaturated(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

} // namespace

PlayerController::PlayerController()
    : m_pUserInfo(engine::RefPtr<TargetUserInfo>::adopt(new TargetUserInfo())) {
    m_isDead = false;
    m_formulaParam.buffManage = getBuffManage();
}

void PlayerController::initPower(int side) {
    // The cap comes first, since addPw cuts the power to m_maxPw: with the cap still at 0 the
    // starting power would be lost.
    m_maxPw = config()->getMaxPw();
    m_curPw = 0;
    addPw(config()->getInitPw());
    // Pays out only the 607 buffs present at this moment.
    addPwByPassivityBuff();
    m_powerTick = 0;
    m_armyType = side;
    m_paramCountdown = 0;
    m_costCountdown = 0;
    m_pPendingSkill = nullptr;
}

void PlayerController::initWithPlayerInfo() {
    initPower(1);
}

void PlayerController::initWithUserInfo(const engine::Dictionary* user) {
    m_pUserInfo->initWithUserInfo(user);
    initPower(2);
}

void PlayerController::initWithPveNPC(int npcId) {
    m_pUserInfo->initWithPveNPC(npcId);
    initPower(3);
}

void PlayerController::resetForBattle() {
    m_requestedParams.clear();
    m_formulaParam = FormulaParam();
    // The fresh FormulaParam holds a null buffManage, so the constructor's link has to be set
    // again.
    m_formulaParam.buffManage = getBuffManage();
    m_curPw = 0;
    m_autoUsePS = false;
}

void PlayerController::initPlayerSkills(const std::vector<std::unique_ptr<PlayerSkillModel>>& models) {
    removeAllPlayerSkills();
    // Cleared before the new skills are set up, as their set-up casts passives on this controller.
    getBuffManage()->cleanAllBuff();
    m_pPendingSkill = nullptr;
    for (const auto& model : models) {
        auto skill = engine::RefPtr<PlayerSkill>::adopt(new PlayerSkill());
        // The skill keeps the raw model pointer, so the models have to outlive the skills.
        skill->initWithPlayerSkillModel(model.get(), this);
        skill->updateStateByPw(m_curPw);
        m_playerSkills.push_back(skill);
    }
}

void PlayerController::refreshSkills() {
    if (BattleBaseSceneEx* scene = battleController()->getBattleScene()) scene->refreshBattleUI();
    static std::vector<engine::RefPtr<PlayerSkill>> s_skills;
    // Walks a copy because updateStateByPw can dispatch an event, and a listener may change
    // m_playerSkills.
    const KeptList<engine::RefPtr<PlayerSkill>> skills(s_skills, m_playerSkills);
    for (const auto& skill : skills)
        skill->updateStateByPw(m_curPw);
}

// Bounds the power at the cap only: with m_maxPw 100, 95 + 10 gives 100. A negative n is not
// stopped at 0.
void PlayerController::addPw(int n) {
    m_curPw = addSaturated(m_curPw, n);
    if (m_curPw > m_maxPw) m_curPw = m_maxPw;
    refreshSkills();
}

void PlayerController::subPw(int n) {
    BATTLE_ASSERT(n <= m_curPw, "error");
    if (n > m_curPw) engine::logError("PlayerController::subPw %d above the power %d", n, m_curPw);
    // INT_MIN has no positive counterpart in int, so INT_MAX stands in for its negation. A cost
    // above the power ends at 0.
    m_curPw = addSaturated(m_curPw, n == INT_MIN ? INT_MAX : -n);
    if (m_curPw < 1) m_curPw = 0;
    refreshSkills();
}

void PlayerController::addPwByAttack() {
    addPw(BattleNumber::toInt(static_cast<float>(config()->getAddPwPerAttack()) +
                              getBuffManage()->getAttributeValue(604)));
}

void PlayerController::addPwBySkill() {
    addPw(BattleNumber::toInt(static_cast<float>(config()->getAddPwPerSkill()) +
                              getBuffManage()->getAttributeValue(606)));
}

void PlayerController::addPwByHurt() {
    addPw(BattleNumber::toInt(static_cast<float>(config()->getAddPwPerHurt()) +
                              getBuffManage()->getAttributeValue(605)));
}

void PlayerController::addPwByPassivityBuff() {
    addPw(BattleNumber::toInt(getBuffManage()->getAttributeValue(607)));
    // Removed once paid out, so a later call does not grant the same bonus again.
    getBuffManage()->removeBuffByAttribute(607);
}

void PlayerController::usePlayerSkill(int index) {
    const bool known = index >= 0 && static_cast<std::size_t>(index) < m_playerSkills.size();
    BATTLE_ASSERT(known, "error");
    if (!known) {
        engine::logError("PlayerController::usePlayerSkill has no skill %d", index);
        return;
    }
    engine::RefPtr<PlayerSkill> skill = m_playerSkills[static_cast<std::size_t>(index)];
    if (skill->getCost() > m_curPw || !skill->canUse()) return;
    engine::RefPtr<PlayerController> keep(this);
    skill->use(this);
    // A shared lockout of 2 s; enterCDState keeps a longer cooldown already running. It also stops
    // a second skill in the same automatic pass from replacing m_pPendingSkill.
    for (const auto& other : m_playerSkills)
        if (other != skill) other->enterCDState(2);
    // Reduces the living enemies to one: a later army replaces the choice when its y relative to
    // it is negative for side 1, or positive for the other sides; y 0 keeps the earlier one.
    // Without a living enemy the target stays null.
    ArmyController* target = nullptr;
    const auto armies = battleController()->armyList();
    for (ArmyController* army : armies) {
        if (army->getIsDead() || !army->isEnemy(m_armyType)) continue;
        if (!target) {
            target = army;
            continue;
        }
        const float y = battleController()->transToArmyCoord(target, army).y;
        if ((m_armyType == 1 && y < 0) || (m_armyType != 1 && y > 0)) target = army;
    }
    auto param = engine::RefPtr<AttackEffectParam>::adopt(new AttackEffectParam());
    param->m_pTarget = target;
    param->m_pCallbackTarget = this;
    param->m_pfnCallback = static_cast<engine::SEL_CallFuncO>(&PlayerController::onCBEffectFinish);
    param->m_nSkillId = skill->getPlayerSkillModel() ? skill->getPlayerSkillModel()->getSkillType() : 0;
    param->m_pPlayerSkill = skill.get();
    AttackEffectManage::getShare()->playHalfScreenSkill(param.get());
    m_pPendingSkill = skill;
    // The cost is charged by the second countdown step. When the call comes from update's
    // automatic loop, that same update already makes the first step.
    m_costCountdown = 2;
}

// Repeated ids count once, but each call restarts the countdown and so puts off the rewrite.
void PlayerController::clearParamNextFrame(int id) {
    m_requestedParams.insert(id);
    m_paramCountdown = 2;
}

void PlayerController::onScheduleClearParam() {
    // The ids stay in the set, so each later run refreshes all marks requested so far in the
    // battle.
    for (int id : m_requestedParams) {
        switch (id) {
        case 201:
            // Elapsed time out of 180 s: 150 s remaining gives 30.
            m_formulaParam.timeMark = BattleNumber::toInt(180.0f - battleController()->getRemainingTime());
            break;
        case 202:
            m_formulaParam.attackMark = BuffFuncManage::getTotalAttackCount(m_armyType);
            break;
        case 203:
            m_formulaParam.skillMark = BuffFuncManage::getTotalSkillCount(m_armyType);
            break;
        case 204:
            m_formulaParam.hurtMark = BuffFuncManage::getTotalBeAttackCount(m_armyType);
            break;
        default:
            BATTLE_ASSERT(false, "新增的计数参数么？");
            break;
        }
    }
}

void PlayerController::onScheduleSubAnger() {
    if (!m_pPendingSkill) return;
    engine::RefPtr<PlayerSkill> skill = m_pPendingSkill;
    // Taken out before charging, so one use is charged once; if initPower or initPlayerSkills
    // cleared it meanwhile, nothing is charged.
    m_pPendingSkill = nullptr;
    subPw(skill->getCost());
}

void PlayerController::update(float dt) {
    engine::RefPtr<PlayerController> keep(this);
    m_powerTick += dt;
    // The overshoot is dropped, not carried over. The configured gain is paid per tick, so a value
    // of 3 yields up to 10 a second.
    if (static_cast<double>(m_powerTick) >= 0.3) {
        m_powerTick = 0;
        addPw(config()->getAddPwPerSecond());
        addPw(BattleNumber::toInt(getBuffManage()->getAttributeValue(603)));
    }
    if (m_autoUsePS)
        for (std::size_t i = 0; i < m_playerSkills.size(); ++i)
            usePlayerSkill(static_cast<int>(i));
    static std::vector<engine::RefPtr<PlayerSkill>> s_skills;
    const KeptList<engine::RefPtr<PlayerSkill>> skills(s_skills, m_playerSkills);
    for (const auto& skill : skills)
        skill->update(dt);
    // Counted only while armed: the step that reaches 0 runs the task.
    if (m_paramCountdown > 0 && --m_paramCountdown == 0) onScheduleClearParam();
    if (m_costCountdown > 0 && --m_costCountdown == 0) onScheduleSubAnger();
}
