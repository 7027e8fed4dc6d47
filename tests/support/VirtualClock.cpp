/*
 * Every reader and setter holds the one mutex, so a single call never sees a half-made change,
 * though now() and monotonic() called in turn may fall on either side of an advance().
 */
#include "support/VirtualClock.h"

#include <cmath>

engine::TimeValue VirtualClock::now() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int64_t s = m_wallMicros / 1000000, us = m_wallMicros % 1000000;
    // Division truncates toward zero, so a time before the epoch borrows a second: -1 microsecond
    // becomes {-1, 999999}.
    if (us < 0) {
        us += 1000000;
        --s;
    }
    return {s, us};
}

double VirtualClock::monotonic() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_monotonic;
}

int VirtualClock::utcOffsetSeconds() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_utcOffset;
}

void VirtualClock::setWall(int64_t seconds, int64_t microseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wallMicros = seconds * 1000000 + microseconds;
}

void VirtualClock::setMonotonic(double seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monotonic = seconds;
}

void VirtualClock::setUtcOffset(int seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_utcOffset = seconds;
}

void VirtualClock::advance(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wallMicros += static_cast<int64_t>(std::llround(seconds * 1e6));
    m_monotonic += seconds;
}
