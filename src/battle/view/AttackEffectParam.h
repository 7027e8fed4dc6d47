// AttackEffectParam: one strike handed from the battle rules to the attack effect manager: who strikes
// (an army, a tower, or a player skill), at whom, whom it may hurt, and the hit callback that is the only
// road by which damage reaches the rules. State 1 live, 2 cancelled before its hit. The armies are held.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

#include <vector>

class ArmyController;
class DefenseController;
class PlayerSkill;

class AttackEffectParam : public engine::Object {
public:
    AttackEffectParam();
    ~AttackEffectParam() override;

    engine::RefPtr<ArmyController> m_pAttacker;
    engine::RefPtr<DefenseController> m_pDefense;
    engine::RefPtr<ArmyController> m_pTarget;
    std::vector<engine::RefPtr<ArmyController>> m_hurtArmies;
    int m_nState = 1;
    engine::WeakPtr<engine::Object> m_pCallbackTarget;
    engine::SEL_CallFuncO m_pfnCallback = nullptr;
    int m_nSkillId = 0;
    int m_nKind = 0;
    engine::WeakPtr<PlayerSkill> m_pPlayerSkill;

    // Calls the hit callback with this record (nothing without a live receiver).
    void callBack();
};
