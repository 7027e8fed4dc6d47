// Makes its node invisible.
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float progress) override;
};

} // namespace engine
