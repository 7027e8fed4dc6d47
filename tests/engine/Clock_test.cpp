/*
 * Checks that time is read through a replaceable clock and that seconds are split correctly into
 * calendar fields. Tests install a FixedClock with hand-set values and read them back through the
 * free functions. TearDown then restores the default, so no reading carries over.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct FixedClock : Clock {
    TimeValue value;
    double mono = 0;
    int offset = 0;
    TimeValue now() const override { return value; }
    double monotonic() const override { return mono; }
    int utcOffsetSeconds() const override { return offset; }
};

class ClockTest : public ::testing::Test {
protected:
    // The installed clocks are locals of the tests and are held by address, so the pointer must be
    // dropped before the next test.
    void TearDown() override { setClock(nullptr); }
};
} // namespace

TEST_F(ClockTest, ReadsGoThroughTheInstalledClock) {
    FixedClock c;
    c.value = {1700000000, 987654};
    c.mono = 12.5;
    setClock(&c);
    EXPECT_EQ(&engine::clock(), &c);
    // 987654 microseconds are cut to 987 ms; rounding would give 988.
    EXPECT_EQ(wallMillis(), 1700000000987LL);
    EXPECT_EQ(monotonicSeconds(), 12.5);
    c.mono = 13;
    EXPECT_EQ(monotonicSeconds(), 13);
    setClock(nullptr);
    EXPECT_NE(&engine::clock(), &c);
    EXPECT_GT(wallMillis(), 1700000000000LL);
}

TEST_F(ClockTest, UtcAndLocalBreakdowns) {
    FixedClock c;
    c.offset = 8 * 3600;
    setClock(&c);
    // 2024-02-29 23:30:15 UTC
    const int64_t t = 1709249415;
    std::tm u = utcTime(t);
    EXPECT_EQ(u.tm_year, 124);
    EXPECT_EQ(u.tm_mon, 1);
    EXPECT_EQ(u.tm_mday, 29);
    EXPECT_EQ(u.tm_hour, 23);
    EXPECT_EQ(u.tm_min, 30);
    EXPECT_EQ(u.tm_sec, 15);
    std::tm l = localTime(t);
    // Months count from 0: eight hours after 23:30 on 29 February is 07:30 on 1 March.
    EXPECT_EQ(l.tm_mon, 2);
    EXPECT_EQ(l.tm_mday, 1);
    EXPECT_EQ(l.tm_hour, 7);
    EXPECT_EQ(l.tm_wday, 5); // Friday
    c.offset = -5 * 3600;
    EXPECT_EQ(localTime(t).tm_hour, 18);
    std::tm epoch = utcTime(0);
    EXPECT_EQ(epoch.tm_year, 70);
    EXPECT_EQ(epoch.tm_yday, 0);
}

TEST_F(ClockTest, SystemClockMonotonicNeverGoesBack) {
    SystemClock s;
    double a = s.monotonic();
    double b = s.monotonic();
    EXPECT_LE(a, b);
    TimeValue v = s.now();
    EXPECT_GE(v.microseconds, 0);
    EXPECT_LT(v.microseconds, 1000000);
}
