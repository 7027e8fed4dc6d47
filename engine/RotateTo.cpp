#include "engine/RotateTo.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    return make<RotateTo>(duration, angle);
}

bool RotateTo::initWithDuration(float duration, float angle) {
    m_fDstAngle = angle;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // The shorter way round, ending exactly on the angle asked for: the start becomes the equivalent
    // angle (a whole number of turns away) from which that way leads there.
    float diff = std::fmod(m_fDstAngle - target->getRotation(), 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    m_fDiffAngle = diff;
    m_fStartAngle = m_fDstAngle - diff;
}

void RotateTo::update(float progress) {
    if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fDiffAngle * progress);
}

} // namespace engine
