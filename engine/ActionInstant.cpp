#include "engine/ActionInstant.h"

namespace engine {

ActionInstant* ActionInstant::create() {
    auto* a = new ActionInstant();
    a->autorelease();
    return a;
}

void ActionInstant::step(float) {
    update(1);
}

} // namespace engine
