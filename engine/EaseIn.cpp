/*
 * Bends linear progress by a power: at rate 2, progress 0.5 becomes 0.25.
 */
#include "engine/EaseIn.h"

#include "engine/Create.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return engine::create<EaseIn>(&EaseIn::initWithAction, action, rate);
}

float EaseIn::ease(float progress) const {
    return std::pow(progress, m_fRate);
}

} // namespace engine
