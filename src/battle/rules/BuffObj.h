// BuffObj: one buff an army holds: its attribute row, value, remaining time (-99 permanent) and the
// armies involved (held weakly). Its current value comes from BuffFuncManage.
#pragma once

#include "battle/rules/ArmyController.h"
#include "battle/rules/EffectAttrInfo.h"
#include "engine/Object.h"

class BuffObj : public engine::Object {
public:
    BuffObj(const EffectAttrInfo& row, int effectId, float value, float time, ArmyController* holder,
            ArmyController* caster, ArmyController* target);

    float getValue() const;
    bool isToTarget() const { return m_pHolder.get() == m_pTarget.get(); }

    int objA = 0;
    float paramA = 0;
    int objB = 0;
    float paramB = 0;
    int effectId = 0;
    int attributeId = 0;
    int valueFunction = 0;
    float value = 0;
    float remainingTime = 0;
    int polarity = 0;
    int overlay = 0;
    int statusIcon = 0;
    int specialEffect = 0;
    int wordTip = 0;

    ArmyController* getHolder() const { return m_pHolder.get(); }
    ArmyController* getCaster() const { return m_pCaster.get(); }
    ArmyController* getTarget() const { return m_pTarget.get(); }
    void setTarget(ArmyController* target) { m_pTarget = target; }

private:
    engine::WeakPtr<ArmyController> m_pHolder;
    engine::WeakPtr<ArmyController> m_pCaster;
    engine::WeakPtr<ArmyController> m_pTarget;
};
