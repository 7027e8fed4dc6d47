#include "support/ProcessStateReset.h"

#include "bridge/HostFlags.h"
#include "bridge/ResMgr.h"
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
    // Process-wide values kept outside the singleton registry: the channel SDK stand-in, the resource
    // manager and the host's install flags.
    platform::QuickSdk::resetForTests();
    ResMgr::resetForTests();
    HostFlags::resetForTests();
    engine::resetForTests();
}

} // namespace testsupport
