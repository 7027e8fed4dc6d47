// RecordingLoginPort: the login road's port as the updater and siege tests see it: the default's
// connection answers (none), a count of restarts, the lock dialogs asked for, the platform login posted
// again with a set answer, and a count of re-logins after a scene change. Installed for its lifetime;
// the game's answerers come back when it goes.
#pragma once

#include "GameHooks.h"
#include "net/LoginPort.h"

#include <string>
#include <vector>

namespace testsupport {

struct RecordingLoginPort final : LoginPort::Default {
    RecordingLoginPort() { installLoginPort(this); }
    ~RecordingLoginPort() { installGameHooks(); }
    RecordingLoginPort(const RecordingLoginPort&) = delete;
    RecordingLoginPort& operator=(const RecordingLoginPort&) = delete;

    void restartGame() override { ++restarts; }
    void showLockError(int kind, const std::string&) override { locks.push_back(kind); }
    bool loginAgain() override {
        ++logins;
        return loginRunning;
    }
    void changeScene() override { ++sceneChanges; }

    int restarts = 0;
    std::vector<int> locks;
    int logins = 0;
    bool loginRunning = false;
    int sceneChanges = 0;
};

} // namespace testsupport
