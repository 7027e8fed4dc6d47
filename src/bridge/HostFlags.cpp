#include "bridge/HostFlags.h"

#include "core/base/SingletonRegistry.h"

std::atomic<bool> HostFlags::s_userInfoFileExists{false};
std::atomic<bool> HostFlags::s_firstTimeStartGame{true};

// any thread
const char* HostFlags::unzipResState() {
    if (!s_userInfoFileExists.load()) return "1";
    return s_firstTimeStartGame.load() ? "1" : "0";
}

// main thread
void HostFlags::publishInstallState(bool userInfoFileExists, bool firstTimeStartGame) {
    s_firstTimeStartGame.store(firstTimeStartGame);
    s_userInfoFileExists.store(userInfoFileExists);
    // Published values are process-wide: a test's release of every singleton puts the defaults back.
    SingletonRegistry::add(&HostFlags::resetForTests);
}

void HostFlags::resetForTests() {
    s_userInfoFileExists.store(false);
    s_firstTimeStartGame.store(true);
}
