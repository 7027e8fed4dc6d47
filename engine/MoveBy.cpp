/*
 * Slides a node along a straight line, placing it by progress from the point recorded at the
 * start.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return make<MoveBy>(duration, delta);
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    m_delta = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_startPosition = target->getPosition();
}

void MoveBy::update(float progress) {
    // Worked out from the start each time, so rounding does not add up: from (10, 20) by (100, 0),
    // progress 0.25 gives (35, 20).
    if (m_pTarget) m_pTarget->setPosition(m_startPosition + m_delta * progress);
}

FiniteTimeAction* MoveBy::reverse() const {
    return MoveBy::create(m_fDuration, -m_delta);
}

} // namespace engine
