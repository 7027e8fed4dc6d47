/*
 * Runs a timed move: start arms it with a velocity, a duration and a callback, and update spends
 * the time frame by frame, then makes the call.
 */
#include "battle/rules/MoveControl.h"

void MoveControl::start(const engine::Point& velocity, float time, engine::Object* target,
                        engine::SEL_CallFunc selector) {
    m_active = true;
    m_velocity = velocity;
    m_remainingTime = time;
    m_pTarget = target;
    m_selector = selector;
}

void MoveControl::update(float dt) {
    if (!m_active) return;
    m_remainingTime -= dt;
    if (m_remainingTime >= 0) {
        if (engine::Node* node = m_pNode.get()) node->setPosition(node->getPosition() + m_velocity * dt);
        return;
    }
    // Holds the target during its own callback, which may drop other references to it.
    engine::RefPtr<engine::Object> target(m_pTarget.get());
    if (target && m_selector) (target.get()->*m_selector)();
    m_active = false;
}
