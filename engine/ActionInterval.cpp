/*
 * Keeps a timed action's elapsed time and hands it to advance at each step.
 */
#include "engine/ActionInterval.h"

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

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Clearing the clock again lets one action be restarted from zero.
    m_elapsed = 0;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    // Steps of 0.5, 0.25 and 0.25 give elapsed times 0, 0.25 and 0.5.
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0;
    } else if (dt > 0) {
        m_elapsed += dt;
    }
    advance(m_elapsed);
}

} // namespace engine
