#include "support/ProcessStateReset.h"

#include "core/base/SingletonRegistry.h"
#include "engine/EngineReset.h"
#include "engine/Object.h"
#include "platform/QuickSdk.h"

namespace testsupport {

void resetProcessState() {
    // Singletons first: some are scheduled on the director (TimerManager) or hold engine objects.
    engine::AutoreleasePool::current().drain();
    SingletonRegistry::releaseAllForTests();
    engine::AutoreleasePool::current().drain();
    // The channel SDK stand-in lies below the registry's layer, so it is reset here.
    platform::QuickSdk::resetForTests();
    engine::resetForTests();
}

} // namespace testsupport
