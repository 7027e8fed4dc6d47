// AttackManageEx: one army's attack timer, its choice between a normal attack and its unique skill,
// the attack description handed to the effect manager, and the resolution of the hit when the effect
// calls back (dodge, critical, damage, life steal, damage return, power, passives, the skill's buffs).
// Also selects the armies a skill or skill effect touches (the hurt list).
//
// Shared statics, reset when a battle is prepared: the time since any army last attacked (the 0.3 s
// gate of every army's first attack) and the right side's skills in flight.
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <vector>

class ArmyController;

class AttackManageEx : public engine::Object {
public:
    using ArmyList = std::vector<engine::RefPtr<ArmyController>>;

    static float g_fAttackInterval;
    static int g_nRightSkillCount;
    // Resets both statics (battle init).
    static void resetStatics();

    AttackManageEx() = default;

    void initWithArmy(ArmyController* army);
    void startAttack(ArmyController* target);
    void stopAttack();
    void update(float dt);
    bool canUseSkill();
    void attackByNormal(ArmyController* target);
    void attackBySkill(ArmyController* target, int skillId);
    void handleEffectCB(engine::Object* description);
    bool checkFight(ArmyController* target) const;

    static void getBehurtListByType(ArmyController* attacker, ArmyController* target, int rangeType,
                                    int range, int side, ArmyList& out);
    static void getEffectTargetByCross(ArmyController* centre, bool wantEnemies, int range, ArmyList& out);
    static void getEffectTargetByCircle(ArmyController* centre, bool wantEnemies, int range, ArmyList& out);

    virtual int getNormalAttackDistance() const { return m_normalAttackDistance; }
    virtual void setNormalAttackDistance(int d) { m_normalAttackDistance = d; }
    virtual int getNormalAttackFre() const { return m_normalAttackFre; }
    virtual void setNormalAttackFre(int f) { m_normalAttackFre = f; }
    virtual ArmyController* getAttackTarget() const { return m_pAttackTarget.get(); }
    virtual void setAttackTarget(ArmyController* target) { m_pAttackTarget = target; }
    virtual int getIgnoreAttackDis() const { return m_ignoreAttackDis; }
    virtual void setIgnoreAttackDis(int ignore) { m_ignoreAttackDis = ignore; }
    virtual bool getNextSkill() const { return m_nextSkill; }
    virtual void setNextSkill(bool next) { m_nextSkill = next; }
    virtual int getAttackCount() const { return m_attackCount; }
    virtual int getComboCount() const { return m_comboCount; }
    virtual int getSkillCount() const { return m_skillCount; }
    virtual int getBehurtedCount() const { return m_behurtedCount; }
    bool isRightSide() const { return m_rightSide; }

private:
    void countAttack(ArmyController* target);

    int m_normalAttackDistance = 0;
    int m_normalAttackFre = 0;
    engine::WeakPtr<ArmyController> m_pAttackTarget;
    ArmyController* m_pOwner = nullptr;
    engine::WeakPtr<ArmyController> m_pLastTarget;
    bool m_attacking = false;
    float m_attackTimer = 100;
    bool m_rightSide = false;
    bool m_hasAttacked = false;
    float m_skillLock = 0;
    int m_ignoreAttackDis = 0;
    bool m_nextSkill = false;
    int m_attackCount = 0;
    int m_comboCount = 0;
    int m_skillCount = 0;
    int m_behurtedCount = 0;
};
