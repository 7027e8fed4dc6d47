// The Android host stand-in: answers from its configuration, its files, the credential store and the
// channel SDK stand-in.
#include "engine/AtomicWriteChecks.h"
#include "engine/JniHelper.h"
#include "platform/AndroidHost.h"
#include "platform/CredentialStore.h"
#include "platform/QuickSdk.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using engine::JniHelper;
using platform::AndroidHost;
using platform::HostConfig;

namespace {
// Gives each test the engine's set-up and a newly reset QuickSdk. The SDK is one shared object, so
// without the reset a test would see the requests and registrations of those before it.
class AndroidHostTest : public EngineTest {
protected:
    // The stand-in SDK outlives every test: start from a fresh one whatever ran before.
    void SetUp() override {
        EngineTest::SetUp();
        platform::QuickSdk::resetForTests();
    }
    void TearDown() override {
        // A test's locals are gone by now, among them a Recorder whose address the SDK was given,
        // so the SDK is reset before the rest is torn down.
        platform::QuickSdk::resetForTests();
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(AndroidHostTest, AnswersFromItsDefaultConfiguration) {
    AndroidHost host(HostConfig{}, tempPath("data"));
    // The Java calls below are answered by the host only once it is installed; constructing it is
    // not enough.
    host.install();
    const char* helper = JniHelper::kHelperClassName;
    EXPECT_EQ(JniHelper::callStaticStringMethod(helper, "getAppPackageName"), "com.dornavi.velmo");
    EXPECT_EQ(JniHelper::callStaticStringMethod(helper, "ndkGetStorePath"), tempPath("data/storage"));
    EXPECT_TRUE(std::filesystem::is_directory(tempPath("data/storage")));
    EXPECT_TRUE(std::filesystem::is_directory(tempPath("data/host")));
    const std::string sdk = JniHelper::callStaticStringMethod(helper, "ndkGetSDKConfig");
    // Walks the key list itself, so a key added to kSdkKeys is checked without a change here. The
    // quotes around the key keep it from matching the tail of a longer one.
    for (const char* key : HostConfig::kSdkKeys)
        EXPECT_NE(sdk.find(std::string("\"") + key + "\""), std::string::npos);
    EXPECT_NE(sdk.find("\"StartActivityName\":\"tevandroid\""), std::string::npos);
    EXPECT_NE(sdk.find("\"ResPkgName\":\"com.dornavi.velmo\""), std::string::npos);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(helper, "ndkIsConnectNet"));
    EXPECT_EQ(JniHelper::callStaticIntMethod(helper, "ndkGetTotalSizeOnSDCard"), 1 << 21);
    // The exit call is counted by the host and does not end the process, so the test can go on and
    // read the count.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(JniHelper::kActivityClassName, "exit"));
    EXPECT_EQ(host.exitCalls(), 1);
}

TEST_F(AndroidHostTest, ConfigurationFileOverridesAndBadFilesKeepDefaults) {
    HostConfig config;
    std::string error;
    // Mixes the cases in one text: PlatformID is a number and must come out as the string "7",
    // Channel is a string already, and ResPkgName is left out and must keep its default.
    ASSERT_TRUE(config.read(R"({"sdk": {"PlatformID": 7, "Channel": "300102"}, "device": {"imei": ""},
                               "network": false, "storePath": "/x/y/", "sdcard": {"available": 12}})",
                            error));
    EXPECT_EQ(config.sdk["PlatformID"], "7");
    EXPECT_EQ(config.sdk["Channel"], "300102");
    EXPECT_EQ(config.sdk["ResPkgName"], "com.dornavi.velmo");
    EXPECT_FALSE(config.network);
    EXPECT_EQ(config.sdcardAvailable, 12);
    // In turn: valid JSON that is not an object, text that is not JSON, empty text, and an object
    // cut off before its closing brace. The last names "sdk", so it also shows that a failed read
    // leaves the sdk defaults in place.
    for (const char* bad : {"[1]", "not json", "", "{\"sdk\": 5"}) {
        // A new configuration for each text, so that every failure is compared with the defaults
        // and not with what an earlier round left.
        HostConfig untouched;
        EXPECT_FALSE(untouched.read(bad, error)) << bad;
        EXPECT_EQ(untouched.sdk["PlatformID"], "1");
    }
    EXPECT_FALSE(config.readFile(tempPath("missing.json"), error));
    // The error has to name the file, so that whoever mistyped the path can see which one was
    // meant.
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST_F(AndroidHostTest, TheFirstStartEndsOncePerInstallation) {
    {
        // This host is destroyed at the end of the block. The second one shares only the data
        // folder with it, so its answer below has to come from disk.
        AndroidHost host(HostConfig{}, tempPath("data"));
        host.install();
        EXPECT_TRUE(JniHelper::callStaticBooleanMethodWithStrings(JniHelper::kHelperClassName,
                                                                  "ndkIsFirstStartGame", {"102"}));
        JniHelper::callStaticVoidMethod(JniHelper::kHelperClassName, "ndkEndIsFirstTimeStartGame", {"102"});
        EXPECT_FALSE(host.firstStart());
    }
    AndroidHost again(HostConfig{}, tempPath("data"));
    again.install();
    EXPECT_FALSE(JniHelper::callStaticBooleanMethodWithStrings(JniHelper::kHelperClassName,
                                                               "ndkIsFirstStartGame", {"102"}));
}

// The host's own files (the first-start mark, the credential key) are atomic writes too.
TEST_F(AndroidHostTest, TheHostsFilesSweepWhatCrashedWritesLeft) {
    AndroidHost host(HostConfig{}, tempPath("data"));
    host.install();
    // The helper gets the path of the file and a function that writes it once. The Java call gives
    // no result of the write, so the function returns true.
    testsupport::expectAtomicWrites({tempPath("data/host/first-start-done"), [] {
                                         JniHelper::callStaticVoidMethod(JniHelper::kHelperClassName,
                                                                         "ndkEndIsFirstTimeStartGame",
                                                                         {"102"});
                                         return true;
                                     }});
    // The mark holds the argument of the call and a newline.
    EXPECT_EQ(testsupport::readAll(tempPath("data/host/first-start-done")), "102\n");
    platform::CredentialStore store(tempPath("keys"));
    // key() makes the file when there is none, so asking for the key is the write under test.
    testsupport::expectAtomicWrites({store.keyPath(), [&store] { return store.key().has_value(); }});
}

// A kill during the first-start mark's write leaves its temporary in the host's folder: the next start
// sweeps it before anything is written there.
TEST_F(AndroidHostTest, TheNextStartSweepsWhatAKilledWriteLeftInTheHostsFolder) {
    // The folder is filled by hand before any host exists, as a run that was killed would leave
    // it: two temporaries with different base names, and one finished mark.
    std::filesystem::create_directories(tempPath("again/host"));
    for (const char* name : {"first-start-done.tmp-a1B2c3", "key.tmp-Zz9999", "first-start-done"})
        std::ofstream(tempPath("again/host/") + name) << "cut short";
    // install is not called, so the sweep has to happen in the constructor.
    AndroidHost host(HostConfig{}, tempPath("again"));
    EXPECT_FALSE(std::filesystem::exists(tempPath("again/host/first-start-done.tmp-a1B2c3")));
    EXPECT_FALSE(std::filesystem::exists(tempPath("again/host/key.tmp-Zz9999")));
    EXPECT_TRUE(std::filesystem::exists(tempPath("again/host/first-start-done")));
    // The mark reads "cut short" here and still counts: that the file exists is enough to end the
    // first start, whatever it holds.
    EXPECT_FALSE(host.firstStart());
}

TEST_F(AndroidHostTest, TheHostGivesTheVmBackWhenItGoes) {
    {
        AndroidHost host(HostConfig{}, tempPath("data"));
        host.install();
        EXPECT_NE(JniHelper::getJavaVM(), nullptr);
    }
    // The block has destroyed the host, and JniHelper must not keep a pointer to its VM. Tests
    // that run later would otherwise call into an object that is gone.
    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
}

TEST_F(AndroidHostTest, CredentialKeyIsMadeOnceInAnOwnerOnlyFile) {
    platform::CredentialStore store(tempPath("host"));
    const auto first = store.key();
    ASSERT_TRUE(first.has_value());
    struct stat st {};
    ASSERT_EQ(stat(store.keyPath().c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    EXPECT_EQ(store.key(), first);
    // Opens the file to other readers. The next key() must return the same key, so that what was
    // stored under it stays readable, and must also set the mode back to 0600.
    chmod(store.keyPath().c_str(), 0644);
    EXPECT_EQ(store.key(), first);
    stat(store.keyPath().c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // narrowed
    // Cuts the 32 bytes down to 5. The temporary stream closes at the end of the statement, so
    // key() finds the short file; it must make a new key rather than fail or use the remains.
    std::ofstream(store.keyPath(), std::ios::trunc) << "short";
    const auto replaced = store.key();
    ASSERT_TRUE(replaced.has_value());
    EXPECT_NE(replaced, first);
}

namespace {
// One object takes the callbacks of three notifiers and writes them as text into one list, so a
// test can compare their order across init, login and pay. The overloads differ by parameters:
// onFailed with two strings is the login's, with three the payment's, and onCancel with an order
// id is the payment's.
struct Recorder : platform::InitNotifier, platform::LoginNotifier, platform::PayNotifier {
    std::vector<std::string> seen;
    void onInitSuccess() override { seen.push_back("init ok"); }
    void onInitFailed(const std::string& m, const std::string&) override { seen.push_back("failed " + m); }
    // Writes the same text as onInitFailed, so the list does not tell a failed login from a failed
    // init.
    void onFailed(const std::string& m, const std::string&) override { seen.push_back("failed " + m); }
    void onSuccess(const platform::QuickSdkUser& u) override { seen.push_back("login " + u.uid); }
    void onCancel() override { seen.push_back("login cancel"); }
    void onSuccess(const std::string& sdk, const std::string& cp, const std::string&) override {
        seen.push_back("pay " + sdk + " " + cp);
    }
    void onCancel(const std::string& cp) override { seen.push_back("pay cancel " + cp); }
    void onFailed(const std::string& cp, const std::string& m, const std::string&) override {
        seen.push_back("pay failed " + cp + " " + m);
    }
};
} // namespace

TEST_F(AndroidHostTest, QuickSdkRecordsRequestsAndCompletesThroughTheNotifiers) {
    platform::QuickSdk* sdk = platform::QuickSdk::shared();
    Recorder r;
    // r.seen is compared in full at the end and starts with "init ok", so this login must leave no
    // trace, not even a late one after the notifier is set.
    sdk->completeLogin({"u", "n", "t"}); // nobody registered: nothing
    sdk->setInitNotifier(&r);
    sdk->setLoginNotifier(&r);
    // A null notifier is a registration too: the list below has all six names, in the order of the
    // calls.
    sdk->setLogoutNotifier(nullptr);
    sdk->setSwitchAccountNotifier(nullptr);
    sdk->setPayNotifier(&r);
    sdk->setExitNotifier(nullptr);
    EXPECT_EQ(sdk->registrations(),
              (std::vector<std::string>{"init", "login", "logout", "switchAccount", "pay", "exit"}));
    sdk->init("code", "key");
    sdk->completeInit(true);
    sdk->login();
    sdk->completeLogin({"u1", "n", "tok"});
    sdk->cancelLogin();
    platform::OrderInfo order;
    order.setCpOrderID("o9");
    order.setAmount(6);
    platform::GameRoleInfo role;
    role.setGameRoleID("812");
    sdk->pay(order, role);
    // Only the SDK's own id is passed. The "o9" in "pay s1 o9" comes from the order that pay()
    // kept, and failPay reports the same order.
    sdk->completePay("s1");
    sdk->failPay("no money");
    // The exit notifier is null, so this must do nothing; the list compared next has no entry for
    // it.
    sdk->completeExit();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"init ok", "login u1", "login cancel", "pay s1 o9",
                                                "pay failed o9 no money"}));
    // Only what the game asked for is listed; the complete, cancel and fail calls, which play the
    // SDK's side, are not.
    EXPECT_EQ(sdk->requests(), (std::vector<std::string>{"init", "login", "pay"}));
    EXPECT_EQ(sdk->lastOrder().getAmount(), 6.0);
    EXPECT_EQ(sdk->lastPayRole().getGameRoleID(), "812");
    sdk->setConfigValue("k", "v");
    EXPECT_EQ(sdk->getConfigValue("k"), "v");
    // A key that was never set gives an empty string, so a caller cannot tell it from one set to
    // "".
    EXPECT_EQ(sdk->getConfigValue("none"), "");
}
