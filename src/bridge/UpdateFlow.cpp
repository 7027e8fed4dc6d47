#include "bridge/UpdateFlow.h"

#include "core/base/SingletonRegistry.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/Log.h"

namespace {

UpdateFlow defaults() {
    UpdateFlow f;
    f.restartGame = [] { SystemGlobal::instance()->reStartGame(); };
    f.showLockError = [](int kind, const std::string&) { engine::log("UpdateFlow: lock %d", kind); };
    f.loginAgain = [] { return false; };
    return f;
}

UpdateFlow& current() {
    static UpdateFlow flow = defaults();
    return flow;
}

void resetFlow() {
    current() = defaults();
}

} // namespace

UpdateFlow updateFlow() {
    return current();
}

void installUpdateFlow(const UpdateFlow& flow) {
    UpdateFlow f = defaults();
    if (flow.restartGame) f.restartGame = flow.restartGame;
    if (flow.showLockError) f.showLockError = flow.showLockError;
    if (flow.loginAgain) f.loginAgain = flow.loginAgain;
    current() = f;
    SingletonRegistry::add(&resetFlow);
}
