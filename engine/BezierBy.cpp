/*
 * Records the node's position at the start, then sets it to that position plus a curve offset
 * computed from progress alone, so nothing accumulates between updates and other moves of the node
 * are overwritten.
 */
#include "engine/BezierBy.h"

#include "engine/Node.h"

namespace engine {

namespace {
// One coordinate of the cubic through a (= 0, the start), b, c and d.
float bezierAt(float a, float b, float c, float d, float t) {
    // With a = 0, b = 0, c = 10, d = 10 and t = 0.5 this gives 3.75 + 1.25 = 5.
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return make<BezierBy>(duration, config);
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    m_config = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_startPosition = target->getPosition();
}

void BezierBy::update(float progress) {
    if (!m_pTarget) return;
    const BezierConfig& c = m_config;
    const float x = bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, progress);
    const float y = bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, progress);
    m_pTarget->setPosition(m_startPosition + Point(x, y));
}

} // namespace engine
