/*
 * Raises progress to the inverse of the rate: at rate 2, 0.25 becomes 0.5.
 */
#include "engine/EaseOut.h"

#include "engine/Create.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return engine::create<EaseOut>(&EaseOut::initWithAction, action, rate);
}

float EaseOut::ease(float progress) const {
    // Rate 0 has no inverse, so the result stays 0 until progress reaches 1.
    if (m_fRate == 0) return progress >= 1 ? 1.0f : 0.0f;
    return std::pow(progress, 1 / m_fRate);
}

} // namespace engine
