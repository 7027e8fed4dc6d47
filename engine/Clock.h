// The one clock every wall-time, local-time and monotonic read goes through, but for one: the moment a
// file read is stamped with (FileUtils::stampClockNow) is compared with file times, which the file system
// takes from the system's clock, so it reads that clock (tests set their own stamp clock there).
// The system clock is the default; tests install a virtual clock (tests/support/VirtualClock.h).
// Any thread may read it; installing one is done on the main thread while no worker reads it.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

struct TimeValue {
    int64_t seconds = 0;      // since 1970-01-01 UTC
    int64_t microseconds = 0; // 0..999999
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeValue now() const = 0;
    // Seconds on a clock that never goes back.
    virtual double monotonic() const = 0;
    // Offset of local time from UTC, in seconds (east positive).
    virtual int utcOffsetSeconds() const = 0;
};

class SystemClock : public Clock {
public:
    TimeValue now() const override;
    double monotonic() const override;
    int utcOffsetSeconds() const override;
};

// The clock in use; never null.
const Clock& clock();
// Installs a clock (not owned); null restores the system clock.
void setClock(const Clock* c);

int64_t wallMillis();
double monotonicSeconds();
// Breakdowns of seconds since 1970: UTC, and local time with the clock's zone offset.
std::tm utcTime(int64_t seconds);
std::tm localTime(int64_t seconds);

} // namespace engine
