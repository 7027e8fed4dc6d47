/*
 * Turns one clock into equal loops of an inner action, passing through as many loop ends in a tick
 * as the time covers.
 */
#include "engine/Repeat.h"

#include "engine/Create.h"
#include "engine/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return engine::create<Repeat>(&Repeat::initWithAction, action, times);
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: no action");
        return false;
    }
    m_inner = action;
    m_times = times;
    // Multiplied in double and narrowed once; zero times gives a zero duration, and the inner
    // action is then never started.
    return initWithDuration(static_cast<float>(double(action->getDuration()) * times));
}

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    m_loopsDone = 0;
    m_innerRunning = m_times > 0;
    if (m_innerRunning) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_innerRunning) {
        // Cleared before the call, so a stop re-entered from the inner action does not stop it
        // twice.
        m_innerRunning = false;
        m_inner->stop();
    }
    CompositeAction::stop();
}

void Repeat::run(double now, bool finished) {
    const double loop = m_inner->getDuration();
    // If now jumps from 0 to 5 with three loops of 2 s, loops 0 and 1 get update(1) and a stop,
    // then loop 2 gets 0.5.
    while (m_loopsDone < m_times) {
        const double loopStart = loop * m_loopsDone;
        if (!finished && loop > 0 && now + kTimeEpsilon < loopStart + loop) {
            m_inner->update(static_cast<float>((now - loopStart) / loop));
            return;
        }
        m_inner->update(1);
        if (!m_pTarget) return; // stopped from inside the loop
        m_innerRunning = false;
        m_inner->stop();
        if (!m_pTarget) return;
        ++m_loopsDone;
        if (m_loopsDone < m_times) {
            m_innerRunning = true;
            m_inner->startWithTarget(m_pTarget);
            if (!m_pTarget) return;
        }
    }
}

} // namespace engine
