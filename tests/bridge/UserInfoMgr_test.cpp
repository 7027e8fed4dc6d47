// The SDK configuration and device values, read once from the host.
#include "bridge/UserInfoMgr.h"
#include "engine/Log.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <climits>

using platform::AndroidHost;
using platform::JavaValue;

namespace {
class UserInfoMgrTest : public HostTest {};
} // namespace

TEST_F(UserInfoMgrTest, ReadsTheNineKeysAndTheDeviceOnce) {
    config().sdk["PlatformID"] = "7";
    config().sdk["ClientKey"] = "ck";
    config().androidId = "aid";
    config().imei = "imei1";
    startHost();
    UserInfoMgr* info = UserInfoMgr::shareUserInfoMgr();
    EXPECT_EQ(info->m_nPlatformID, 7);
    EXPECT_EQ(info->getClientKey(), "ck");
    EXPECT_EQ(info->getPaymentMode(), "1");
    EXPECT_EQ(info->getChannel_Num(), "210001");
    EXPECT_EQ(info->m_strResPkgName, "com.dornavi.velmo");
    EXPECT_EQ(info->startActivityClassPath(), "com/dornavi/velmo/common/tevandroid");
    EXPECT_EQ(info->getAndroid_ID(), "aid");
    EXPECT_EQ(info->getAndroid_IMEI(), "imei1");
    EXPECT_EQ(info->getPhoneModel(), "velmo-headless");
    const std::size_t asked = vm().calls().size();
    EXPECT_EQ(asked, 6u); // the configuration and five device queries
    EXPECT_EQ(UserInfoMgr::shareUserInfoMgr(), info);
    EXPECT_EQ(vm().calls().size(), asked); // a second use asks nothing
}

TEST_F(UserInfoMgrTest, ConfigurationShapes) {
    struct Case {
        const char* json;
        int platformId;
        int logo;
        const char* channel;
    };
    for (const Case& c :
         {Case{R"({"PlatformID": 7, "ShowDefaultLogo": true, "Channel": "9"})", 7, 1, "9"},
          Case{R"({"PlatformID": "7", "ShowDefaultLogo": "0"})", 7, 0, ""},
          Case{R"({"PlatformID": " -3x"})", -3, 0, ""},
          // Past 32 bits: the nearer end of the int range, never the low bits (7, 0).
          Case{R"({"PlatformID": "4294967303", "ShowDefaultLogo": "4294967296"})", INT_MAX, INT_MAX, ""},
          Case{R"({"PlatformID": "-4294967303"})", INT_MIN, 0, ""}, Case{R"([1, 2])", 0, 0, ""},
          Case{"not json", 0, 0, ""}, Case{R"({"PlatformID": {"a": 1}})", 0, 0, ""}}) {
        UserInfoMgr::resetForTests();
        const std::string json = c.json;
        vm().defineMethod(AndroidHost::kHelper, "ndkGetSDKConfig", "()Ljava/lang/String;", true,
                          [json](const auto&) { return JavaValue::text(json); });
        UserInfoMgr* info = UserInfoMgr::shareUserInfoMgr();
        EXPECT_EQ(info->m_nPlatformID, c.platformId) << c.json;
        EXPECT_EQ(info->m_nShowDefaultLogo, c.logo) << c.json;
        EXPECT_EQ(info->getChannel_Num(), c.channel) << c.json;
        EXPECT_EQ(info->getPhoneModel(), "velmo-headless") << c.json; // device queries in every case
    }
}

TEST_F(UserInfoMgrTest, MissingMethodsAndTheImeiRule) {
    vm().removeMethod(AndroidHost::kHelper, "ndkGetSDKConfig");
    vm().removeMethod(AndroidHost::kHelper, "ndkGetPhoneModel");
    UserInfoMgr* info = UserInfoMgr::shareUserInfoMgr();
    EXPECT_EQ(info->m_strResPkgName, "");
    EXPECT_EQ(info->m_nPlatformID, 0);
    EXPECT_EQ(info->getPhoneModel(), "");
    EXPECT_EQ(info->getAndroid_IMEI(), "NULL"); // found, answered empty
    EXPECT_EQ(vm().callsTo("ndkGetMacAddress").size(), 1u);
    vm().removeMethod(AndroidHost::kHelper, "ndkGetIMEI");
    EXPECT_FALSE(info->initGetAndroid_IMEI());
    EXPECT_EQ(info->getAndroid_IMEI(), "");
    EXPECT_TRUE(info->initChannelJNI());
    EXPECT_EQ(info->getChannel_Num(), "210001");
}

TEST_F(UserInfoMgrTest, PayInfoFromTheStartActivityNeverLogged) {
    config().payInfo = R"({"pf": "p", "pfkey": "k", "openid": "o", "access_token": "secret-tok",
                           "pay_token": "pt", "is_wx": "1"})";
    startHost();
    engine::LogCapture capture;
    UserInfoMgr* info = UserInfoMgr::shareUserInfoMgr();
    ASSERT_TRUE(info->initPayInfo());
    EXPECT_TRUE(info->isPayInfoInited());
    EXPECT_EQ(info->getOpenKey(), "secret-tok");
    EXPECT_EQ(info->getIsWx(), "1");
    EXPECT_FALSE(capture.contains("secret-tok"));
    vm().removeMethod(host().startActivityPath(), "ndkGetPayInfo");
    EXPECT_FALSE(info->initPayInfo());
}
