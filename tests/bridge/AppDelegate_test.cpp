// The game's application delegate: the launch steps and the start-up they lead to, stepped frame by frame.
#include "bridge/AppDelegate.h"
#include "bridge/UpdateHost.h"
#include "bridge/VerifyMgr.h"
#include "config/base/TableFile.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "login/IntroLayer.h"
#include "login/QuickLoginView.h"
#include "support/CoreTest.h"
#include "support/OnScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Launches a delegate built with the package name "velmo" and checks what the launch sets up:
// search paths, a swept storage, resolution, the first scene and the decoding of tables. The
// launch only queues the intro; a step of zero seconds makes it the running scene, and the next
// step with time in it opens the login screen and starts the music. Tests that need the screen or
// the music therefore step twice after applicationDidFinishLaunching.
class AppDelegateTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        // The store path is set before the launch, which builds the resource search paths from it.
        FileUtils::sharedFileUtils()->setStorePath(tempPath("store"));
        delegate = RefPtr<AppDelegate>::adopt(new AppDelegate("velmo"));
    }
    void TearDown() override {
        delegate = nullptr;
        CoreTest::TearDown();
    }
    // Finds an object of type T on the running scene and gives null when there is none, which the
    // tests also use to show that a screen is not open yet.
    template <typename T> T* onScene() const { return testsupport::onRunningScene<T>(); }
    RefPtr<AppDelegate> delegate;
};
} // namespace

TEST_F(AppDelegateTest, PutsThreeSearchPathsInFrontAndNamesThePackage) {
    FileUtils* files = FileUtils::sharedFileUtils();
    // Copied before the launch, so the expected list is the three new entries followed by the old
    // ones in unchanged order.
    const std::vector<std::string> before = files->getSearchPaths();
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    const std::string res = tempPath("store/") + "velmo/Resources/";
    std::vector<std::string> expected{"assets/phone/", res, res + "phone/"};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(files->getSearchPaths(), expected);
    EXPECT_EQ(files->getResPkgName(), "velmo");
    EXPECT_EQ(AudioEngine::sharedEngine()->getResPkgName(), "velmo");
}

// A kill during an install or a write left part files and temporaries: the launch sweeps the data
// folder and the storage with its unpacked resources before anything reads them.
TEST_F(AppDelegateTest, TheLaunchSweepsWhatKilledWritesLeftInTheDataFolderAndTheStorage) {
    namespace fs = std::filesystem;
    // Both kinds of leftovers are covered, names with ".tmp-" and six characters and names ending
    // in ".velmo-part". The first lies in the data folder, the others in the storage and at two
    // depths of its resources.
    const std::vector<std::string> stale = {
        "UserDefault.xml.tmp-a1B2c3", "store/velmo/ResPath.map.tmp-Zz9999",
        "store/velmo/Resources/ui/a.png.velmo-part", "store/velmo/Resources/phone/b.plist.tmp-000111"};
    // These are the finished files beside two of the leftovers, so a sweep matching only the start
    // of a name would fail here.
    const std::vector<std::string> kept = {"UserDefault.xml", "store/velmo/Resources/ui/a.png"};
    for (const std::string& name : stale)
        writeTempFile(name, "cut short");
    for (const std::string& name : kept)
        writeTempFile(name, "kept");
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(tempPath(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(tempPath(name))) << name;
}

TEST_F(AppDelegateTest, FitsTheDesignResolutionAndStoresTheFrame) {
    struct Case {
        float w, h, designW, designH;
    };
    // Frames wider than 3:2 get the height 640: 1280 * 640 / 720 is 1137.8, so 1138, and 800 * 640
    // / 480 is 1066.7, so 1067. Narrower ones get the width 960: 960 * 768 / 1024 is 720.
    for (const Case& c : {Case{960, 640, 960, 640}, Case{1280, 720, 1138, 640}, Case{1024, 768, 960, 720},
                          Case{2048, 1536, 960, 720}, Case{800, 480, 1067, 640}}) {
        // The delegate is reused, but each launch needs a new director, and the frame size must be
        // set on it beforehand.
        Director::resetShared();
        Director* d = Director::sharedDirector();
        d->setFrameSize(c.w, c.h);
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        EXPECT_EQ(d->getDesignResolutionSize(), Size(c.designW, c.designH)) << c.w << "x" << c.h;
        EXPECT_EQ(d->getWinSize(), Size(c.designW, c.designH));
        // Global keeps the real frame, not the fitted design size.
        EXPECT_EQ(global()->getCurWinSize(), Size(c.w, c.h));
    }
}

TEST_F(AppDelegateTest, SetsTheIntervalTheRestartFlagAndRunsTheIntro) {
    Director* d = Director::sharedDirector();
    // A clearly different interval first, so that 1/60 can only have been set by the launch.
    d->setAnimationInterval(0.5);
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(Singleton<GameController>::instance()->getRestartGameFlag(), 1);
    EXPECT_EQ(d->getRunningScene(), nullptr); // takes effect in the next frame
    d->step(0);
    ASSERT_NE(d->getRunningScene(), nullptr);
    // Looks the layer up by its tag and then checks its type, so another node with the same tag
    // would not pass.
    auto* intro = dynamic_cast<IntroLayer*>(d->getRunningScene()->getChildByTag(IntroLayer::kLayerTag));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(player()->getCurrScene(), kSceneIntro);
}

TEST_F(AppDelegateTest, StartUpShowsTheIntroThenTheLoginScreenWithMusicOneOnTheFirstTick) {
    // With a server number other than 0 the login screen shows the stored name; the test without a
    // stored server covers the number 0.
    UserDefault::sharedUserDefault()->setIntegerForKey("server-ID", 7);
    UserDefault::sharedUserDefault()->setStringForKey("server-name", "赤壁");
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    Director* d = Director::sharedDirector();
    AudioEngine* audio = AudioEngine::sharedEngine();

    d->step(0); // the intro scene runs; its hand-over timer starts its clock
    Scene* intro = d->getRunningScene();
    ASSERT_NE(intro, nullptr);
    EXPECT_NE(onScene<IntroLayer>(), nullptr);
    EXPECT_EQ(onScene<QuickLoginView>(), nullptr);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    stepFrames(1, 1.0f / 60);               // the first tick: the hand-over
    EXPECT_EQ(d->getRunningScene(), intro); // the login screen opens on the intro scene
    QuickLoginView* login = onScene<QuickLoginView>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->getServerNameLabel(), nullptr);
    EXPECT_STREQ(login->getServerNameLabel()->getString(), "赤壁");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    EXPECT_EQ(audio->getBackgroundMusicPath(),
              std::string(VELMO_TEST_DATA) + "/package/1024_768/music/M_001.Ogg");
    // The top layer exists once the login screen is open, but must not take touches.
    EXPECT_NE(global()->getTopLayer(), nullptr);
    EXPECT_FALSE(global()->getTopLayer()->isTouchEnabled());

    // Once only.
    const std::size_t requests = audio->getRequests().size();
    // Two seconds of further frames add no audio request and no second login screen, so the
    // hand-over timer has ended.
    stepFrames(120, 1.0f / 60);
    EXPECT_EQ(audio->getRequests().size(), requests);
    unsigned int screens = 0;
    for (Object* child : *intro->getChildren())
        if (dynamic_cast<QuickLoginView*>(child)) ++screens;
    EXPECT_EQ(screens, 1u);
}

TEST_F(AppDelegateTest, ALongFirstFrameStillHandsOverOnce) {
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    stepFrames(1, 0);
    // Each of these frames is far longer than the timer's interval, which could make a repeating
    // timer fire several times. The count must still be one.
    stepFrames(1, 5.0f);
    stepFrames(3, 5.0f);
    unsigned int screens = 0;
    for (Object* child : *Director::sharedDirector()->getRunningScene()->getChildren())
        if (dynamic_cast<QuickLoginView*>(child)) ++screens;
    EXPECT_EQ(screens, 1u);
}

TEST_F(AppDelegateTest, WithoutAStoredServerTheScreenAsksForOne) {
    // The name stays stored while the number is 0: the number decides whether a server counts as
    // chosen.
    UserDefault::sharedUserDefault()->setIntegerForKey("server-ID", 0);
    UserDefault::sharedUserDefault()->setStringForKey("server-name", "赤壁");
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    stepFrames(1, 0);
    stepFrames(1, 0.02f);
    QuickLoginView* login = onScene<QuickLoginView>();
    ASSERT_NE(login, nullptr);
    EXPECT_STREQ(login->getServerNameLabel()->getString(), "xZXFWQ"); // the key: no text in the test table
}

TEST_F(AppDelegateTest, TheBackgroundPausesMusicAndLoopAndTheReturnResumesThem) {
    // An installed game: no first start, and the local settings file written.
    UpdateHost installed;
    // Installed before the launch, so that the start already counts as a later one. The settings
    // file written below is the other condition for the background call to stop the loop.
    installed.isFirstStartGame = [](const std::string&) { return false; };
    installUpdateHost(installed);
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    ASSERT_TRUE(VerifyMgr::writeIntoConfigFile());
    stepFrames(1, 0);
    // The second step performs the hand-over that starts the music; without it there would be
    // nothing to pause.
    stepFrames(1, 0.02f);
    Director* d = Director::sharedDirector();
    AudioEngine* audio = AudioEngine::sharedEngine();
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    delegate->applicationDidEnterBackground();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(d->isAnimating());
    delegate->applicationWillEnterForeground();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(d->isAnimating());
    EXPECT_FALSE(d->isPaused());
}

TEST_F(AppDelegateTest, LaunchLetsPlainReadsDecodeScrambledTables) {
    const std::string text =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><string>v</string>"
        "</dict></plist>";
    // The plist text is scrambled with the table encoder, so the file can be read only after a
    // decoding step.
    std::vector<unsigned char> file = TableFile::encodeContent({text.begin(), text.end()});
    const std::string path =
        writeTempFile("pkg/config/city/scrambled.plist", std::string(file.begin(), file.end()));

    // An unreadable file gives an empty dictionary and not null, hence the check of the count.
    EXPECT_EQ(PropertyList::dictionaryFromFile(path)->count(), 0u)
        << "before launch the bytes are not a plist";
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    // The same path is read again after the launch and now yields the entry, so the earlier empty
    // result was not kept.
    Dictionary* dict = PropertyList::dictionaryFromFile(path);
    EXPECT_STREQ(dict->valueForKey("k")->getCString(), "v");
}
