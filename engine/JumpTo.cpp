/*
 * Reuses the hops of the relative jump by working out its delta when the action starts.
 */
#include "engine/JumpTo.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned int jumps) {
    auto* a = make<JumpTo>(duration, Point(), height, jumps);
    a->m_endPosition = position;
    return a;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which stores the start position; create passes an empty delta
    // because that position is not known yet.
    m_delta = m_endPosition - m_startPosition;
}

} // namespace engine
