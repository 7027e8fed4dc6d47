// Removes its node from its parent, with clean-up (stopping its actions and timers) unless asked not to.
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float progress) override;

private:
    bool m_bCleanup = true;
};

} // namespace engine
