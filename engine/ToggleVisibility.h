// Flips its node's visibility.
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    void update(float progress) override;
};

} // namespace engine
