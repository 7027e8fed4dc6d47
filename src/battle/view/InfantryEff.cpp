#include "battle/view/InfantryEff.h"

#include "battle/rules/ArmyController.h"
#include "engine/Create.h"

namespace {
// Draws nothing of its own (what it shows are its children): skipped by the visit when they are too.
[[maybe_unused]] const bool kInfantryEffDrawless = (engine::Node::declareDrawless(typeid(InfantryEff)), true);
} // namespace

InfantryEff* InfantryEff::create() {
    return engine::create<InfantryEff>(&InfantryEff::init);
}

void InfantryEff::play(AttackEffectParam* param) {
    const engine::Point target =
        param && param->m_pTarget ? param->m_pTarget->getWorldPos() : engine::Point();
    playSlash(param, target, "banyue%d", 5);
}
