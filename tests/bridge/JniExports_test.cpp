// The core's JNI natives as the host calls them: from the host's own thread, bound by symbol. Four
// answer at once from atomics; the rest reach the game on the main thread, at the next frame.
#include "bridge/AndSysOpnMgr.h"
#include "bridge/DeploymentSettings.h"
#include "bridge/HostFlags.h"
#include "bridge/Platforms_Login.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UpdateResMgr.h"
#include "bridge/WebView.h"
#include "core/PlayerInfo.h"
#include "engine/IMEKeyboard.h"
#include "engine/Log.h"
#include "login/GameController.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

using platform::AndroidHost;

namespace {
class JniExportsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The flags and the keyboard state are global and outlast a test, so they are cleared on
        // the way in; the flags are cleared on the way out as well.
        HostFlags::resetForTests();
        g_nIsOpenedKeyboard.store(0);
    }
    void TearDown() override {
        HostFlags::resetForTests();
        HostTest::TearDown();
    }
    void call(const char* cls, const char* method, std::vector<std::string> args = {}) {
        // Waits until the native has returned on the host's thread, not until the work it posted
        // has run. A test that expects an effect in the game must call drainMainQueue()
        // afterwards.
        host().callNative(cls, method, std::move(args)).wait();
    }
    GameController* game() { return Singleton<GameController>::instance(); }
};
} // namespace

TEST_F(JniExportsTest, EveryExportIsBoundBySymbolAndCalledFromTheHostThread) {
    struct Case {
        const char* cls;
        const char* method;
    };
    // A JNI symbol name contains the class name, so a native declared by both activities needs an
    // export for each. That is why several methods appear twice.
    for (const Case& c : {Case{AndroidHost::kWXEntryActivity, "nativePlatformLogin"},
                          Case{AndroidHost::kMainActivity, "nativePlatformLogin"},
                          Case{AndroidHost::kWXEntryActivity, "nativeSignoutByJava"},
                          Case{AndroidHost::kMainActivity, "nativeSignoutByJava"},
                          Case{AndroidHost::kGameJNIController, "nativePlatformOperate"},
                          Case{AndroidHost::kWXEntryActivity, "nativeWXcallBack"},
                          Case{AndroidHost::kMainActivity, "nativeWXcallBack"},
                          Case{AndroidHost::kWXEntryActivity, "nativeGetWXAPPID"},
                          Case{AndroidHost::kMainActivity, "nativeGetWXAPPID"},
                          Case{AndroidHost::kMainActivity, "ndkGetUnzipResState"},
                          Case{AndroidHost::kHelper, "nativeExitGame"},
                          Case{AndroidHost::kHelper, "nativeDoThingAfterCloseWebView"},
                          Case{AndroidHost::kHelper, "navtiveIsAollowDwnWithOutWifi"},
                          Case{AndroidHost::kGLSurfaceView, "hideIMEKeyboard"}})
        EXPECT_NE(platform::JavaVirtualMachine::findNative(c.cls, c.method), nullptr)
            << c.cls << "." << c.method;
    // The other tests rely on this: a native called through the host doesn't run on the test's own
    // thread, so state it touches directly must bear two threads.
    EXPECT_NE(host().hostThreadId(), std::this_thread::get_id());
}

TEST_F(JniExportsTest, WeChatIdFromBothActivitiesAtOnce) {
    // No main queue is drained before get(), so the answer has to come straight from the host's
    // thread.
    const std::string a = host().callStringNative(AndroidHost::kWXEntryActivity, "nativeGetWXAPPID").get();
    const std::string b = host().callStringNative(AndroidHost::kMainActivity, "nativeGetWXAPPID").get();
    EXPECT_EQ(a, b);
    // "wx" and 16 hex digits make 18 characters.
    EXPECT_EQ(a.size(), 18u);
    EXPECT_TRUE(DeploymentSettings::isWxAppId(a));
    EXPECT_EQ(vm().liveStrings(), 0u);
}

TEST_F(JniExportsTest, UnzipStateFollowsThePublishedInstallState) {
    struct Case {
        bool fileExists;
        bool firstStart;
        const char* answer;
    };
    // Nothing has been published since SetUp cleared the flags, and the answer is already "1": the
    // host sees an install as pending until told otherwise.
    EXPECT_EQ(host().callStringNative(AndroidHost::kMainActivity, "ndkGetUnzipResState").get(), "1");
    // Of the four combinations only an existing file with no first start gives "0". A file alone
    // isn't enough, because an install may have been cut short after writing it.
    for (const Case& c :
         {Case{false, false, "1"}, Case{false, true, "1"}, Case{true, true, "1"}, Case{true, false, "0"}}) {
        HostFlags::publishInstallState(c.fileExists, c.firstStart);
        EXPECT_EQ(host().callStringNative(AndroidHost::kMainActivity, "ndkGetUnzipResState").get(), c.answer)
            << c.fileExists << c.firstStart;
    }
}

TEST_F(JniExportsTest, NetworkChoiceReachesTheUpdaterAsADecimal) {
    struct Case {
        const char* text;
        int code;
    };
    // Leading space is skipped, so " 2" reads as 2. Text without a number gives 0, which differs
    // from both answers the player can give.
    for (const Case& c : {Case{"1", 1}, Case{"2", 2}, Case{" 2", 2}, Case{"x", 0}, Case{"", 0}}) {
        call(AndroidHost::kHelper, "navtiveIsAollowDwnWithOutWifi", {c.text});
        EXPECT_EQ(UpdateResMgr::getChooseCode(), c.code) << c.text;
    }
    // The code is static and would carry over into later tests.
    UpdateResMgr::initChooseCode();
}

TEST_F(JniExportsTest, KeyboardOpenedByTheGlueHiddenByTheHost) {
    engine::setIMEKeyboardState(true);
    EXPECT_EQ(g_nIsOpenedKeyboard.load(), 1);
    EXPECT_TRUE(host().keyboardOpen());
    EXPECT_TRUE(engine::isIMEKeyboardActiveJNI());
    host().userHidesKeyboard().wait();
    // Read without draining the main queue, because the native changes the atomic directly.
    EXPECT_EQ(g_nIsOpenedKeyboard.load(), 0); // at once, on the host's thread
    EXPECT_FALSE(host().keyboardOpen());
    engine::setIMEKeyboardState(false);
    EXPECT_FALSE(engine::isIMEKeyboardActiveJNI());
    vm().removeMethod(AndroidHost::kGLSurfaceView, "isIMEKeyboardActive");
    // The state is set to open, yet the query answers false, since the Java method it asks is
    // gone. A failed call counts as no keyboard.
    engine::setIMEKeyboardState(true);
    EXPECT_FALSE(engine::isIMEKeyboardActiveJNI());
}

TEST_F(JniExportsTest, WeChatShareResultReachesThePlayerOnTheMainThread) {
    for (bool viaEntry : {true, false}) {
        // Cleared in each round; otherwise the flag from the first activity would satisfy the
        // check for the second.
        player()->setWXShaerState(false);
        host().completeWXShare(viaEntry).wait();
        EXPECT_FALSE(player()->getWXShaerState()) << "posted, not run on the host thread";
        drainMainQueue();
        EXPECT_TRUE(player()->getWXShaerState()) << viaEntry;
    }
}

TEST_F(JniExportsTest, PlatformLoginByActivityAndPlatform) {
    struct Case {
        const char* cls;
        const char* platformId;
        const char* value;
        bool posts;
    };
    // The first row is the only one treated as a cancel: entry activity, platform 7 and "-1"
    // together. Each later row changes one of the three, and the login is posted, even with "-1"
    // as the user id.
    for (const Case& c : {Case{AndroidHost::kWXEntryActivity, "7", "-1", false},
                          Case{AndroidHost::kMainActivity, "7", "-1", true},
                          Case{AndroidHost::kWXEntryActivity, "3", "-1", true},
                          Case{AndroidHost::kWXEntryActivity, "7", "u1", true}}) {
        config().sdk["PlatformID"] = c.platformId;
        startHost();
        // The same text goes into all three arguments, so the row doesn't depend on which of them
        // the cancel check reads.
        call(c.cls, "nativePlatformLogin", {c.value, c.value, c.value});
        drainMainQueue();
        // Six steps of 0.1 make 0.6 seconds, just past the half-second delay before a login is
        // posted.
        stepFrames(6, 0.1f);
        EXPECT_EQ(game()->getPostCount(), c.posts ? 1 : 0) << c.cls << c.platformId << c.value;
        EXPECT_EQ(Platforms_Login::shareMyself()->isLoginCanceled(), !c.posts);
        if (c.posts) {
            EXPECT_EQ(game()->getLastPostMode(), 0);
            EXPECT_EQ(Platforms_Login::shareMyself()->getUid(), c.value);
            EXPECT_EQ(Platforms_Login::shareMyself()->getPlatformId(), "1"); // the PaymentMode
        }
    }
}

TEST_F(JniExportsTest, LoginAndSignOutEachFireOnceHalfASecondLater) {
    player();
    call(AndroidHost::kMainActivity, "nativePlatformLogin", {"u", "n", "s"});
    // Arrives before the first login's timer has fired. The values are replaced but no second
    // timer is added, so one post follows, with "u2".
    call(AndroidHost::kMainActivity, "nativePlatformLogin", {"u2", "n2", "s2"});
    call(AndroidHost::kWXEntryActivity, "nativeSignoutByJava");
    drainMainQueue();
    // 0.4 seconds: still short of the delay. The three steps below bring it to 0.7, where the
    // timer has fired.
    stepFrames(4, 0.1f);
    EXPECT_EQ(game()->getPostCount(), 0);
    stepFrames(3, 0.1f);
    EXPECT_EQ(game()->getPostCount(), 1); // one timer per target and callback
    EXPECT_EQ(Platforms_Login::shareMyself()->getUid(), "u2");
    // Another full second shows that the timer doesn't repeat and that the sign-out adds no post
    // of its own.
    stepFrames(10, 0.1f);
    EXPECT_EQ(game()->getPostCount(), 1);
}

TEST_F(JniExportsTest, PlatformOperateMessages) {
    SDKPlatformAndroid bridge;
    struct Case {
        const char* json;
        int posts;
    };
    // The type is accepted as text or as a number, and a message without one is taken as 0, a
    // login. Type "3" posts nothing, and neither does an array, broken JSON or an empty text.
    for (const Case& c : {Case{R"({"OptType": "0", "UserId": "9", "UserName": "n", "Sign": "s"})", 1},
                          Case{R"({"OptType": 0, "UserId": "9"})", 1}, Case{R"({"OptType": "3"})", 0},
                          Case{R"({"UserId": "9"})", 1}, Case{"[1]", 0}, Case{"not json", 0}, Case{"", 0}}) {
        // Drops the controller and its post count, so each row is counted from zero.
        game()->releaseSelf();
        call(AndroidHost::kGameJNIController, "nativePlatformOperate", {c.json});
        drainMainQueue();
        stepFrames(6, 0.1f);
        EXPECT_EQ(game()->getPostCount(), c.posts) << c.json;
    }
}

TEST_F(JniExportsTest, ExitGameShowsTheHostDialog) {
    call(AndroidHost::kHelper, "nativeExitGame");
    // The request is only posted so far; the dialog is opened from the main thread once the queue
    // is drained.
    EXPECT_TRUE(vm().callsTo("showIsCloseDlg").empty());
    drainMainQueue();
    ASSERT_EQ(vm().callsTo("showIsCloseDlg").size(), 1u);
    EXPECT_EQ(vm().callsTo("showIsCloseDlg")[0].args.size(), 3u);
    vm().removeMethod(AndroidHost::kMainActivity, "showIsCloseDlg");
    engine::LogCapture capture;
    call(AndroidHost::kHelper, "nativeExitGame");
    drainMainQueue();
    // Two lines for one failure: the lookup names the method it couldn't find, then the request
    // reports that it failed as a whole.
    EXPECT_TRUE(capture.contains("AndSysOpnMgr::exitGame showIsCloseDlg not found!"));
    EXPECT_TRUE(capture.contains("AndSysOpnMgr::exitGame showIsCloseDlg failed!"));
}

TEST_F(JniExportsTest, TheHostsWebViewCloseDestroysTheWebView) {
    Singleton<WebView>::instance()->callWeb("https://example.com/a", 0, 0, 960, 640);
    // While one page is open the view refuses another. Only destroying the instance, as the host's
    // close does below, clears the way.
    EXPECT_FALSE(Singleton<WebView>::instance()->canOpen());
    host().userClosesWebView().wait();
    drainMainQueue();
    // The close destroys the instance itself, so the next instance() starts anew and can open the
    // second page.
    EXPECT_FALSE(Singleton<WebView>::hasInstance());
    Singleton<WebView>::instance()->callWeb("https://example.com/b", 0, 0, 960, 640);
    EXPECT_EQ(host().webView().url, "https://example.com/b");
    // The host closed its view first, so the destruction must not send a removal back to it.
    EXPECT_EQ(host().webView().removed, 0); // the host was not asked to remove it again
}
