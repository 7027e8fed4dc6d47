#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return make<DelayTime>(duration);
}

} // namespace engine
