// Waits for its duration and does nothing else.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

} // namespace engine
