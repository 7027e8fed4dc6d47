#include "battle/view/TaLouEff.h"

#include "battle/rules/DefenseController.h"
#include "battle/view/BattleFrames.h"
#include "engine/Create.h"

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
    setParam(param);
    if (!param) return;
    // The tower has no attack level: the volley plays as power 1, with the tower's own count of arrows.
    m_power = 1;
    m_arrowsPerTarget = m_talouPerTarget;
    volley(param);
}

engine::Point TaLouEff::volleyOrigin() const {
    DefenseController* tower = getParam() ? getParam()->m_pDefense.get() : nullptr;
    const engine::Point base = tower ? tower->getWorldPos() : engine::Point();
    return {base.x, base.y + 30};
}

void TaLouEff::shoot(int, int, float, const engine::Point& start, const engine::Point& landing, float delay) {
    playArrow1(start, landing, getTwoPointAngle(start, landing) - 90, delay);
}

void TaLouEff::playArrow1(const engine::Point& start, const engine::Point& end, float rotation, float delay) {
    ArrowFlight::Plan plan;
    plan.wait = delay;
    plan.add(ArrowFlight::Leaf::move(0.4f, end))
        .chain(ArrowFlight::Leaf::wait(0.05f), ArrowFlight::Leaf::fade(0.1f, 255));
    launch(plan, start, rotation, false, {0.5f, 0.5f});
}

void TaLouEff::buckleBlood(engine::Node* arrow) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(arrow))
        BattleFrames::play(sprite, "jianFankui%d.png", 1, 5, 0.1f, 1);
    deliverHit(false);
}

void TaLouEff::finishPlay(engine::Node* arrow) {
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
