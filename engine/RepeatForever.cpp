/*
 * Steps an inner action on its own clock and restarts it whenever it is done, so the timing of a
 * loop lives in the inner action.
 */
#include "engine/RepeatForever.h"

#include "engine/Create.h"
#include "engine/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return engine::create<RepeatForever>(&RepeatForever::initWithAction, action);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action");
        return false;
    }
    m_inner = action;
    m_bMayRest = action->mayRest();
    return initWithDuration(action->getDuration());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

Action::Rest RepeatForever::rest() {
    // No rest is passed on before the first step or after a stop.
    if (m_firstTick || !m_pTarget || !m_inner->mayRest()) return {};
    return m_inner->rest();
}

void RepeatForever::step(float dt) {
    m_firstTick = false;
    m_inner->step(dt);
    for (int loops = 0; m_pTarget && m_inner->isDone(); ++loops) {
        // Read before the restart, which begins a new clock. With loops of 1 s, an inner clock at
        // 2.5 leaves 1.5: the restarted loop takes it, ends again, and the next one gets 0.5.
        const double overshoot = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        if (!m_pTarget) return;
        m_inner->startWithTarget(m_pTarget);
        m_inner->step(0); // starts the new loop's clock
        // A loop of no duration would be done again at once: it runs once per step.
        if (!m_pTarget || m_inner->getDuration() <= 0 || loops + 1 >= kMaxLoopsPerStep) return;
        m_inner->step(static_cast<float>(overshoot));
    }
}

} // namespace engine
