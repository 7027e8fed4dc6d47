/*
 * Carries an army through a battle on top of its model, which supplies the starting figures, and
 * an optional view, which holds its position. initWithArmyModel comes first: it copies the figures
 * into the formula parameters and binds the AI, skill and attack managers. Hits enter through
 * normalHurt, skillHurt, effectHurt or hurtBack and meet in subHP, from where a lethal one goes on
 * to dead(), which sends the event. checkUpdate is the step for each frame, and the AI it runs
 * calls back into move and stand.
 */
#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleAssert.h"

#include "engine/Create.h"

#include "battle/rules/ArmyAI.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleDataConfig.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/BuffManage.h"
#include "battle/rules/FormulaManageEx.h"
#include "battle/rules/MoveControl.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PointCalculate.h"
#include "battle/rules/SkillManageEx.h"
#include "battle/view/ArmyView.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/BattleFrames.h"
#include "config/BarracksTable.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Log.h"

#include <climits>

ArmyController::ArmyController()
    : m_pAI(engine::RefPtr<ArmyAI>::adopt(new ArmyAI())), m_pBuffManage(std::make_unique<BuffManage>()),
      m_pSkillManage(std::make_unique<SkillManageEx>()), m_pMoveControl(std::make_unique<MoveControl>()),
      m_pAttackManage(engine::RefPtr<AttackManageEx>::adopt(new AttackManageEx())) {
    m_pBuffManage->initBuffDelegate(this);
}

ArmyController::~ArmyController() = default;

ArmyController* ArmyController::create(ArmyModel* model) {
    if (!model) return nullptr;
    return engine::create<ArmyController>([model](ArmyController* army) {
        if (!army->init()) return false;
        army->initWithArmyModel(model);
        return true;
    });
}

ArmyController* ArmyController::initWithArmyModel(ArmyModel* model) {
    m_pArmyModel = model;
    m_curHP = m_lastHP = model->getInitBloodNum();
    m_isDead = false;
    m_deathCount = 0;
    // An army that enters without HP has fallen before the battle: dead, and no death to announce.
    if (m_curHP <= 0) {
        m_curHP = m_lastHP = 0;
        m_isDead = true;
        // dead() tests this count, not m_isDead, so the 1 keeps it from sending the event for this
        // army.
        m_deathCount = 1;
    }
    m_face = model->getArmyDirection();
    m_armyType = model->getArmyTypeEx();
    m_time = m_timeRecover = 0;
    m_totalFightHurt = 0;
    m_hideHPBar = false;
    FormulaParam& p = m_formulaParam;
    // Back to the defaults before the copy. This also wipes the inspire value, so setInspire has
    // to be called after this method.
    p = FormulaParam();
    p.criticalRate = model->getArmyCrit();
    p.dodgeRate = model->getArmyDodge();
    p.criticalDamage = model->getArmyCritDamage();
    p.skillHurt = static_cast<float>(model->getSkillHurt());
    p.attack = static_cast<float>(model->getArmyInitHurt());
    p.defense = static_cast<float>(model->getArmyInitDefend());
    p.initHP = static_cast<float>(model->getInitBloodNum());
    p.maxHP = static_cast<float>(model->getMaxBloodNum());
    p.attackFre = model->getArmyAttackFre();
    p.moveSpeed = static_cast<float>(model->getArmyInitSpeed());
    p.skillTriggerRate = model->getSkillTriggerRatio();
    p.intellect = static_cast<float>(model->getGeneralIntellect());
    p.generalLevel = static_cast<float>(model->getGeneralLevel());
    p.soldierType = static_cast<float>(model->getSoldierType());
    p.buffManage = m_pBuffManage.get();
    m_pAI->initWithArmy(this);
    m_pSkillManage->initWithArmy(this);
    m_pAttackManage->initWithArmy(this);
    return this;
}

void ArmyController::setArmyView(ArmyView* view) {
    m_pArmyView = view;
    m_pMoveControl->setNode(view);
    if (view && view->getParent())
        view->getParent()->reorderChild(view, BattleNumber::depthOf(view->getPosition()));
}

ArmyView* ArmyController::getArmyView() const {
    return m_pArmyView.get();
}

engine::Point ArmyController::getGeneralPos() const {
    ArmyView* view = getArmyView();
    engine::Sprite* general = view ? view->getGeneralSprite() : nullptr;
    return general ? general->getPosition() : engine::Point();
}

void ArmyController::setHideHPBar(bool hide) {
    m_hideHPBar = hide;
    if (ArmyView* view = getArmyView()) view->setHideHPBar(hide);
}

void ArmyController::move(const engine::Point& destination, engine::Object* target,
                          engine::SEL_CallFunc selector) {
    const engine::Point current = getWorldPos();
    const float distance = current.distance(destination);
    const float speed = FormulaManageEx::getCurMoveSpeed(m_formulaParam);
    engine::RefPtr<engine::Object> keep(target);
    // Written as a negation so that NaN is caught too. An army that cannot move reports arrival at
    // once instead of leaving the caller waiting for the callback.
    if (!(speed > 0)) {
        stand(m_face);
        if (target && selector) (target->*selector)();
        return;
    }
    const float time = distance / speed;
    if (!(time > 0)) {
        stand(m_face);
        if (target && selector) (target->*selector)();
        return;
    }
    // Velocity has the length of speed: from (0, 0) to (300, 400) at speed 100 the distance is
    // 500, the time 5 and the velocity (60, 80).
    const engine::Point velocity = (destination - current) * (1.0f / time);
    m_face = Singleton<PointCalculate>::instance()->ppDirection(destination, current);
    if (ArmyView* view = getArmyView()) view->playMove(m_face);
    m_pMoveControl->start(velocity, time, target, selector);
}

void ArmyController::stand(int face) {
    m_pMoveControl->stop();
    m_face = face;
    if (ArmyView* view = getArmyView()) {
        view->stopAllActions();
        view->playStand(face);
    }
}

void ArmyController::standWithPosition(int face, const engine::Point& position) {
    stand(face);
    if (ArmyView* view = getArmyView()) view->setPosition(position);
}

void ArmyController::attack(AttackManageEx* manager, ArmyController* target) {
    if (!manager || !target) return;
    const int skill = m_pSkillManage->getUniqueSkillID();
    if (m_pAttackManage->canUseSkill())
        manager->attackBySkill(target, skill);
    else
        manager->attackByNormal(target);
    m_pMoveControl->stop();
    m_face = Singleton<PointCalculate>::instance()->ppDirection(target->getWorldPos(), getWorldPos());
    if (ArmyView* view = getArmyView()) {
        view->stopAllActions();
        view->playAttack(m_face);
    }
}

void ArmyController::gainHurtPower() {
    // The power goes to the side that was hit: an enemy of the left player adds to the right
    // player's power, any other army to the left's.
    if (isEnemyToPlayer(battleController()->getLeftPlayer()))
        battleController()->getRightPlayer()->addPwByHurt();
    else
        battleController()->getLeftPlayer()->addPwByHurt();
}

void ArmyController::subHP(int hurt) {
    if (ArmyController* soul = getSoulArmy()) {
        // A soul army takes the hit in this army's place. The test against this stops an army
        // linked to itself from calling subHP without end.
        if (soul != this) {
            soul->subHP(hurt);
            return;
        }
    }
    if (m_isDead) return;
    engine::RefPtr<ArmyController> keep(this);
    const int old = m_curHP;
    // Worked out in 64 bits, then clamped: with 10 HP a hurt of -2147483647 gives 2147483657,
    // which is held at INT_MAX.
    const long long next = static_cast<long long>(m_curHP) - hurt;
    m_curHP = next < INT_MIN ? INT_MIN : (next > INT_MAX ? INT_MAX : static_cast<int>(next));
    if (m_curHP <= 0) {
        // The passive runs before the attribute is read, so a buff of attribute 42 that it adds
        // can still save the army. HP is not compared again afterwards: a heal inside the passive
        // does not prevent dead().
        m_pSkillManage->triggerPassivitySkill(8, this, 0, nullptr);
        if (m_pBuffManage->hasAttribute(42))
            m_curHP = 1;
        else
            dead();
    }
    // Counts HP really lost, not the size of the hit: a hit of 100 on 30 HP adds 30 when the army
    // dies and 29 when attribute 42 leaves it 1.
    m_totalFightHurt = BattleNumber::toInt(static_cast<double>(m_totalFightHurt) + old - m_curHP);
    if (ArmyView* view = getArmyView()) view->updateBlood(m_curHP, getMaxHp());
}

void ArmyController::normalHurt(ArmyController* attacker, int hurt, bool critical) {
    if (m_isDead) return;
    engine::RefPtr<ArmyController> keep(this);
    // A hit of 0 shows the text and still runs on, so passives trigger and power is gained.
    if (hurt == 0) resistAttack();
    if (attacker) {
        m_pSkillManage->triggerPassivitySkill(2, attacker, 0, nullptr);
        m_pSkillManage->triggerPassivitySkill(
            5, attacker, static_cast<float>(m_pAttackManage->getBehurtedCount()), nullptr);
    }
    subHP(hurt);
    if (ArmyView* view = getArmyView()) {
        view->showHurtNum(hurt, 2, critical);
        if (needBlood(attacker)) view->playSubBlood();
    }
    gainHurtPower();
    if (critical)
        if (ArmyView* view = getArmyView()) view->playTextEff(25);
}

void ArmyController::skillHurt(ArmyController* attacker, int hurt, bool critical) {
    if (m_isDead) return;
    engine::RefPtr<ArmyController> keep(this);
    if (hurt == 0) resistAttack();
    m_pSkillManage->triggerPassivitySkill(2, attacker, 0, nullptr);
    m_pSkillManage->triggerPassivitySkill(5, attacker,
                                          static_cast<float>(m_pAttackManage->getBehurtedCount()), nullptr);
    subHP(hurt);
    if (ArmyView* view = getArmyView()) view->showHurtNum(hurt, 0, critical);
    gainHurtPower();
}

// Sets off no type 2 or type 5 passives and gives no power, unlike a hit by an attacker.
void ArmyController::effectHurt(int hurt) {
    if (m_isDead) return;
    subHP(hurt);
    if (ArmyView* view = getArmyView()) view->showHurtNum(hurt, 1, false);
}

// Gives power like a direct hit but leaves out the type 2 and type 5 passives, so a returned hit
// does not trigger them in turn.
void ArmyController::hurtBack(ArmyController*, int hurt) {
    if (m_isDead) return;
    engine::RefPtr<ArmyController> keep(this);
    subHP(hurt);
    if (ArmyView* view = getArmyView()) view->showHurtNum(hurt, 1, false);
    gainHurtPower();
    if (ArmyView* view = getArmyView()) view->playTextEff(26);
}

void ArmyController::addHP(int heal) {
    if (m_isDead) return;
    // The cap is the starting HP, not the maximum: an army that began with 600 of 1000 and has 550
    // left gets to 600 from a heal of 100, and its bar shows 600 of 1000.
    const int cap = m_pArmyModel ? m_pArmyModel->getInitBloodNum() : m_curHP;
    const long long next = static_cast<long long>(m_curHP) + heal;
    // A negative heal lowers HP without any death step; damage belongs in subHP.
    m_curHP = next > cap ? cap : (next < INT_MIN ? INT_MIN : static_cast<int>(next));
    if (ArmyView* view = getArmyView()) view->updateBlood(m_curHP, getMaxHp());
}

void ArmyController::recover(int heal) {
    if (m_isDead) return;
    addHP(heal);
    if (ArmyView* view = getArmyView()) {
        view->showHurtNum(heal, 3, false);
        view->playAddBloodEff(false);
    }
}

void ArmyController::dead() {
    if (m_deathCount > 0) return;
    engine::RefPtr<ArmyController> keep(this);
    // Count and flags are set before the view and the event, so a listener that hits this army or
    // calls dead() again gets nowhere.
    m_deathCount += 1;
    m_curHP = 0;
    m_isDead = true;
    m_pMoveControl->stop();
    if (ArmyView* view = getArmyView()) {
        AttackEffectManage::getShare()->delEffectByTar(this);
        view->playDead();
        view->updateBlood(0, getMaxHp());
    }
    GameEventListener::shareGameEventListener()->dispatcherEvent("ARMY_DEAD", this);
}

void ArmyController::resistAttack() {
    if (ArmyView* view = getArmyView()) view->playTextEff(21);
}

void ArmyController::immuneAttack() {
    if (ArmyView* view = getArmyView()) view->playTextEff(22);
}

void ArmyController::dodge() {
    if (ArmyView* view = getArmyView()) view->playTextEff(24);
}

int ArmyController::sideType() const {
    // The model's side wins; m_armyType, and so setArmyType, counts only for an army without a
    // model.
    return m_pArmyModel ? m_pArmyModel->getArmyTypeEx() : m_armyType;
}

bool ArmyController::isEnemy(const ArmyController* other) const {
    return other && isEnemy(other->sideType());
}

bool ArmyController::isEnemy(int armyType) const {
    // Only side 1 against the rest matters: 1 and 2 are enemies, 2 and 3 are not.
    return (sideType() == 1) != (armyType == 1);
}

bool ArmyController::isEnemyToPlayer(const PlayerController* player) const {
    return player && isEnemy(player->getArmyType());
}

bool ArmyController::isMyArmy() const {
    return m_pArmyModel && m_pArmyModel->getArmyUserId() == player()->getUserId();
}

bool ArmyController::isInSameLine(const ArmyController* other) const {
    return other && m_pArmyModel && other->m_pArmyModel &&
           m_pArmyModel->getLineIndex() == other->m_pArmyModel->getLineIndex();
}

engine::Point ArmyController::getWorldPos() const {
    if (ArmyView* view = getArmyView()) return view->getPosition();
    BATTLE_ASSERT(false, "暂时只支持有视图的");
    return placeWithoutView();
}

engine::Point ArmyController::getSoldierWorldPos() const {
    if (ArmyView* view = getArmyView()) return view->getPosition();
    BATTLE_ASSERT(false, "暂时只支持有视图的");
    return placeWithoutView();
}

engine::Point ArmyController::placeWithoutView() const {
    // Without a view the army stands where the set-up placed it.
    return m_pArmyModel ? m_pArmyModel->getInitWorldPoint() : engine::Point();
}

int ArmyController::getAttackEffPower() const {
    const int level = m_pArmyModel ? m_pArmyModel->getStyleLevel() : 1;
    return level < 1 ? 1 : level;
}

int ArmyController::getSoldierClass(int soldierType) {
    return Singleton<BarracksTable>::instance()->getSoldierType(soldierType);
}

// Measured against the starting HP, while getAbsoluteHpPercent uses the maximum: 300 HP left of a
// start of 600 and a maximum of 1000 give 0.5 and 0.3.
float ArmyController::getRelativeHpPercent() const {
    const int init = m_pArmyModel ? m_pArmyModel->getInitBloodNum() : 0;
    return init > 0 ? static_cast<float>(m_curHP) / static_cast<float>(init) : 0.0f;
}

float ArmyController::getAbsoluteHpPercent() const {
    const int max = getMaxHp();
    return max > 0 ? static_cast<float>(m_curHP) / static_cast<float>(max) : 0.0f;
}

int ArmyController::getMaxHp() const {
    return m_pArmyModel ? m_pArmyModel->getMaxBloodNum() : 0;
}

bool ArmyController::needBlood(const ArmyController* attacker) const {
    if (!attacker || !attacker->m_pArmyModel) return false;
    const int soldierClass = getSoldierClass(attacker->m_pArmyModel->getSoldierType());
    return soldierClass != 2 && soldierClass != 4;
}

void ArmyController::checkUpdate(float dt) {
    if (m_isDead) return;
    engine::RefPtr<ArmyController> keep(this);
    m_time += dt;
    // The timer goes back to 0 only when a type 6 passive fires, so until then the passive is
    // offered the full time since the last firing.
    if (m_pSkillManage->triggerPassivitySkill(6, this, m_time, nullptr)) m_time = 0;
    m_timeRecover += dt;
    if (m_timeRecover >= Singleton<BattleDataConfig>::instance()->getDurTotalRecover().first) {
        // Restarts from 0 and drops the excess: with an interval of 1 and steps of 0.3, healing
        // comes at 1.2 and then again 1.2 later.
        m_timeRecover = 0;
        addHP(BattleNumber::toInt(FormulaManageEx::getRecoverByTotal(m_formulaParam)));
    }
    ArmyView* view = getArmyView();
    // What the buffs show (icons, effects, words) and the view's depth among the others are pictures:
    // an unseen battle works none of them out.
    if (BattleFrames::unseen()) view = nullptr;
    // The buffs give the same icons and specials, and no words, until one is added or removed: the
    // lists are gathered again (and the icon row given them) only then, or for another view.
    const uint64_t look = m_pBuffManage->lookStamp();
    // A null view always lands here and is stored as null, so the first step with a view gathers
    // the lists again even if the stamp has not changed.
    if (!view || m_buffLookView.get() != view || m_buffLookStamp != look) {
        m_effectIcons.clear();
        m_effectSpecials.clear();
        m_effectWords.clear();
        m_buffLookView = view;
        m_buffLookStamp = look;
        if (view) {
            m_pBuffManage->collectBuffEffects(m_effectIcons, m_effectSpecials, m_effectWords);
            view->updateSkillIcon(m_effectIcons);
        }
    } else {
        // Words play once: left in the list, they would play again on every step.
        m_effectWords.clear();
    }
    if (view) {
        view->updataSpecialEff(m_effectSpecials);
        for (auto it = m_effectWords.rbegin(); it != m_effectWords.rend(); ++it)
            view->playTextEff(*it);
        if (view->getParent()) {
            // The depth of a view that has not moved is the one worked out last.
            const engine::Point at = view->getPosition();
            if (!m_depthKnown || !(at == m_depthAt)) {
                m_depthAt = at;
                m_depth = BattleNumber::depthOf(at);
                m_depthKnown = true;
            }
            view->getParent()->reorderChild(view, m_depth);
        }
    }
    // Buffs go first, so the AI sees a stun that starts or ends in this step; the mover follows
    // the AI, so a march ordered or stopped now takes effect in the same step. If a buff kills the
    // army here, the AI returns by its own test and dead() has already stopped the mover.
    m_pBuffManage->update(dt);
    m_pAI->update(dt);
    m_pMoveControl->update(dt);
    // Fetched again because the local view is null in an unseen battle, where the view's own
    // update still runs.
    if (ArmyView* v = getArmyView()) v->update(dt);
}
