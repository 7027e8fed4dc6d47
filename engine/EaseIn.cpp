#include "engine/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* e = new EaseIn();
    if (!e->initWithAction(action, rate)) {
        e->release();
        return nullptr;
    }
    e->autorelease();
    return e;
}

float EaseIn::ease(float progress) const {
    return std::pow(progress, m_fRate);
}

} // namespace engine
