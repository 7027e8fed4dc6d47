// An action that happens at once: its first step applies it and it is done.
#pragma once

#include "engine/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    // An instant that does nothing.
    static ActionInstant* create();

    bool isDone() const override { return true; }
    void step(float dt) override;
};

} // namespace engine
