/*
 * Routes time reads through one replaceable clock pointer, which starts at a static system clock.
 * wallMillis(), monotonicSeconds() and localTime() ask whichever clock is installed at the call.
 */
#include "engine/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
SystemClock s_system;
std::atomic<const Clock*> s_clock{&s_system};
} // namespace

TimeValue SystemClock::now() const {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // 1500000 microseconds split into 1 second and 500000 microseconds.
    return {us / 1000000, us % 1000000};
}

double SystemClock::monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetSeconds() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

const Clock& clock() {
    return *s_clock.load();
}

void setClock(const Clock* c) {
    s_clock.store(c ? c : &s_system);
}

int64_t wallMillis() {
    TimeValue t = clock().now();
    // Drops what is below a millisecond: 5 s and 250999 us give 5250.
    return t.seconds * 1000 + t.microseconds / 1000;
}

double monotonicSeconds() {
    return clock().monotonic();
}

std::tm utcTime(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

std::tm localTime(int64_t seconds) {
    // Shifts the seconds, then breaks them down as UTC: 0 with an offset of 3600 reads 01:00.
    return utcTime(seconds + clock().utcOffsetSeconds());
}

} // namespace engine
