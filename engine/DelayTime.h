// Waits for its duration and does nothing else.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    DelayTime() { m_bMayRest = m_bOnlyWaits = true; }
    static DelayTime* create(float duration);
    // Rests until just short of its end (a duration set meanwhile ends the rest).
    Rest rest() override;
};

} // namespace engine
