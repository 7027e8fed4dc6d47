// Steps frames of dt 0 until pred holds, bounded by 20 s of real time: for results that cross from a
// worker thread to the main thread. No sleeping; the loop yields between frames.
#pragma once

#include "engine/Director.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline bool pumpUntil(const std::function<bool()>& pred) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        engine::Director::sharedDirector()->step(0);
        if (pred()) return true;
        std::this_thread::yield();
    }
    return false;
}

} // namespace testsupport
