/*
 * Turns absolute points into the offsets that BezierBy::update() adds to the start position.
 */
#include "engine/BezierTo.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = make<BezierTo>(duration, config);
    a->m_absolute = config;
    return a;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // m_absolute stays untouched, so a restart elsewhere subtracts afresh: an end x of 100 from 30
    // gives 70.
    m_config.controlPoint_1 = m_absolute.controlPoint_1 - m_startPosition;
    m_config.controlPoint_2 = m_absolute.controlPoint_2 - m_startPosition;
    m_config.endPosition = m_absolute.endPosition - m_startPosition;
}

} // namespace engine
