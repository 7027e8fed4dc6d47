/*
 * Makes delays and says how long one may rest.
 */
#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return make<DelayTime>(duration);
}

Action::Rest DelayTime::rest() {
    // Before the first tick, or without a target, the result is an empty Rest.
    if (m_firstTick || !m_pTarget) return {};
    return {&m_elapsed, double(m_fDuration) - 2 * kTimeEpsilon, &m_uDurationSets, m_uDurationSets};
}

} // namespace engine
