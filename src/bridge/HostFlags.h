// HostFlags: the answer the host's threads read without waiting for the main thread: the install state
// behind ndkGetUnzipResState, published by VerifyMgr on the main thread whenever the local settings file
// comes into being or the first-start flag changes. Any thread (atomics).
#pragma once

#include <atomic>

class HostFlags {
public:
    // "1" while the settings file is missing or a first-start unpack is pending, else "0".
    static const char* unzipResState();
    static void publishInstallState(bool userInfoFileExists, bool firstTimeStartGame);
    static void resetForTests();

private:
    static std::atomic<bool> s_userInfoFileExists;
    static std::atomic<bool> s_firstTimeStartGame;
};
