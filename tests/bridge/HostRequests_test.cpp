// Requests to the host's activities: system operations, WeChat shares.
#include "bridge/AndSysOpnMgr.h"
#include "bridge/DeploymentSettings.h"
#include "bridge/Platforms_Login.h"
#include "bridge/WXAppMgr.h"
#include "engine/Log.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

using platform::AndroidHost;

namespace {
class HostRequestsTest : public HostTest {};
} // namespace

TEST_F(HostRequestsTest, SystemOperationsReachTheMainActivity) {
    AndSysOpnMgr* ops = AndSysOpnMgr::sharedAndSysOpnMgr();
    EXPECT_EQ(ops->getJNIPakageName(), "com/dornavi/velmo/common/tevandroid");
    ops->popPlatformLoginUI();
    ops->changeUser();
    ops->killGame();
    ops->initPlatformLogin();
    EXPECT_EQ(vm().callsTo("ndkPopPlatformLoginUI").size(), 1u);
    EXPECT_EQ(vm().callsTo("ndkChangeUser").size(), 1u);
    EXPECT_EQ(vm().callsTo("ndkKillGame").size(), 1u);
    // The argument carries the sign-out flag as text: "0" here, and "1" after setIsSignout(true)
    // below. It is read at each call, not kept from the first.
    EXPECT_EQ(vm().callsTo("ndkInitPlatformLogin").at(0).args, std::vector<std::string>{"0"});
    Platforms_Login::shareMyself()->setIsSignout(true);
    ops->initPlatformLogin();
    EXPECT_EQ(vm().callsTo("ndkInitPlatformLogin").at(1).args, std::vector<std::string>{"1"});
    EXPECT_TRUE(ops->IsConnectNet());
}

TEST_F(HostRequestsTest, MissingMethodsAreLoggedByName) {
    struct Case {
        const char* method;
        // A member pointer lets one loop drive all four requests, which share the same signature.
        void (AndSysOpnMgr::*call)();
        const char* logged;
    };
    for (const Case& c :
         {Case{"ndkPopPlatformLoginUI", &AndSysOpnMgr::popPlatformLoginUI,
               "AndSysOpnMgr::popPlatformLoginUI javaCode::ndkPopPlatformLoginUI not found!"},
          Case{"ndkChangeUser", &AndSysOpnMgr::changeUser,
               "AndSysOpnMgr::changeUser javaCode::ndkChangeUser not found!"},
          Case{"ndkKillGame", &AndSysOpnMgr::killGame,
               "AndSysOpnMgr::killGame javaCode::ndkKillGame not found!"},
          Case{"ndkInitPlatformLogin", &AndSysOpnMgr::initPlatformLogin,
               "AndSysOpnMgr::initPlatformLogin javaCode::ndkInitPlatformLogin not found!"}}) {
        // The method is taken away before the call, so the lookup fails and the request has to end
        // in a log line that names both its own function and the Java method.
        vm().removeMethod(AndroidHost::kMainActivity, c.method);
        engine::LogCapture capture;
        (AndSysOpnMgr::sharedAndSysOpnMgr()->*c.call)();
        EXPECT_TRUE(capture.contains(c.logged)) << c.method;
    }
    // This query goes to the helper class, not the main activity. When it can't be asked, the
    // answer is false, the same as having no network.
    vm().removeMethod(AndroidHost::kHelper, "ndkIsConnectNet");
    engine::LogCapture capture;
    EXPECT_FALSE(AndSysOpnMgr::sharedAndSysOpnMgr()->IsConnectNet());
    EXPECT_TRUE(capture.contains("AndSysOpnMgr::IsConnectNet failed"));
}

TEST_F(HostRequestsTest, WeChatShareGoesToTheStartActivityWithTheSite) {
    // Both settings are in place before startHost(), so the host started with them has the class
    // that the share looks up. Dots become slashes: "a.b.c" and "Main" give "a/b/c/Main".
    config().sdk["JniPkgName"] = "a.b.c";
    config().sdk["StartActivityName"] = "Main";
    startHost();
    WXAppMgr* wx = WXAppMgr::create();
    ASSERT_NE(wx, nullptr);
    EXPECT_EQ(wx->getJNIPakageName(), "a/b/c/Main");
    EXPECT_TRUE(wx->callWXAppMsg("t", "d", "i"));
    const auto shares = host().wxShares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0][0], "t");
    // The caller passes three texts; the fourth, the site, is added by callWXAppMsg from the
    // deployment settings.
    EXPECT_EQ(shares[0][3], DeploymentSettings::wxSiteUrl());
    // The Java strings made for the call must all be released once it returns, or each share would
    // leave some behind.
    EXPECT_EQ(vm().liveStrings(), 0u);
    vm().removeMethod("a/b/c/Main", "WXcallBackJava");
    engine::LogCapture capture;
    EXPECT_FALSE(wx->callWXAppMsg("t", "d", "i"));
    EXPECT_TRUE(capture.contains("微信SDK信息 WXAppMgr::callWXAppMsg failed!"));
    // Still the one share from before: the failed call reported false and left nothing with the
    // host.
    EXPECT_EQ(host().wxShares().size(), 1u);
}
