/*
 * Turns a node by setting its rotation afresh from a stored start at each update, so rounding does
 * not add up.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    return make<RotateBy>(duration, deltaAngle);
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    m_fAngle = deltaAngle;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_fStartAngle = target->getRotation();
}

void RotateBy::update(float progress) {
    // From 30 by 90, progress 0.5 sets 75.
    if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fAngle * progress);
}

} // namespace engine
