/*
 * Builds a buff by copying its table row into its own fields, so later reads need no table lookup.
 */
#include "battle/rules/BuffObj.h"

#include "battle/rules/BuffFuncManage.h"

// The effect id comes from the caller, as the row does not carry it.
BuffObj::BuffObj(const EffectAttrInfo& row, int effect, float buffValue, float time, ArmyController* holder,
                 ArmyController* caster, ArmyController* target)
    : objA(row.objA), paramA(row.paramA), objB(row.objB), paramB(row.paramB), effectId(effect),
      attributeId(row.effectAttr), valueFunction(row.effectFun), value(buffValue), remainingTime(time),
      polarity(row.ml), overlay(row.overlay), statusIcon(row.statuIcon), specialEffect(row.specialEffect),
      wordTip(row.wordTips), m_pHolder(holder), m_pCaster(caster), m_pTarget(target) {}

// Worked out from the whole buff at each call, so it need not equal the stored value field.
float BuffObj::getValue() const {
    return BuffFuncManage::getAttributeInfoValueEx(*this);
}
