// UpdateFlow: what the updaters and the install screens ask of the login road (restart, the lock
// dialog, posting the platform login again), in one place for start-up to wire to GameController and
// LoginLayer. Defaults: a restart through SystemGlobal; the other two only log. installGameHooks wires
// the login again to the running login scene of GameController. Main thread.
#pragma once

#include <functional>
#include <string>

struct UpdateFlow {
    // GameController::reStartGame.
    std::function<void()> restartGame;
    // GameController::showLockError(kind, text).
    std::function<void(int kind, const std::string& text)> showLockError;
    // LoginLayer::callBckOnLoginFunc on the running login scene; false when the login layer is not
    // the running scene.
    std::function<bool()> loginAgain;
};

UpdateFlow updateFlow();
void installUpdateFlow(const UpdateFlow& flow);
