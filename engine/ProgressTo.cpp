/*
 * Drives a ProgressTimer's percentage linearly between two values; ProgressTo reuses
 * ProgressFromTo's update and only replaces its start value.
 */
#include "engine/ProgressTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return make<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    m_fFrom = fromPercentage;
    m_fTo = toPercentage;
    return ActionInterval::initWithDuration(duration);
}

void ProgressFromTo::update(float progress) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_pTarget))
        timer->setPercentage(m_fFrom + (m_fTo - m_fFrom) * progress);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return make<ProgressTo>(duration, percentage);
}

bool ProgressTo::initWithDuration(float duration, float percentage) {
    // The 0 merely fills the start value until startWithTarget reads the real one.
    return ProgressFromTo::initWithDuration(duration, 0.0f, percentage);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Read anew at each start: from 40 to 100, progress 0.5 sets 70, while a later start at 100
    // stays there.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) m_fFrom = timer->getPercentage();
}

} // namespace engine
