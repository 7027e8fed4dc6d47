// Steps frames until a condition holds. The one wall-clock bound of the tests is kHangGuard: it only
// turns a hang into a failure, so it is long enough for a machine loaded to four times its cores with
// the sanitizers on. A wait that frames drive is bounded by its frames first (maxFrames), which no
// machine's speed changes. No sleeping, and no yielding either: on a loaded machine a thread that yields
// each frame waits behind every busy one for each of its frames (a scene change of a few hundred frames
// then took minutes), while the threads it waits for run on their own share of the cores.
#pragma once

#include <chrono>
#include <functional>
#include <limits>

namespace testsupport {

inline constexpr std::chrono::seconds kHangGuard{120};

// Game time a wait that steps the virtual clock may run: longer than any battle with its scene changes,
// so that a reply that crosses threads on a loaded machine never runs it out.
inline constexpr double kDriveSeconds = 3600;
// The frames of dt that make kDriveSeconds.
inline long driveFrames(float dt) {
    return static_cast<long>(kDriveSeconds / dt + 0.5);
}

// True once pred holds after a frame; false after maxFrames frames or kHangGuard of real time. Without
// maxFrames, for results that cross from a worker thread or a loopback peer to the main thread, where no
// count of frames is known in advance.
inline bool stepUntil(const std::function<void()>& frame, const std::function<bool()>& pred,
                      long maxFrames = std::numeric_limits<long>::max()) {
    const auto until = std::chrono::steady_clock::now() + kHangGuard;
    for (long i = 0; i < maxFrames && std::chrono::steady_clock::now() < until; ++i) {
        frame();
        if (pred()) return true;
    }
    return false;
}

// Whether the hang guard has passed since start: for hand-written waits on another thread.
inline bool hangGuardPassed(std::chrono::steady_clock::time_point start) {
    return std::chrono::steady_clock::now() - start >= kHangGuard;
}

} // namespace testsupport
