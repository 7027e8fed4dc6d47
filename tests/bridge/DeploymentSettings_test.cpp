// The deployment's secrets: their shapes, and today's values as defaults, never logged.
#include "bridge/DeploymentSettings.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

TEST(DeploymentSettingsTest, ShapesOfThePaymentKeyAndTheWeChatId) {
    struct Case {
        const char* text;
        bool paymentKey;
        bool wxAppId;
    };
    // The accepted key has 32 hex digits and the accepted id is "wx" followed by 16. The refused
    // texts are too short, end in a letter beyond f, have a wrong second letter or are empty. Both
    // checks run on each row, so neither shape may pass for the other.
    for (const Case& c :
         {Case{"5f2c9a0e7b3d41c8a6e09f1b2d7c4e38", true, false}, Case{"5f2c9a0e7b3d41c8", false, false},
          Case{"5f2c9a0e7b3d41c8a6e09f1b2d7c4e3g", false, false}, Case{"wx6a1c3e5f7b9d0e2f", false, true},
          Case{"w16a1c3e5f7b9d0e2f", false, false}, Case{"wx6a1c3e5f7b9d0e2", false, false},
          Case{"wx6a1c3e5f7b9d0e2z", false, false}, Case{"", false, false}}) {
        EXPECT_EQ(DeploymentSettings::isPaymentKey(c.text), c.paymentKey) << c.text;
        EXPECT_EQ(DeploymentSettings::isWxAppId(c.text), c.wxAppId) << c.text;
    }
}

TEST(DeploymentSettingsTest, ValuesHaveTheirShapeAndAreNotLogged) {
    // Opened before the first read, so a line written while the values are being loaded would be
    // caught too.
    engine::LogCapture capture;
    const std::string key = DeploymentSettings::paymentKey();
    const std::string id = DeploymentSettings::wxAppId();
    EXPECT_TRUE(DeploymentSettings::isPaymentKey(key));
    EXPECT_TRUE(DeploymentSettings::isWxAppId(id));
    EXPECT_EQ(std::string(DeploymentSettings::wxAppIdCString()), id);
    // Compares addresses, not text: a caller may keep the pointer between calls.
    EXPECT_EQ(DeploymentSettings::wxAppIdCString(), DeploymentSettings::wxAppIdCString()); // one lasting text
    EXPECT_EQ(DeploymentSettings::wxSiteUrl().rfind("https://", 0), 0u);
    EXPECT_FALSE(capture.contains(key));
    EXPECT_FALSE(capture.contains(id));
}
