// The host stand-in's configuration text: numbers a field cannot hold refuse the whole text.
#include "platform/HostConfig.h"

#include <gtest/gtest.h>

#include <string>

using platform::HostConfig;

namespace {
struct RefusedCase {
    const char* json;
    const char* key; // named in the error
};
} // namespace

TEST(HostConfigTest, NumbersOutOfTheirFieldsRangeRefuseTheTextAndChangeNothing) {
    const RefusedCase cases[] = {
        {R"({"sdk": {"PlatformID": 1e300}})", "PlatformID"},
        {R"({"sdk": {"Channel": -1e19}})", "Channel"},
        {R"({"sdk": {"Channel": 1e999}})", "Channel"},
        {R"({"sdk": {"Channel": 9223372036854775808}})", "Channel"},
        {R"({"device": {"imei": 1e20}})", "imei"},
        {R"({"storePath": 1e300, "sdk": {"PlatformID": "7"}})", "storePath"},
        {R"({"device": {"dpi": 2147483648}})", "dpi"},
        {R"({"sdcard": {"available": -2147483649}})", "available"},
        {R"({"sdcard": {"total": 1e300}})", "total"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.json);
        HostConfig config;
        std::string error;
        EXPECT_FALSE(config.read(c.json, error));
        EXPECT_NE(error.find(std::string("\"") + c.key + "\": number out of range"), std::string::npos)
            << error;
        // Nothing read before the bad number was kept either.
        const HostConfig defaults;
        EXPECT_EQ(config.sdk, defaults.sdk);
        EXPECT_EQ(config.storePath, defaults.storePath);
        EXPECT_EQ(config.dpi, defaults.dpi);
        EXPECT_EQ(config.sdcardAvailable, defaults.sdcardAvailable);
    }
}

// The edges of each range still read.
TEST(HostConfigTest, NumbersWithinRangeReadAsTheirWholePart) {
    HostConfig config;
    std::string error;
    ASSERT_TRUE(config.read(R"({"sdk": {"PlatformID": 7.9, "Channel": -9223372036854774784},
                               "device": {"dpi": 2147483647, "imei": 3e18},
                               "sdcard": {"available": -2147483648}})",
                            error))
        << error;
    EXPECT_EQ(config.sdk["PlatformID"], "7");
    EXPECT_EQ(config.sdk["Channel"], "-9223372036854774784");
    EXPECT_EQ(config.imei, "3000000000000000000");
    EXPECT_EQ(config.dpi, 2147483647);
    EXPECT_EQ(config.sdcardAvailable, -2147483648);
}
