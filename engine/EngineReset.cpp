#include "engine/EngineReset.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

void resetForTests() {
    // Pooled objects may still refer to scenes; release them first, then what the teardown pooled.
    AutoreleasePool::current().drain();
    Director::resetShared();
    AutoreleasePool::current().drain();
    setClock(nullptr);
    resetAssertionCount();
}

} // namespace engine
