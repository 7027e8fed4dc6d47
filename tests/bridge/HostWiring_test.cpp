// The bridge wired to the stand-in host: the launch check the host starts (a first-start install, then
// the intro; a second start straight to the intro), the install state the host reads from its own
// thread, and the Wi-Fi choice answered from the host's thread to a waiting updater.
#include "bridge/AndroidGameController.h"
#include "bridge/AppDelegate.h"
#include "bridge/CMD5Checksum.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UnZipingLayer.h"
#include "bridge/UpdateHost.h"
#include "bridge/UpdateResMgr.h"
#include "bridge/VerifyMgr.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "login/GameController.h"
#include "login/IntroLayer.h"
#include "peers/HttpPeer.h"
#include "support/HostTest.h"
#include "support/OnScene.h"
#include "support/Pump.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using platform::AndroidHost;

namespace {
namespace fs = std::filesystem;

class HostWiringTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        package = tempPath("app.apk");
        // Shaped like an application package: entries below assets/ are to be installed with that
        // prefix removed, and the library entry is there to show that the rest is left out.
        ASSERT_TRUE(testsupport::makeZip(package, {{"assets/", ""},
                                                   {"assets/1024_768/a.txt", "alpha"},
                                                   {"assets/1024_768/sub/b.txt", "beta"},
                                                   {"lib/libcore.so", "not a resource"}}));
        resources = host().storePath() + "/com.dornavi.velmo/Resources/";
    }
    void TearDown() override {
        // The application is let go while the host it was started on still exists; the base
        // teardown comes after.
        delegate = nullptr;
        HostTest::TearDown();
    }
    // One start of the application: the host's answers, the launch, then the host's launch report.
    void start() {
        // The old application goes first, then the singletons and the director. The new start can
        // then rely only on the files in the store and on what the host remembers, as a new
        // process would.
        delegate = nullptr;
        SingletonRegistry::releaseAllForTests();
        Director::resetShared();
        // Set again after the reset and before the launch, which looks for its settings file and
        // resources below this path.
        FileUtils::sharedFileUtils()->setStorePath(host().storePath() + "/");
        UpdateHost answers;
        // Reads the member when it is called, not a copy taken here, so a test can choose another
        // package before start().
        answers.packageFilePath = [this] { return package; };
        installUpdateHost(answers);
        delegate = RefPtr<AppDelegate>::adopt(new AppDelegate());
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        // Taken between the launch and the host's report, because the report may replace this
        // scene with the install screen. The second start compares against it to show that nothing
        // was replaced.
        introAtLaunch = Director::sharedDirector()->getTopScene();
        delegate->getSDKPlatform()->appFinishLaunching();
        // One frame with no time passing lets the scene change take effect before a test looks at
        // the running scene.
        stepFrames(1, 0);
    }
    template <typename T> T* onScene() const { return testsupport::onRunningScene<T>(); }
    std::string unzipState() {
        // get() blocks the main thread until the host's thread has answered, so the native must
        // answer without waiting for a main-thread frame; otherwise this would never return.
        return host().callStringNative(AndroidHost::kMainActivity, "ndkGetUnzipResState").get();
    }

    std::string package;
    std::string resources;
    RefPtr<AppDelegate> delegate;
    // Not retained, so it is fit for comparing addresses only.
    Scene* introAtLaunch = nullptr;
};
} // namespace

TEST_F(HostWiringTest, AFirstStartInstallsThenRestartsIntoTheIntroAndTheNextStartGoesStraightThere) {
    start();
    ASSERT_NE(onScene<UnZipingLayer>(), nullptr) << "the install replaces the intro";
    EXPECT_EQ(unzipState(), "1");
    // The install finishes over several turns of the main loop, so the test keeps pumping until
    // the intro is on the scene.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return onScene<IntroLayer>() != nullptr; }));
    EXPECT_EQ(unzipState(), "0"); // asked from the host's thread
    EXPECT_FALSE(host().firstStart());
    EXPECT_TRUE(fs::exists(resources + "1024_768/sub/b.txt"));
    EXPECT_FALSE(fs::exists(resources + "lib"));
    EXPECT_EQ(VerifyMgr::getCurrentVerNum(), "102");
    EXPECT_EQ(vm().callsTo("ndkEndIsFirstTimeStartGame").size(), 1u);

    // The host remembers the finished install; the settings file says 102.
    fs::remove(resources + "1024_768/a.txt");
    // The host restarts before the application does, so the first-start answer comes from what it
    // stored, not from the earlier run's memory.
    startHost();
    start();
    EXPECT_EQ(onScene<UnZipingLayer>(), nullptr);
    EXPECT_EQ(Director::sharedDirector()->getRunningScene(), introAtLaunch) << "the launch's intro stays";
    EXPECT_NE(onScene<IntroLayer>(), nullptr);
    EXPECT_EQ(unzipState(), "0");
    EXPECT_FALSE(fs::exists(resources + "1024_768/a.txt")) << "nothing installed again";
    EXPECT_EQ(vm().callsTo("ndkIsFirstStartGame").size(), 1u);
}

TEST_F(HostWiringTest, AMissingPackageLeavesTheInstallScreenAndTheStateAtOne) {
    package = tempPath("missing.apk");
    start();
    ASSERT_NE(onScene<UnZipingLayer>(), nullptr);
    // Time to go wrong in: the failed install must neither move on to the intro nor tell the host
    // it is finished. The host still reports a first start, so the next launch would try again.
    stepFrames(30, 0);
    EXPECT_NE(onScene<UnZipingLayer>(), nullptr);
    EXPECT_EQ(unzipState(), "1");
    EXPECT_TRUE(host().firstStart());
}

TEST_F(HostWiringTest, TheBackgroundWaitsForTheSettingsFileAndTheInstall) {
    start(); // installing
    // During the install the request is ignored: the flag stays off and the director keeps
    // running, so the frames the install needs go on.
    delegate->applicationDidEnterBackground();
    EXPECT_FALSE(VerifyMgr::IsEnterBackGroundState()) << "no settings file yet";
    EXPECT_TRUE(Director::sharedDirector()->isAnimating());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return onScene<IntroLayer>() != nullptr; }));
    // The same call now takes effect, since the settings file exists and the install is over. It
    // sets the flag and stops the director, and the return to the foreground undoes both.
    delegate->applicationDidEnterBackground();
    EXPECT_TRUE(VerifyMgr::IsEnterBackGroundState());
    EXPECT_FALSE(Director::sharedDirector()->isAnimating());
    delegate->applicationWillEnterForeground();
    EXPECT_FALSE(VerifyMgr::IsEnterBackGroundState());
    EXPECT_TRUE(Director::sharedDirector()->isAnimating());
}

TEST_F(HostWiringTest, TheWifiChoiceFromTheHostsThreadEndsOrStartsTheWaitingDownload) {
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    const std::string zip = tempPath("pkg.zip");
    ASSERT_TRUE(testsupport::makeZip(zip, {{"Resources/p.txt", "pkg"}}));
    ASSERT_TRUE(peer.serveFile("/1.zip", zip));
    global()->setLoopbackHttp(true);
    struct Case {
        const char* answer;
        bool restarts;
    };
    for (const Case& c : {Case{"1", true}, Case{"2", false}}) {
        SCOPED_TRACE(c.answer);
        // Set before the host starts: with no Wi-Fi the updater has to ask the player instead of
        // downloading at once.
        config().wifi = false;
        startHost();
        start();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return onScene<IntroLayer>() != nullptr; }));
        // Repeated in each round because start() releases the singletons, and the peer's address
        // is a loopback one over plain HTTP.
        global()->setLoopbackHttp(true);
        UpdateResMgr* updater = AndroidGameController::getUpdateResMgr();
        ASSERT_NE(updater, nullptr);
        // The quiet listener: a declined download restarts the game, a finished one is recorded.
        updater->openQuietDwnload_Delegate();
        // The key 1 matches the aim number "1" set next. The entry carries the archive's real MD5,
        // so the finished download passes its check.
        updater->setUpdateUrlMap({{1, UpResInfoType{1, CMD5Checksum::GetMD5(zip), peer.url("/1.zip")}}});
        updater->setResPkgAimNum("1");
        updater->showDialog();
        EXPECT_EQ(vm().callsTo("ndkOpenDlgToChooseNet").size(), 1u);
        ASSERT_TRUE(updater->startDwnLoad_ResPkg());
        // Five frames pass with no answer. The worker must still be there, and the download
        // already counts as running while it waits.
        stepFrames(5, 0);
        EXPECT_TRUE(updater->workerRunning()) << "waits for the player's choice";
        EXPECT_TRUE(VerifyMgr::IsDownloadingRes());
        // wait() covers the native call only: the choice is stored by then, but the worker notices
        // it later, on its own thread.
        host().callNative(AndroidHost::kHelper, "navtiveIsAollowDwnWithOutWifi", {c.answer}).wait();
        // Read before any further frame runs. A restart changes scenes in the main loop, so this
        // is still the scene from before the choice.
        Scene* before = Director::sharedDirector()->getRunningScene();
        // The worker's last message can be handled before the worker thread has returned: wait for both.
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            const bool outcome = c.restarts ? Director::sharedDirector()->getRunningScene() != before
                                            : VerifyMgr::getIsPkgCompleteFlag();
            return outcome && !updater->workerRunning();
        }));
        EXPECT_EQ(Director::sharedDirector()->getRunningScene() != before, c.restarts);
        EXPECT_NE(onScene<IntroLayer>(), nullptr);
        EXPECT_EQ(VerifyMgr::getIsPkgCompleteFlag(), !c.restarts);
        // "1" declines: the game restarts, no aim number is recorded and p.txt is not written. "2"
        // accepts: the scene stays, "1" is recorded and the file is unpacked.
        EXPECT_EQ(VerifyMgr::getCurrentUpResAimNum(), c.restarts ? "" : "1");
        EXPECT_EQ(fs::exists(host().storePath() + "/com.dornavi.velmo/Resources/p.txt"), !c.restarts);
        EXPECT_FALSE(VerifyMgr::IsDownloadingRes());
        // The listener is detached before the next round releases the objects behind it.
        updater->setDelegate(nullptr);
    }
}
