// HostFlags: the few answers the host's threads read or write without waiting for the main thread:
// the install state behind ndkGetUnzipResState (published by the main thread whenever the local
// settings file or its first-start flag changes) and the network choice of the Wi-Fi dialog.
// Any thread (atomics).
#pragma once

#include <atomic>

class HostFlags {
public:
    // "1" while the settings file is missing or a first-start unpack is pending, else "0".
    static const char* unzipResState();
    static void publishInstallState(bool userInfoFileExists, bool firstTimeStartGame);
    // The Wi-Fi dialog's answer: 1 download anyway, 2 not now, 0 none or not a number.
    static int networkChoice() { return s_networkChoice.load(); }
    static void setNetworkChoice(int code) { s_networkChoice.store(code); }
    static void resetForTests();

private:
    static std::atomic<bool> s_userInfoFileExists;
    static std::atomic<bool> s_firstTimeStartGame;
    static std::atomic<int> s_networkChoice;
};
