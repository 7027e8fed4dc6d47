/*
 * Checks what the other engine tests lean on: a clock that moves only when told to, a private
 * writable folder, and a reset that undoes both the clock and the assertion count.
 */
#include "engine/Clock.h"
#include "engine/EngineReset.h"
#include "engine/Log.h"

#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

using EngineFixtureTest = EngineTest;

TEST_F(EngineFixtureTest, TheVirtualClockDrivesEveryTimeReadAndAdvancesWithFrames) {
    EXPECT_EQ(wallMillis(), VirtualClock::kStartSeconds * 1000);
    EXPECT_DOUBLE_EQ(monotonicSeconds(), VirtualClock::kStartMonotonic);
    // 4 frames of 0.25 s make 1 s: 1000 on the millisecond clock, 1.0 on the monotonic one.
    stepFrames(4, 0.25f);
    EXPECT_EQ(wallMillis(), VirtualClock::kStartSeconds * 1000 + 1000);
    EXPECT_DOUBLE_EQ(monotonicSeconds(), VirtualClock::kStartMonotonic + 1.0);
    virtualClock().setUtcOffset(8 * 3600);
    // Zero seconds and 500000 microseconds read as 500 ms.
    virtualClock().setWall(0, 500000);
    EXPECT_EQ(wallMillis(), 500);
    EXPECT_EQ(localTime(0).tm_hour, 8);
    virtualClock().advance(-5); // time never runs back
    EXPECT_EQ(wallMillis(), 500);
}

TEST_F(EngineFixtureTest, EachTestHasAWritableFolderOfItsOwn) {
    ASSERT_FALSE(tempDir().empty());
    EXPECT_EQ(tempDir().back(), '/');
    std::ofstream(tempDir() + "probe.txt") << "x";
    EXPECT_TRUE(std::filesystem::exists(tempDir() + "probe.txt"));
}

TEST_F(EngineFixtureTest, ResetRestoresTheSystemClockAndTheAssertionCount) {
    // A failed assertion is counted and the test runs on; the count must be 1 for the reset to
    // have something to clear.
    ENGINE_ASSERT(false, "provoked");
    EXPECT_EQ(assertionCount(), 1);
    resetForTests();
    EXPECT_EQ(assertionCount(), 0);
    EXPECT_NE(&engine::clock(), static_cast<const Clock*>(&virtualClock()));
}

} // namespace
