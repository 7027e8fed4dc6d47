#include "engine/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval* ActionInterval::create(float duration) {
    return make<ActionInterval>(duration);
}

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration is meaningless; it runs as an immediate one.
    m_fDuration = duration > 0 ? duration : 0;
    m_elapsed = 0;
    m_firstTick = true;
    return true;
}

bool ActionInterval::isDone() const {
    return !m_firstTick && (m_fDuration <= 0 || m_elapsed + kTimeEpsilon >= m_fDuration);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

float ActionInterval::progressAt(double elapsed) const {
    if (m_fDuration <= 0 || elapsed + kTimeEpsilon >= m_fDuration) return 1;
    return static_cast<float>(std::clamp(elapsed / m_fDuration, 0.0, 1.0));
}

void ActionInterval::step(float dt) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0;
    } else if (dt > 0) {
        m_elapsed += dt;
    }
    advance(m_elapsed);
}

} // namespace engine
