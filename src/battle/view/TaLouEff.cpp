#include "battle/view/TaLouEff.h"

#include "battle/rules/DefenseController.h"
#include "battle/view/BattleFrames.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

namespace {
// Draws nothing of its own (what it shows are its children): skipped by the visit when they are too.
[[maybe_unused]] const bool kTaLouEffDrawless = (engine::Node::declareDrawless(typeid(TaLouEff)), true);
} // namespace

TaLouEff::TaLouEff() {
    m_power = 1;
}

TaLouEff* TaLouEff::create() {
    return engine::create<TaLouEff>(&TaLouEff::init);
}

void TaLouEff::play(AttackEffectParam* param) {
    // The tower has no attack level: the volley plays as power 1.
    m_power = 1;
    ArrowEffect::play(param);
}

engine::Point TaLouEff::volleyOrigin() const {
    DefenseController* tower = getParam() ? getParam()->m_pDefense.get() : nullptr;
    const engine::Point base = tower ? tower->getWorldPos() : engine::Point();
    return {base.x, base.y + 30};
}

void TaLouEff::shoot(int, int, float, const engine::Point& start, const engine::Point& landing, float delay) {
    engine::DelayTime* wait = engine::DelayTime::create(delay);
    engine::FiniteTimeAction* flight =
        engine::Spawn::create(engine::MoveTo::create(0.4f, landing),
                              engine::Sequence::create(engine::DelayTime::create(0.05f),
                                                       engine::FadeTo::create(0.1f, 255), nullptr),
                              nullptr);
    if (BattleFrames::unseen()) {
        timeArrow({wait, flight});
        return;
    }
    engine::Sprite* arrow = newArrow(start, getTwoPointAngle(start, landing) - 90, false, {0.5f, 0.5f});
    arrow->runAction(engine::Sequence::create(
        wait, flight,
        engine::CallFuncNAction::create(this, static_cast<engine::SEL_CallFuncN>(&TaLouEff::buckleTower)),
        engine::DelayTime::create(kArrowLinger),
        engine::CallFuncNAction::create(this, static_cast<engine::SEL_CallFuncN>(&TaLouEff::finishTower)),
        nullptr));
}

void TaLouEff::buckleTower(engine::Node* arrow) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(arrow))
        BattleFrames::play(sprite, "jianFankui%d.png", 1, 5, 0.1f, 1);
    deliverHit(false);
}

void TaLouEff::finishTower(engine::Node* arrow) {
    engine::RefPtr<TaLouEff> keep(this);
    if (arrow) {
        arrow->stopAllActions();
        arrow->removeFromParentAndCleanup(true);
    }
    if (++m_finishedArrows == m_arrowTotal) {
        stopAllActions();
        removeFromParentAndCleanup(true);
    }
}
