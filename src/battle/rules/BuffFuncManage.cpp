/*
 * Computes what a buff is worth at this moment. The buff's two parameters are resolved first, each
 * from a literal, a battle-wide total or an army's state, and the value function then combines
 * them with the buff's base value. Nothing is cached here, so the same buff can give another
 * number as the battle moves on. Reading the ids 201 to 204 is not a pure read: it also asks the
 * player controller to clear that parameter.
 */
#include "battle/rules/BuffFuncManage.h"
#include "battle/rules/BattleAssert.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/BuffManage.h"
#include "battle/rules/BuffObj.h"
#include "battle/rules/FormulaManageEx.h"
#include "battle/rules/PlayerController.h"
#include "core/PlayerInfo.h"
#include "engine/Log.h"

namespace {

// Whether an army counts for the side: side 1 is the armies of type 1, any other side the rest.
bool onSide(const ArmyController* army, int side) {
    return army->isEnemy(1) == (side != 1);
}

// Visits the side's armies in the order of the battle's list. Dead armies still in that list are
// visited too, so a total that must leave them out has to test getIsDead itself.
template <typename F> void forSide(int side, F&& f) {
    for (ArmyController* army : battleController()->armyList())
        if (onSide(army, side)) f(army);
}

} // namespace

float BuffFuncManage::getAttributeInfoValueEx(const BuffObj& buff) {
    const float v = buff.value;
    // Both parameters are read before the function is chosen, even for function 1, which uses
    // neither. A parameter with id 201 to 204 thus requests its reset under every function.
    const float a = getFuncParamValue(buff, buff.objA, buff.paramA);
    const float b = getFuncParamValue(buff, buff.objB, buff.paramB);
    switch (buff.valueFunction) {
    case 1:
        return v;
    case 2:
        return v * a;
    case 3:
        // Acts as a threshold: with v 20 and b 0.5, an a of 0.3 gives 20 and an a of 0.6 gives 0.
        // Function 4 is the mirror image, and both include equality.
        return a <= b ? v : 0.0f;
    case 4:
        return a >= b ? v : 0.0f;
    case 5:
        return a == b ? v : 0.0f;
    case 6:
        // Pays for the excess of a over b: v 2, a 5 and b 3 give 4, and an a below b gives 0
        // instead of a negative value.
        return a - b >= 0 ? v * (a - b) : 0.0f;
    case 7:
        // Grows with a * b but stays below a positive v while the product is not negative: v 100
        // gives 50 for a product of 1 and 90 for a product of 9.
        return v * a * b / (1.0f + a * b);
    case 8:
        return v * (1.0f - a);
    case 9:
        return a == 0 ? 0.0f : v * (1.0f / a);
    case 10:
        // b is the upper limit: v 10, a 3 and b 25 give 25, not 30.
        return v * a > b ? b : v * a;
    case 11: {
        // Pays b on every v-th count, where a is the count so far and the current one is added.
        // With v 3, an a of 2 makes 3 and gives b, while an a of 3 makes 4 and gives 0. The sum is
        // 64 bits wide because toInt can return the largest int, to which 1 could not be added.
        const int divisor = BattleNumber::toInt(v);
        if (divisor == 0) return 0.0f;
        const long long count = static_cast<long long>(BattleNumber::toInt(a)) + 1;
        return count % divisor == 0 ? b : 0.0f;
    }
    case 12:
        return v * a;
    case 13:
        return v * a + b;
    case 14:
        return v * a * b;
    case 15:
        // The product is a bonus on top of v: v 100, a 2 and b 0.1 give 120.
        return v * (1.0f + a * b);
    default:
        return 0.0f;
    }
}

ArmyController* BuffFuncManage::objectArmy(const BuffObj& buff, int object) {
    switch (object) {
    case 1:
        return buff.getCaster();
    case 2:
        return buff.getHolder();
    case 3: {
        ArmyController* holder = buff.getHolder();
        // Object 3 is whatever the holder is attacking now, asked anew at each reading, and not
        // the target kept in the buff.
        return holder && holder->getAttackManage() ? holder->getAttackManage()->getAttackTarget() : nullptr;
    }
    default:
        return nullptr;
    }
}

float BuffFuncManage::getFuncParamValue(const BuffObj& buff, int object, float parameter) {
    // The parameter is the value itself here. This has to come before the conversion to an id,
    // which would cut 0.25 down to 0.
    if (object == -2) return parameter;
    if (object == 0) return 0;
    const int id = BattleNumber::toInt(parameter);
    if (object == -1) {
        ArmyController* caster = buff.getCaster();
        // s is the caster's side and o the opposite one, so the same id reads different armies
        // depending on who cast the buff. Without a caster, side 1 is assumed.
        const int s = caster ? caster->sideType() : 1;
        const int o = s == 1 ? 2 : 1;
        switch (id) {
        case 1:
            return static_cast<float>(getTotalAttackCount(s));
        case 2:
            return static_cast<float>(getTotalBeAttackCount(s));
        case 3:
            return static_cast<float>(getTotalSkillCount(s));
        case 4:
            return getTotalRelativeHp(s);
        case 5:
            return static_cast<float>(getTotalAttackCount(o));
        case 6:
            return static_cast<float>(getTotalBeAttackCount(o));
        case 7:
            return static_cast<float>(getTotalSkillCount(o));
        case 8:
            return getTotalRelativeHp(o);
        case 9:
            // Turns the remaining time into a value that rises: 150 remaining gives 30.
            return 180.0f - battleController()->getRemainingTime();
        case 10: {
            PlayerController* player =
                s == 1 ? battleController()->getLeftPlayer() : battleController()->getRightPlayer();
            return static_cast<float>(player->getCurPw());
        }
        case 11:
            return static_cast<float>(getTotalDeadCount(s));
        case 12:
            return static_cast<float>(getTotalDeadCount(o));
        case 13:
            return static_cast<float>(getTotalSurviveCount(s));
        case 14:
            return static_cast<float>(getTotalSurviveCount(o));
        case 15:
            // Always the level from the global player record, even when the other side cast the
            // buff. The braces around case 10 matter: without them its local variable would hide
            // this function.
            return static_cast<float>(player()->getLevel());
        case 16:
            return static_cast<float>(getTotalArmyAttack(s));
        case 17:
            return static_cast<float>(getTotalArmyAttack(o));
        default:
            BATTLE_ASSERT(false, "配置错误了吧，这些不属于全局的");
            BATTLE_ASSERT(false, "新增的参数对象么？");
            return 0;
        }
    }
    if (object < 1 || object > 3) {
        BATTLE_ASSERT(false, "新增的参数对象么？");
        return 0;
    }
    ArmyController* x = objectArmy(buff, object);
    // A missing army ends here with 0, before the lower limit of 1 that applies to the ids 201 to
    // 204.
    if (!x) return 0;
    const ArmyModel* model = x->getArmyModel();
    const FormulaParam& p = x->getFormulaParam();
    AttackManageEx* attack = x->getAttackManage();
    switch (id) {
    case 101:
        return model ? static_cast<float>(model->getGeneralForce()) : 0.0f;
    case 102:
        return model ? static_cast<float>(model->getGeneralIntellect()) : 0.0f;
    case 103:
        return model ? static_cast<float>(model->getGeneralCaptain()) : 0.0f;
    case 104:
        return model ? static_cast<float>(model->getGeneralSpeed()) : 0.0f;
    case 105:
        return FormulaManageEx::getInitAttack(p);
    case 106:
        return FormulaManageEx::getCurAttack(p);
    case 107:
        return FormulaManageEx::getInitDefense(p);
    case 108:
        return FormulaManageEx::getCurDefense(p);
    case 109:
        return model ? static_cast<float>(model->getInitBloodNum()) : 0.0f;
    case 110:
        return model ? static_cast<float>(model->getMaxBloodNum()) : 0.0f;
    case 111:
        return static_cast<float>(x->getCurHP());
    case 112:
        return x->getRelativeHpPercent();
    case 113:
        return x->getAbsoluteHpPercent();
    case 114:
        // This sums the holder's buffs of attribute 43, and valuing those can lead back to this
        // method. BuffManage limits the nesting.
        return x->getBuffManage()->getAttributeValue(43);
    case 115:
        return model ? model->getSkillTriggerRatio() : 0.0f;
    case 116:
        return attack ? static_cast<float>(attack->getAttackCount()) : 0.0f;
    case 117:
        return attack ? static_cast<float>(attack->getBehurtedCount()) : 0.0f;
    case 118:
        return attack ? static_cast<float>(attack->getSkillCount()) : 0.0f;
    // Ids outside 101 to 118 go on to the checks below, which need the army to be a
    // PlayerController.
    default:
        break;
    }
    auto* player = dynamic_cast<PlayerController*>(x);
    if (!player) {
        BATTLE_ASSERT(false, "这个参数不是以绝技书为对象的吧？");
        return 0;
    }
    const int c = x->sideType();
    float value = 0;
    switch (id) {
    case 201:
        // The time passed since the mark: 120 remaining makes 60, and with a mark of 45 the value
        // is 15.
        value = (180.0f - battleController()->getRemainingTime()) - static_cast<float>(p.timeMark);
        break;
    case 202:
        // The marks turn a total for the whole battle into a count since the mark: 12 attacks with
        // a mark of 9 give 3.
        value = static_cast<float>(getTotalAttackCount(c) - p.attackMark);
        break;
    case 203:
        value = static_cast<float>(getTotalSkillCount(c) - p.skillMark);
        break;
    case 204:
        value = static_cast<float>(getTotalBeAttackCount(c) - p.hurtMark);
        break;
    default:
        BATTLE_ASSERT(false, "新增的参数么？");
        BATTLE_ASSERT(false, "新增的参数对象么？");
        return 0;
    }
    // Reached only for a known id, as the default case has already returned.
    setFuncParamValue(buff, object, parameter);
    // Never below 1, so a factor built on this value does not wipe out the product when nothing
    // has happened since the mark.
    return value < 1 ? 1.0f : value;
}

void BuffFuncManage::setFuncParamValue(const BuffObj& buff, int object, float parameter) {
    // dynamic_cast of a null pointer gives null, so a missing army and an army that is no player
    // take the same branch.
    auto* player = dynamic_cast<PlayerController*>(objectArmy(buff, object));
    if (!player) {
        BATTLE_ASSERT(false, "这个参数不是以绝技书为对象的吧？");
        return;
    }
    player->clearParamNextFrame(BattleNumber::toInt(parameter));
}

int BuffFuncManage::getTotalAttackCount(int side) {
    int n = 0;
    // Relies on every listed army having an attack manager, as do the two totals below.
    forSide(side, [&](ArmyController* a) { n += a->getAttackManage()->getAttackCount(); });
    return n;
}

int BuffFuncManage::getTotalBeAttackCount(int side) {
    int n = 0;
    forSide(side, [&](ArmyController* a) { n += a->getAttackManage()->getBehurtedCount(); });
    return n;
}

int BuffFuncManage::getTotalSkillCount(int side) {
    int n = 0;
    forSide(side, [&](ArmyController* a) { n += a->getAttackManage()->getSkillCount(); });
    return n;
}

// The ratio of the sums, not the mean of the ratios: armies at 500 of 1000 and 100 of 3000 give
// 600 / 4000 = 0.15.
float BuffFuncManage::getTotalRelativeHp(int side) {
    float cur = 0, init = 0;
    forSide(side, [&](ArmyController* a) {
        cur += static_cast<float>(a->getCurHP());
        init += a->getArmyModel() ? static_cast<float>(a->getArmyModel()->getInitBloodNum()) : 0.0f;
    });
    // Written as a negation so that a NaN is caught as well as 0; a side without armies also ends
    // here.
    if (!(init > 0)) {
        BATTLE_ASSERT(false, "不可能小于等0");
        return 0;
    }
    return cur / init;
}

int BuffFuncManage::getTotalDeadCount(int side) {
    int n = 0;
    forSide(side, [&](ArmyController* a) { n += a->getIsDead() ? 1 : 0; });
    return n;
}

int BuffFuncManage::getTotalSurviveCount(int side) {
    int n = 0;
    forSide(side, [&](ArmyController* a) { n += a->getIsDead() ? 0 : 1; });
    return n;
}

int BuffFuncManage::getTotalArmyAttack(int side) {
    long long n = 0; // several armies' attack can pass the int range
    forSide(side, [&](ArmyController* a) {
        if (!a->getIsDead()) n += a->getArmyModel() ? a->getArmyModel()->getArmyInitHurt() : 0;
    });
    // Saturates instead of wrapping: a sum of 3000000000 becomes 2147483647.
    return BattleNumber::toInt(static_cast<double>(n));
}
