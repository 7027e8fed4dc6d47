// Makes its node visible.
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();

    void update(float progress) override;
};

} // namespace engine
