/*
 * Forwards start, stop and reshaped progress to an inner action, whose own step is not called
 * here.
 */
#include "engine/ActionEase.h"

#include "engine/Log.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action, float rate) {
    if (!action) {
        log("ease: no action");
        return false;
    }
    m_inner = action;
    m_fRate = rate;
    // The duration is copied once; a later setDuration on the inner action does not reach this
    // one.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    m_inner->update(ease(progress));
}

} // namespace engine
