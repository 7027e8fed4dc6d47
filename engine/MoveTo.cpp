/*
 * Turns a fixed destination into a delta at the start and leaves the stepping to MoveBy.
 */
#include "engine/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    return make<MoveTo>(duration, position);
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    m_endPosition = position;
    return MoveBy::initWithDuration(duration, Point());
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start position MoveBy has just read: from (30, 40) to (100, 40) the delta is (70,
    // 0).
    m_delta = m_endPosition - m_startPosition;
}

} // namespace engine
