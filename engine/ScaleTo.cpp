/*
 * Reads the node's scale when the action starts and, on every update, sets start plus difference
 * times progress, so the scale between the two ends depends only on the progress passed in.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return make<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    m_fEndScaleX = scaleX;
    m_fEndScaleY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_fStartScaleX = target->getScaleX();
    m_fStartScaleY = target->getScaleY();
    // From 2 to 3 the delta is 1, so progress 0.5 gives 2.5. ScaleBy recomputes both deltas after
    // this call.
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void ScaleTo::update(float progress) {
    if (!m_pTarget) return;
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * progress);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * progress);
}

} // namespace engine
