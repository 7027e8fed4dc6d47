#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return make<DelayTime>(duration);
}

double* DelayTime::restingClock(double& until) {
    if (m_firstTick || !m_pTarget) return nullptr;
    until = double(m_fDuration) - 2 * kTimeEpsilon;
    return &m_elapsed;
}

} // namespace engine
