#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

} // namespace engine
