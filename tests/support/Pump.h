// Steps frames of dt 0 until pred holds, bounded only by the hang guard: for results that cross from a
// worker thread to the main thread.
#pragma once

#include "engine/Director.h"
#include "support/StepUntil.h"

#include <functional>

namespace testsupport {

inline bool pumpUntil(const std::function<bool()>& pred) {
    return stepUntil([] { engine::Director::sharedDirector()->step(0); }, pred);
}

} // namespace testsupport
