// A clock the test drives: wall time, monotonic time and zone offset are set and advanced explicitly.
// Starts at 2014-05-13 16:53:20 UTC (1400000000 s), monotonic 1000 s, zone offset 0.
// Any thread may read it; tests set it from the main thread.
#pragma once

#include "engine/Clock.h"

#include <cstdint>
#include <mutex>

class VirtualClock : public engine::Clock {
public:
    static constexpr int64_t kStartSeconds = 1400000000;
    static constexpr double kStartMonotonic = 1000.0;

    engine::TimeValue now() const override;
    double monotonic() const override;
    int utcOffsetSeconds() const override;

    void setWall(int64_t seconds, int64_t microseconds = 0);
    void setMonotonic(double seconds);
    void setUtcOffset(int seconds);
    // Moves wall and monotonic time forward together (negative values are ignored).
    void advance(double seconds);

private:
    mutable std::mutex m_mutex;
    int64_t m_wallMicros = kStartSeconds * 1000000;
    double m_monotonic = kStartMonotonic;
    int m_utcOffset = 0;
};
