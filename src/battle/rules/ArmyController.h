// ArmyController: one army on the battlefield, built from its ArmyModel: HP, side and facing, the one
// entry of damage, healing and death, and the per-frame step of its timers, buffs, AI, mover and view.
//
// Rules kept here: HP at or below 0 kills (type-8 passives and attribute 42 first, which leaves 1 HP);
// an army dies once, so a hit that lands on a dead army changes nothing and "ARMY_DEAD" goes out once.
// Healing never raises HP above the starting HP; an army that enters with no HP is dead from the start. The
// view is not owned and held weakly. Main thread only.
#pragma once

#include "battle/rules/FormulaParam.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

class ArmyAI;
class ArmyModel;
class ArmyView;
class AttackManageEx;
class BuffManage;
class MoveControl;
class PlayerController;
class SkillManageEx;

class ArmyController : public engine::Object {
public:
    ArmyController();
    ~ArmyController() override;

    // Constructed, bound to model and auto-released; null without a model.
    static ArmyController* create(ArmyModel* model);
    // The engine's first step of create: nothing to set up before the model.
    bool init() { return true; }
    ArmyController* initWithArmyModel(ArmyModel* model);
    void setArmyView(ArmyView* view);
    ArmyView* getArmyView() const;
    void setHideHPBar(bool hide);
    // Not used by the battle: the general sprite's position in its view ((0, 0) without one), the point
    // itself, and two tests that always answer false.
    engine::Point getGeneralPos() const;
    engine::Point getRandPos(const engine::Point& point) const { return point; }
    bool isInGroup(int) const { return false; }
    bool isCollideFront(ArmyController*) const { return false; }
    void setInspire(float inspire) { m_formulaParam.inspire = inspire; }

    virtual ArmyModel* getArmyModel() const { return m_pArmyModel; }
    virtual ArmyAI* getAI() const { return m_pAI.get(); }
    virtual BuffManage* getBuffManage() const { return m_pBuffManage.get(); }
    virtual SkillManageEx* getSkillManage() const { return m_pSkillManage.get(); }
    virtual MoveControl* getMoveControl() const { return m_pMoveControl.get(); }
    virtual AttackManageEx* getAttackManage() const { return m_pAttackManage.get(); }
    virtual int getCurHP() const { return m_curHP; }
    virtual void setCurHP(int hp) { m_curHP = hp; }
    virtual int getLastHP() const { return m_lastHP; }
    virtual void setLastHP(int hp) { m_lastHP = hp; }
    virtual int getFace() const { return m_face; }
    virtual void setFace(int face) { m_face = face; }
    virtual bool getIsDead() const { return m_isDead; }
    virtual void setIsDead(bool dead) { m_isDead = dead; }
    virtual int getArmyType() const { return m_armyType; }
    virtual void setArmyType(int type) { m_armyType = type; }
    virtual float getTime() const { return m_time; }
    virtual void setTime(float time) { m_time = time; }
    virtual float getTimeRecover() const { return m_timeRecover; }
    virtual void setTimeRecover(float time) { m_timeRecover = time; }
    virtual int getTotalFightHurt() const { return m_totalFightHurt; }
    virtual void setTotalFightHurt(int hurt) { m_totalFightHurt = hurt; }
    virtual ArmyController* getSoulArmy() const { return m_pSoulArmy.get(); }
    virtual void setSoulArmy(ArmyController* army) { m_pSoulArmy = army; }
    FormulaParam& getFormulaParam() { return m_formulaParam; }
    const FormulaParam& getFormulaParam() const { return m_formulaParam; }
    // How often this army's death ran (0 or 1).
    int getDeathCount() const { return m_deathCount; }

    // Actions.
    void move(const engine::Point& destination, engine::Object* target, engine::SEL_CallFunc selector);
    void stand(int face);
    void standWithPosition(int face, const engine::Point& position);
    void attack(AttackManageEx* manager, ArmyController* target);

    // Damage and healing.
    void normalHurt(ArmyController* attacker, int hurt, bool critical);
    void skillHurt(ArmyController* attacker, int hurt, bool critical);
    void effectHurt(int hurt);
    void hurtBack(ArmyController* source, int hurt);
    void recover(int heal);
    void addHP(int heal);
    void subHP(int hurt);
    void dead();
    void resistAttack();
    void immuneAttack();
    void dodge();

    // Side: two armies are enemies exactly when one of them is on side 1.
    int sideType() const;
    bool isEnemy(const ArmyController* other) const;
    bool isEnemy(int armyType) const;
    bool isEnemyToPlayer(const PlayerController* player) const;
    bool isMyArmy() const;
    bool isInSameLine(const ArmyController* other) const;

    engine::Point getWorldPos() const;
    engine::Point getSoldierWorldPos() const;
    int getCurFace() const { return m_face; }
    int getAttackEffPower() const;
    static int getSoldierClass(int soldierType);
    float getRelativeHpPercent() const;
    float getAbsoluteHpPercent() const;
    int getMaxHp() const;
    bool needBlood(const ArmyController* attacker) const;

    virtual void checkUpdate(float dt);

private:
    void gainHurtPower();
    engine::Point placeWithoutView() const;

    engine::WeakPtr<ArmyView> m_pArmyView;
    ArmyModel* m_pArmyModel = nullptr;
    engine::RefPtr<ArmyAI> m_pAI;
    std::unique_ptr<BuffManage> m_pBuffManage;
    std::unique_ptr<SkillManageEx> m_pSkillManage;
    std::unique_ptr<MoveControl> m_pMoveControl;
    engine::RefPtr<AttackManageEx> m_pAttackManage;

protected:
    FormulaParam m_formulaParam;
    int m_curHP = 0;
    int m_lastHP = 0;
    int m_face = 0;
    bool m_isDead = true;
    int m_armyType = 0;
    float m_time = 0;
    float m_timeRecover = 0;
    int m_totalFightHurt = 0;
    engine::WeakPtr<ArmyController> m_pSoulArmy;
    bool m_hideHPBar = false;
    int m_deathCount = 0;
    // The view lists of the last step, kept to reuse their storage.
    std::vector<int> m_effectIcons;
    std::vector<int> m_effectSpecials;
    std::vector<int> m_effectWords;
    // The view and the buffs' look stamp the three lists were gathered for.
    engine::WeakPtr<ArmyView> m_buffLookView;
    uint64_t m_buffLookStamp = 0;
    // The view's depth among the others and the position it was worked out for.
    engine::Point m_depthAt;
    int m_depth = 0;
    bool m_depthKnown = false;
};
