#include "battle/view/InfantryEff.h"

#include "battle/rules/ArmyController.h"
#include "engine/Create.h"

InfantryEff* InfantryEff::create() {
    return engine::create<InfantryEff>(&InfantryEff::init);
}

void InfantryEff::play(AttackEffectParam* param) {
    const engine::Point target =
        param && param->m_pTarget ? param->m_pTarget->getWorldPos() : engine::Point();
    playSlash(param, target, "banyue%d", 5);
}
