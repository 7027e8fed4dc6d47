/*
 * Cuts progress into equal slices, one per blink, and switches visibility within each;
 * startWithTarget() saves the state that stop() restores.
 */
#include "engine/Blink.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, unsigned int blinks) {
    return make<Blink>(duration, blinks);
}

bool Blink::initWithDuration(float duration, unsigned int blinks) {
    m_nTimes = blinks;
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_bOriginalVisible = target->isVisible();
}

void Blink::stop() {
    if (m_pTarget) m_pTarget->setVisible(m_bOriginalVisible);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    if (!m_pTarget || m_nTimes == 0) return;
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.0f / m_nTimes;
    // With 2 blinks a slice is 0.5: progress 0.6 leaves 0.1, hidden, and 0.8 leaves 0.3, shown.
    // Progress 1 leaves 0, hidden, so stop() must put visibility back.
    const float within = std::fmod(progress, slice);
    m_pTarget->setVisible(within > slice / 2);
}

} // namespace engine
