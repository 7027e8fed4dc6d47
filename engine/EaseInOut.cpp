/*
 * Eases each half on its own doubled scale: at rate 2, progress 0.25 gives 0.125 and 0.75 gives
 * 0.875.
 */
#include "engine/EaseInOut.h"

#include "engine/Create.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return engine::create<EaseInOut>(&EaseInOut::initWithAction, action, rate);
}

float EaseInOut::ease(float progress) const {
    const float t = progress * 2;
    if (t < 1) return 0.5f * std::pow(t, m_fRate);
    return 1.0f - 0.5f * std::pow(2 - t, m_fRate);
}

} // namespace engine
