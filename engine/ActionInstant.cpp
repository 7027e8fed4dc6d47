/*
 * Applies full progress at every step, whatever time has passed.
 */
#include "engine/ActionInstant.h"

#include "engine/Create.h"

namespace engine {

ActionInstant* ActionInstant::create() {
    return engine::create<ActionInstant>();
}

void ActionInstant::step(float) {
    update(1);
}

} // namespace engine
