// InfantryEff: the melee strike of infantry (soldier class 1): one slash in front of the target; the hit
// lands as the slash starts.
#pragma once

#include "battle/view/AttackEffBase.h"

class InfantryEff : public AttackEffBase {
public:
    static InfantryEff* create();
    void play(AttackEffectParam* param);
    void playEff(AttackEffectParam* param, const engine::Point& targetPos);
    void buckleBlood(engine::Node* node);
    void finishPlay(engine::Node* node);
};
