/*
 * Turns an action's progress into a node position: a straight run along the delta plus a parabolic
 * lift, both measured from the position stored at the start, so no error builds up between
 * updates.
 */
#include "engine/JumpBy.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Point& delta, float height, unsigned int jumps) {
    m_delta = delta;
    m_height = height;
    m_nJumps = jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_startPosition = target->getPosition();
}

void JumpBy::update(float progress) {
    if (!m_pTarget) return;
    // With 2 jumps and height 10, progress 0.25 gives hop 0.5 and lift 10 * 4 * 0.5 * 0.5 = 10,
    // the peak. At progress 1 the remainder is 0, so the node lands exactly on the delta.
    const float hop = std::fmod(progress * m_nJumps, 1.0f);
    const float lift = m_height * 4 * hop * (1 - hop);
    m_pTarget->setPosition(m_startPosition + Point(m_delta.x * progress, m_delta.y * progress + lift));
}

FiniteTimeAction* JumpBy::reverse() const {
    return JumpBy::create(m_fDuration, -m_delta, m_height, m_nJumps);
}

} // namespace engine
