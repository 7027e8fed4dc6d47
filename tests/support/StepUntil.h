// Steps frames until a condition holds, bounded by real time: for results that cross from a worker
// thread or a loopback peer to the main thread, where no count of frames is known in advance. No
// sleeping; the loop yields between frames. False once the bound has passed without the condition.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline bool stepUntil(const std::function<void()>& frame, const std::function<bool()>& pred,
                      std::chrono::seconds bound) {
    const auto until = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < until) {
        frame();
        if (pred()) return true;
        std::this_thread::yield();
    }
    return false;
}

} // namespace testsupport
