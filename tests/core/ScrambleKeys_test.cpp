/*
 * Checks the three process-wide keys of ScrambleKeys: their defaults, the setters and the
 * environment variables that can replace them. A value needs exactly eight bytes; a shorter or
 * longer one is refused and the key in force stays. Order matters for the environment: the
 * variables are set first, resetForTests() then drops the held keys, and the next getter takes the
 * new values in. A refused value must not show in the log.
 */
#include "core/base/ScrambleKeys.h"

#include "engine/Log.h"
#include "support/CoreTest.h"

#include <cstdlib>

namespace {

class ScrambleKeysTest : public CoreTest {
protected:
    // Environment variables outlive the test, so one left set would replace the default for later
    // tests.
    void TearDown() override {
        unsetenv("VELMO_PAYLOAD_KEY");
        unsetenv("VELMO_SETTINGS_FILE_KEY");
        unsetenv("VELMO_TABLE_KEY");
        CoreTest::TearDown();
    }
};

TEST_F(ScrambleKeysTest, DefaultsAreThreeDistinctEightByteKeys) {
    EXPECT_EQ(ScrambleKeys::payloadKey().size(), 8u);
    EXPECT_EQ(ScrambleKeys::settingsFileKey().size(), 8u);
    EXPECT_EQ(ScrambleKeys::tableKey().size(), 8u);
    EXPECT_NE(ScrambleKeys::payloadKey(), ScrambleKeys::settingsFileKey());
    EXPECT_NE(ScrambleKeys::payloadKey(), ScrambleKeys::tableKey());
    for (char c : ScrambleKeys::tableKey())
        EXPECT_TRUE(c >= 'a' && c <= 'z'); // eight lower-case letters
}

TEST_F(ScrambleKeysTest, SetterOverridesUntilResetAndRefusesOtherLengths) {
    const std::string before = ScrambleKeys::payloadKey();
    engine::LogCapture capture;
    // Seven bytes, then nine: one to each side of the required length.
    EXPECT_FALSE(ScrambleKeys::setPayloadKey("short7!"));
    EXPECT_FALSE(ScrambleKeys::setPayloadKey("ninechars"));
    EXPECT_EQ(ScrambleKeys::payloadKey(), before);
    EXPECT_TRUE(ScrambleKeys::setPayloadKey("Test8key"));
    EXPECT_TRUE(ScrambleKeys::setSettingsFileKey("Setf8key"));
    EXPECT_TRUE(ScrambleKeys::setTableKey("tablekey"));
    EXPECT_EQ(ScrambleKeys::payloadKey(), "Test8key");
    EXPECT_EQ(ScrambleKeys::settingsFileKey(), "Setf8key");
    EXPECT_EQ(ScrambleKeys::tableKey(), "tablekey");
    EXPECT_FALSE(capture.contains("short7!"));
    EXPECT_FALSE(capture.contains("ninechars"));
    // The fixture's registry reset puts the defaults back.
    SingletonRegistry::releaseAllForTests();
    EXPECT_EQ(ScrambleKeys::payloadKey(), before);
}

TEST_F(ScrambleKeysTest, EnvironmentSetsTheKeyAndABadValueKeepsTheDefault) {
    const std::string defaultKey = ScrambleKeys::settingsFileKey();
    setenv("VELMO_PAYLOAD_KEY", "Env8key!", 1);
    setenv("VELMO_SETTINGS_FILE_KEY", "too-long-value", 1);
    ScrambleKeys::resetForTests();
    // Capture starts before the first getter after the reset, because that read is what logs the
    // refused variable.
    engine::LogCapture capture;
    EXPECT_EQ(ScrambleKeys::payloadKey(), "Env8key!");
    EXPECT_EQ(ScrambleKeys::settingsFileKey(), defaultKey);
    EXPECT_TRUE(capture.contains("VELMO_SETTINGS_FILE_KEY"));
    EXPECT_FALSE(capture.contains("too-long-value"));
    EXPECT_FALSE(capture.contains(defaultKey));
    ScrambleKeys::resetForTests();
}

} // namespace
