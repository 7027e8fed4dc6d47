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
    playEff(param, target);
}

void InfantryEff::playEff(AttackEffectParam* param, const engine::Point& targetPos) {
    playSlash(param, targetPos, "banyue%d", 5, callfuncN_selector(InfantryEff::buckleBlood),
              callfuncN_selector(InfantryEff::finishPlay));
}

void InfantryEff::buckleBlood(engine::Node* node) {
    onSlashHit(node);
}

void InfantryEff::finishPlay(engine::Node* node) {
    onSlashEnd(node);
}
