// CavalryEff: the melee strike of cavalry (soldier class 3): one slash in front of the target; the hit
// lands as the slash starts.
#pragma once

#include "battle/view/AttackEffBase.h"

class CavalryEff : public AttackEffBase {
public:
    static CavalryEff* create();
    void play(AttackEffectParam* param);
    void playEff(AttackEffectParam* param, const engine::Point& targetPos);
    void buckleBlood(engine::Node* node);
    void finishPlay(engine::Node* node);
};
