#include "battle/view/CavalryEff.h"

#include "battle/rules/ArmyController.h"
#include "engine/Create.h"

namespace {
// Draws nothing of its own (what it shows are its children): skipped by the visit when they are too.
[[maybe_unused]] const bool kCavalryEffDrawless = (engine::Node::declareDrawless(typeid(CavalryEff)), true);
} // namespace

CavalryEff* CavalryEff::create() {
    return engine::create<CavalryEff>(&CavalryEff::init);
}

void CavalryEff::play(AttackEffectParam* param) {
    const engine::Point target =
        param && param->m_pTarget ? param->m_pTarget->getWorldPos() : engine::Point();
    playEff(param, target);
}

void CavalryEff::playEff(AttackEffectParam* param, const engine::Point& targetPos) {
    playSlash(param, targetPos, "shizi%d", 6, callfuncN_selector(CavalryEff::buckleBlood),
              callfuncN_selector(CavalryEff::finishPlay));
}

void CavalryEff::buckleBlood(engine::Node* node) {
    onSlashHit(node);
}

void CavalryEff::finishPlay(engine::Node* node) {
    onSlashEnd(node);
}
