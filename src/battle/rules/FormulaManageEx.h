// FormulaManageEx: the combat formulas over FormulaParam records and their buffs: current values,
// normal and skill damage, and the chance draws. All arithmetic is 32-bit float unless noted; every
// draw comes from the shared engine::Random (the battle's one generator).
#pragma once

#include "battle/rules/FormulaParam.h"

class FormulaManageEx {
public:
    static float getInitAttack(const FormulaParam& p) { return p.attack; }
    static float getInitSkillHurt(const FormulaParam& p) { return p.skillHurt; }
    static float getInitDefense(const FormulaParam& p) { return p.defense; }
    static float getInitHP(const FormulaParam& p) { return p.initHP; }
    static float getInitAttackFre(const FormulaParam& p) { return p.attackFre; }
    static float getInitMoveSpeed(const FormulaParam& p) { return p.moveSpeed; }
    static float getInitSkillTriggerRate(const FormulaParam& p) { return p.skillTriggerRate; }

    static float getCurAttack(const FormulaParam& p);
    static float getCurDefense(const FormulaParam& p);
    static float getCurHP(const FormulaParam& p);
    static float getCurAttackFre(const FormulaParam& p);
    static float getCurSkillRate(const FormulaParam& p);
    static float getCurCriticalHitRate(const FormulaParam& p);
    static float getCurCriticalHit(const FormulaParam& p);
    static float getCurNormalSuckHP(const FormulaParam& p);
    static float getCurDodge(const FormulaParam& p);
    static float getCurMoveSpeed(const FormulaParam& p);
    static float getRecoverByTotal(const FormulaParam& p);
    static float getCurHurtBack(const FormulaParam& p, int hurt);
    static float getCurSkillSuckHP(const FormulaParam& p, int hurt);

    static float getAttackHurtAvoid(const FormulaParam& defender, int attackerLevel);
    static float getAttackHurt(const FormulaParam& attacker, const FormulaParam& defender, bool critical,
                               bool noReduction);
    static float getSkillHurt(const FormulaParam& attacker, const FormulaParam& defender, bool critical);

    static bool hasCriticalHit(const FormulaParam& p);
    static bool hasDogde(const FormulaParam& p);
    static bool hasTriggerSkill(const FormulaParam& p, bool noDraw);
    // A rate r: true at r >= 1, false at r <= 0, else one draw: lrand48() % 1000 < (int)(r * 1000).
    static bool drawRate(float rate);

    // The summed buff attribute n of the record (0 without a buff manager).
    static float attribute(const FormulaParam& p, int n);
};
