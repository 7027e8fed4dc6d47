/*
 * Combines a record's base numbers, the attributes summed by its BuffManage and the constants of
 * BattleDataConfig into current values, damage and chance results. Ratio attributes are added to 1
 * before scaling a base, so 0.2 means 20 percent more, while flat ones are simply added; without a
 * buff manager both read 0. The damage formulas take the critical result as an argument, so the
 * caller draws it first. Nothing is stored here, but draws advance the shared generator, so their
 * number and order affect later results.
 */
#include "battle/rules/FormulaManageEx.h"

#include "battle/rules/BattleAssert.h"
#include "battle/rules/BattleDataConfig.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/BuffManage.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace {

BattleDataConfig* config() {
    return Singleton<BattleDataConfig>::instance();
}

// A negative current value is an assertion and reads 0.
float atLeastZero(float value, const char* name) {
    BATTLE_ASSERT(!(value < 0), "error");
    // Still needed after the assertion, so that a negative value is logged and replaced if
    // execution goes on.
    if (value < 0) {
        engine::logError("FormulaManageEx::%s below 0", name);
        return 0;
    }
    return value;
}

} // namespace

float FormulaManageEx::attribute(const FormulaParam& p, int n) {
    return p.buffManage ? p.buffManage->getAttributeValue(n) : 0.0f;
}

// Inspire is a whole percentage added to the ratio attribute 1, not multiplied with it. Attack 200
// with attribute 1 at 0.1, inspire 20 and a flat attribute 2 of 5 gives 5 + 200 * 1.3 = 265. The
// result is at least 1.
float FormulaManageEx::getCurAttack(const FormulaParam& p) {
    const double value = static_cast<double>(attribute(p, 2)) +
                         static_cast<double>(p.attack) * (static_cast<double>(attribute(p, 1)) + 1.0 +
                                                          static_cast<double>(p.inspire) / 100.0);
    const float attack = static_cast<float>(value);
    return attack < 1 ? 1.0f : attack;
}

float FormulaManageEx::getCurDefense(const FormulaParam& p) {
    // The ratio stops at -1, so a sum of -1.5 removes the base defence but does not turn it
    // negative; the flat attribute 4 is then all that is left.
    return attribute(p, 4) + p.defense * (std::max(attribute(p, 3), -1.0f) + 1.0f);
}

float FormulaManageEx::getCurHP(const FormulaParam& p) {
    return atLeastZero(attribute(p, 10) + p.initHP * (attribute(p, 9) + 1.0f), "getCurHP");
}

// Attribute 43 scales the whole sum, flat part included, and also scales move speed. With base
// 0.5, attribute 5 at 0.2, attribute 6 at 0.1 and attribute 43 at -0.5: (0.1 + 0.6) * 0.5 = 0.35.
// Below 0 it reads 0 without an assertion.
float FormulaManageEx::getCurAttackFre(const FormulaParam& p) {
    const float value =
        (attribute(p, 6) + p.attackFre * (attribute(p, 5) + 1.0f)) * (attribute(p, 43) + 1.0f);
    return value < 0 ? 0.0f : value;
}

float FormulaManageEx::getCurSkillRate(const FormulaParam& p) {
    const float value = p.skillTriggerRate + attribute(p, 24);
    return value < 0 ? 0.0f : value;
}

float FormulaManageEx::getCurCriticalHitRate(const FormulaParam& p) {
    return atLeastZero(config()->getInitCriticalRate() + attribute(p, 53), "getCurCriticalHitRate");
}

float FormulaManageEx::getCurCriticalHit(const FormulaParam& p) {
    return atLeastZero(config()->getInitCriticalHurt() + attribute(p, 17), "getCurCriticalHit");
}

float FormulaManageEx::getCurNormalSuckHP(const FormulaParam& p) {
    return atLeastZero(config()->getInitNormalSuckHP() + attribute(p, 39), "getCurNormalSuckHP");
}

float FormulaManageEx::getCurDodge(const FormulaParam& p) {
    return atLeastZero(p.dodgeRate + attribute(p, 54), "getCurDodge");
}

float FormulaManageEx::getCurMoveSpeed(const FormulaParam& p) {
    return atLeastZero(p.moveSpeed * (attribute(p, 43) + 1.0f), "getCurMoveSpeed");
}

float FormulaManageEx::getRecoverByTotal(const FormulaParam& p) {
    return atLeastZero(attribute(p, 56) + config()->getDurTotalRecover().second, "getRecoverByTotal");
}

// A share of the damage taken plus a flat amount: a total share of 0.1, 200 damage and attribute
// 41 at 5 give 25.
float FormulaManageEx::getCurHurtBack(const FormulaParam& p, int hurt) {
    return atLeastZero((config()->getInitHurtBack() + attribute(p, 40)) * static_cast<float>(hurt) +
                           attribute(p, 41),
                       "getCurHurtBack");
}

float FormulaManageEx::getCurSkillSuckHP(const FormulaParam& p, int hurt) {
    return atLeastZero((config()->getInitSkillSuckHP() + attribute(p, 55)) * static_cast<float>(hurt),
                       "getCurSkillSuckHP");
}

// The fraction of damage that defence takes away. It grows with defence and, for positive
// constants, shrinks with attacker level: defence 300 against a level part and constant totalling
// 900 gives 300 / 1200 = 0.25.
float FormulaManageEx::getAttackHurtAvoid(const FormulaParam& defender, int attackerLevel) {
    const float d = getCurDefense(defender);
    return d /
           (d + static_cast<float>(attackerLevel) * config()->getAvoidHurtD() + config()->getAvoidHurtM());
}

// Order matters: ratios scale the attack first, flat amounts follow, and the final reduction
// covers both. Attack 100, avoidance 0.25, critical 0.5 and both type factors 1 give 75, then
// 112.5; attribute 14 at -12.5 makes 100, and attribute 15 at 0.2 leaves 80.
float FormulaManageEx::getAttackHurt(const FormulaParam& attacker, const FormulaParam& defender,
                                     bool critical, bool noReduction) {
    const int attackerType = BattleNumber::toInt(attacker.soldierType);
    const int defenderType = BattleNumber::toInt(defender.soldierType);
    float restrain = config()->getSoldierRestrain(attackerType, defenderType);
    float a11 = 0, a12 = 0;
    if (attacker.buffManage) {
        a11 = attribute(attacker, 11);
        a12 = attribute(attacker, 12);
        static const int kAttackerBonus[] = {28, 27, 26, 29};
        const int sort = config()->soldierSortOf(defenderType);
        // The attacker's bonus depends on the defender's sort: sort 1 reads attribute 28, sort 4
        // reads 29. Sorts outside 1 to 4 add nothing, which also keeps the index within the array.
        if (sort >= 1 && sort <= 4) restrain += attribute(attacker, kAttackerBonus[sort - 1]);
    }
    const float resist = config()->getSoldierResist(defenderType, attackerType);
    float b13 = 0, b14 = 0, b15 = 0;
    if (defender.buffManage) {
        b13 = attribute(defender, 13);
        b14 = attribute(defender, 14);
        // noReduction drops only this final reduction; attributes 13 and 14 still apply.
        if (!noReduction) b15 = attribute(defender, 15);
        static const int kDefenderBonus[] = {32, 31, 30, 59};
        const int sort = config()->soldierSortOf(attackerType);
        // The defender's own attributes go into the same factor, chosen by the attacker's sort, so
        // they add to the attacker's bonus rather than multiply it.
        if (sort >= 1 && sort <= 4) restrain += attribute(defender, kDefenderBonus[sort - 1]);
    }
    const float atk = getCurAttack(attacker);
    const float avoid = getAttackHurtAvoid(defender, BattleNumber::toInt(attacker.generalLevel));
    const float crit = critical ? getCurCriticalHit(attacker) : 0.0f;
    float h = atk * (1.0f - avoid + b13 + a11);
    h = h * (crit + 1.0f) * restrain * resist;
    h = h + b14 + a12;
    h = h * (1.0f - b15);
    // NaN (a broken table) reads as no damage.
    if (!(h >= 0)) h = 0;
    // A hit does at least 1, unless the final reduction is exactly 1, which lets it do nothing.
    if (b15 != 1.0f && h == 0) h = 1;
    return h;
}

// Starts from the record's skill damage; attack, defence and soldier types play no part. Skill
// damage 200 with attribute 18 at 0.2 and attribute 20 at -0.1 gives 220, a critical of 0.5 makes
// 330, flat amounts totalling -30 make 300, and attribute 22 at 0.5 leaves 150.
float FormulaManageEx::getSkillHurt(const FormulaParam& attacker, const FormulaParam& defender,
                                    bool critical) {
    const float crit = critical ? getCurCriticalHit(attacker) : 0.0f;
    float s18 = 0, s19 = 0, t20 = 0, t21 = 0, t22 = 0;
    if (attacker.buffManage) {
        s18 = attribute(attacker, 18);
        s19 = attribute(attacker, 19);
    }
    if (defender.buffManage) {
        t20 = attribute(defender, 20);
        t21 = attribute(defender, 21);
        t22 = attribute(defender, 22);
    }
    float h = attacker.skillHurt * (s18 + 1.0f + t20);
    h = h * (crit + 1.0f);
    h = h + s19 + t21;
    h = h * (1.0f - t22);
    if (!(h >= 0)) h = 0;
    // The same minimum of 1 as for normal hits, with attribute 22 as the reduction that can cancel
    // it.
    if (t22 != 1.0f && h == 0) h = 1;
    return h;
}

bool FormulaManageEx::drawRate(float rate) {
    if (rate >= 1) return true;
    // Written as a negation so that NaN also counts as no chance. Certain and impossible rates
    // return without using up a draw.
    if (!(rate > 0)) return false;
    const long x = engine::Random::shared().nextLong() % 1000;
    // The draw falls in 0 to 999, so a rate of 0.25 succeeds for 0 to 249.
    return x < BattleNumber::toInt(rate * 1000.0f);
}

bool FormulaManageEx::hasCriticalHit(const FormulaParam& p) {
    return drawRate(getCurCriticalHitRate(p));
}

bool FormulaManageEx::hasDogde(const FormulaParam& p) {
    return drawRate(getCurDodge(p));
}

bool FormulaManageEx::hasTriggerSkill(const FormulaParam& p, bool noDraw) {
    const float rate = getCurSkillRate(p);
    if (rate >= 1) return true;
    if (!(rate > 0)) return false;
    // With noDraw only a certain rate triggers, and the generator is left untouched.
    if (noDraw) return false;
    engine::Random& random = engine::Random::shared();
    const uint32_t y = static_cast<uint32_t>(random.nextLong());
    // The first draw, squared, reseeds the shared generator, so every later draw in the battle
    // follows from it. The square is taken unsigned because it may wrap, which would be undefined
    // for a signed type.
    random.seed(static_cast<long>(static_cast<int32_t>(y * y)));
    const long z = random.nextLong();
    // Scales the second draw to 0 to 1; the division is in double because float cannot hold every
    // 31-bit value.
    return static_cast<double>(z) / 2147483647.0 < static_cast<double>(rate);
}
