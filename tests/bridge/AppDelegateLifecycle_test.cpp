// The delegate on the stand-in host: the SDK configuration at launch, and the background and foreground
// matrix by scene.
#include "bridge/AppDelegate.h"
#include "bridge/Platforms_Login.h"
#include "bridge/SDKPlatform.h"
#include "bridge/VerifyMgr.h"
#include "bridge/WebView.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "guide/TaskIndexController.h"
#include "login/GameController.h"
#include "login/QuickSdkController.h"
#include "support/HostTest.h"
#include "ui/Tip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace engine;

namespace {
class AppDelegateLifecycleTest : public HostTest {
protected:
    // An installed game: no first start, and the local settings file in the host's storage.
    void SetUp() override {
        HostTest::SetUp();
        // Set ahead of startHost, so that the host starts with the changed configuration.
        config().firstStart = false;
        startHost();
        useTestPackage();
        launch();
    }
    void TearDown() override {
        // The delegate goes first, while the host it was launched on still exists.
        delegate = nullptr;
        HostTest::TearDown();
    }
    // Also called by tests that changed the configuration. The old delegate is dropped before the
    // director is replaced, and the store path is set before the launch. The settings file is
    // written because without it a background call only touches the music, and the single step of
    // zero seconds makes the intro scene the running one.
    void launch() {
        delegate = nullptr;
        Director::resetShared(); // one launch per director
        FileUtils::sharedFileUtils()->setStorePath(host().storePath() + "/");
        delegate = RefPtr<AppDelegate>::adopt(new AppDelegate());
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        ASSERT_TRUE(VerifyMgr::writeIntoConfigFile());
        stepFrames(1, 0);
    }
    // Changes only the scene number kept by the player. The director's running scene stays as it
    // is, so a test can claim to be in battle without building one.
    void inScene(enumSceneType scene) { player()->setCurrScene(scene); }
    GameController* game() { return Singleton<GameController>::instance(); }
    RefPtr<AppDelegate> delegate;
};
} // namespace

TEST_F(AppDelegateLifecycleTest, LaunchTakesThePackageFromTheSdkConfiguration) {
    EXPECT_EQ(FileUtils::sharedFileUtils()->getResPkgName(), "com.dornavi.velmo");
    EXPECT_EQ(AudioEngine::sharedEngine()->getResPkgName(), "com.dornavi.velmo");
    EXPECT_EQ(SDKPlatform::instance(), delegate->getSDKPlatform());
    EXPECT_EQ(delegate->getSDKPlatform()->getMode(), 1);
    EXPECT_EQ(Singleton<QuickSdkController>::instance()->getInitCount(), 1);
    // SetUp has launched once, so one call means that the configuration is fetched a single time
    // per launch.
    EXPECT_EQ(vm().callsTo("ndkGetSDKConfig").size(), 1u);
}

TEST_F(AppDelegateLifecycleTest, DesignSizesOfWideFrames) {
    struct Case {
        float w, h, designW, designH;
    };
    // The height is fitted to 640 and the width follows: 1920 * 640 / 1080 is 1137.8 and becomes
    // 1138, 2340 * 640 / 1080 is 1386.7 and becomes 1387. A 960 by 640 frame stays unchanged.
    for (const Case& c :
         {Case{1920, 1080, 1138, 640}, Case{2340, 1080, 1387, 640}, Case{960, 640, 960, 640}}) {
        Director::resetShared();
        Director::sharedDirector()->setFrameSize(c.w, c.h);
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        EXPECT_EQ(Director::sharedDirector()->getDesignResolutionSize(), Size(c.designW, c.designH)) << c.w;
    }
}

TEST_F(AppDelegateLifecycleTest, ForegroundBySceneAndWhatFollows) {
    struct Case {
        enumSceneType scene;
        int loginsAtOnce, loginsLater, cityResets;
        bool restarts;
    };
    // The login scene logs in again after a delay, the city resets its data at once, the intro
    // does nothing, and battle and transition replace the running scene later.
    for (const Case& c : {Case{kSceneLogin, 0, 1, 0, false}, Case{kSceneCity, 0, 0, 1, false},
                          Case{kSceneIntro, 0, 0, 0, false}, Case{kSceneBattle, 0, 0, 0, true},
                          Case{kSceneTransition, 0, 0, 0, true}}) {
        // Starts the controller's counters afresh, so that a login or city reset of the previous
        // case is not counted again.
        game()->releaseSelf();
        inScene(c.scene);
        delegate->applicationDidEnterBackground();
        EXPECT_FALSE(Director::sharedDirector()->isAnimating());
        Global* global = ::global();
        // A state other than kNetOk is set while in the background, so the value read afterwards
        // must come from the return to the foreground.
        global->setNetState(3);
        delegate->applicationWillEnterForeground();
        EXPECT_TRUE(Director::sharedDirector()->isAnimating());
        // In the city the re-login starts at once; with no game server here its connection fails.
        EXPECT_EQ(global->getNetState(), c.scene == kSceneCity ? Global::kNetConnectFailed : Global::kNetOk)
            << c.scene;
        EXPECT_EQ(game()->getLoginAccountCount(), c.loginsAtOnce) << c.scene;
        EXPECT_EQ(game()->getResetCityDataCount(), c.cityResets) << c.scene;
        // Taken after the return, because the rebuild is delayed too and is compared with this
        // scene at the end of the case.
        Scene* before = Director::sharedDirector()->getRunningScene();
        // Ten steps of 0.1 s reach 1.0 s, short of the 1.5 s delay; eight more reach 1.8 s and
        // pass it; the last twenty run to 3.8 s to show that nothing repeats.
        stepFrames(10, 0.1f);
        EXPECT_EQ(game()->getLoginAccountCount(), 0) << "not before 1.5 s";
        stepFrames(8, 0.1f);
        EXPECT_EQ(game()->getLoginAccountCount(), c.loginsLater) << c.scene;
        stepFrames(20, 0.1f);
        EXPECT_EQ(game()->getLoginAccountCount(), c.loginsLater) << "once";
        // A login-progress scene is rebuilt by its re-login.
        EXPECT_EQ(Director::sharedDirector()->getRunningScene() != before, c.restarts || c.loginsLater > 0)
            << c.scene;
    }
}

TEST_F(AppDelegateLifecycleTest, ASecondBackgroundCancelsThePendingReLogin) {
    inScene(kSceneLogin);
    delegate->applicationDidEnterBackground();
    delegate->applicationWillEnterForeground();
    // Half a second of the first delay has passed when the second background comes. The 1.6 s
    // stepped afterwards cover the new delay and also the rest of the old one, so a timer left
    // running would bring the count to 2.
    stepFrames(5, 0.1f);
    delegate->applicationDidEnterBackground();
    delegate->applicationWillEnterForeground();
    stepFrames(16, 0.1f);
    EXPECT_EQ(game()->getLoginAccountCount(), 1);
}

namespace {
// A layer on the running scene with children of these tags, kept as Global's layer by set.
Layer* layerWith(std::initializer_list<int> tags) {
    Layer* layer = Layer::create();
    // Needs a running scene, which the launch has provided. The layer stays attached to it until
    // the caller removes it.
    Director::sharedDirector()->getRunningScene()->addChild(layer);
    for (int tag : tags) {
        Node* child = Node::create();
        child->setTag(tag);
        layer->addChild(child);
    }
    return layer;
}
// Lists the tags in child order, so a comparison also notices a changed order. Every child must be
// a Node, as the static_cast does not check it.
std::vector<int> tagsOf(Layer* layer) {
    std::vector<int> tags;
    for (Object* child : *layer->getChildren())
        tags.push_back(static_cast<Node*>(child)->getTag());
    return tags;
}
} // namespace

// In the city the pop-up layer keeps only the chat window (4321); the tip goes from the top layer, the
// guide's mask (999), pointer (111), pointer text (113) and function-unlock layer (998) and the task hand
// (201) from the guide layer, the task pointer (1001) from the upper layer. Outside the city all stay.
TEST_F(AppDelegateLifecycleTest, TheCityClearsPopUpsTipGuideAndTaskPointersAndOtherScenesKeepThem) {
    for (enumSceneType scene : {kSceneCity, kSceneLogin, kSceneBattle, kSceneIntro}) {
        SCOPED_TRACE(scene);
        Global* global = ::global();
        Layer* popUps = layerWith({1, 4321, 2});
        global->setPopupLayer(popUps);
        // Two tips with another child between them show that all tips go, not just the first one
        // found.
        Layer* top = layerWith({Tip::kTag, 7, Tip::kTag});
        global->setTopLayer(top);
        Layer* guide = layerWith({999, 111, 113, 998, 201, 5});
        global->setGuideLayer(guide);
        Layer* upper = layerWith({1001, 6});
        global->setUpperLayer(upper);
        TaskIndexController* tasks = ::tasks();
        // A mark other than 0 and the update count taken beforehand reveal whether the task
        // controller was reset: in the city the mark drops to 0 and there is exactly one more
        // update.
        tasks->setNumbyTag("markflag", 3);
        const int updates = tasks->getUpdates();
        inScene(scene);
        delegate->applicationDidEnterBackground();
        const bool city = scene == kSceneCity;
        using Tags = std::vector<int>;
        // The braces build a list holding the single tag 4321, not a vector of 4321 elements.
        EXPECT_EQ(tagsOf(popUps), city ? Tags{4321} : Tags({1, 4321, 2}));
        EXPECT_EQ(tagsOf(top), city ? Tags{7} : Tags({Tip::kTag, 7, Tip::kTag}));
        EXPECT_EQ(tagsOf(guide), city ? Tags{5} : Tags({999, 111, 113, 998, 201, 5}));
        EXPECT_EQ(tagsOf(upper), city ? Tags{6} : Tags({1001, 6}));
        EXPECT_EQ(tasks->getUpdates(), updates + (city ? 1 : 0));
        EXPECT_EQ(tasks->getNumbyTag("markflag"), city ? 0 : 3);
        delegate->applicationWillEnterForeground();
        // Takes this round's layers off the scene, which is the same one for all four rounds.
        for (Layer* layer : {popUps, top, guide, upper})
            layer->removeFromParentAndCleanup(true);
    }
}

// Outside the city going to the background drops the unused textures, the resolved file paths and the
// font descriptions; the city keeps them.
TEST_F(AppDelegateLifecycleTest, OutsideTheCityTheBackgroundPurgesTheCaches) {
    const char* picture = "1024_768/logo/mainUIzhezhao.png";
    const char* font = "1024_768/fnt/fntIconEffect.fnt";
    // A file found in the resource directory, which goes before the next look-up.
    const std::string probeDir =
        FileUtils::sharedFileUtils()->getStorePath() + "com.dornavi.velmo/Resources/";
    // The picture, the font and the probe file are prepared anew in each round, since every scene
    // but the city drops what the round before had loaded.
    for (enumSceneType scene : {kSceneCity, kSceneLogin, kSceneBattle, kSceneTransition, kSceneIntro}) {
        SCOPED_TRACE(scene);
        const bool purges = scene != kSceneCity;
        TextureCache* textures = TextureCache::sharedTextureCache();
        ASSERT_NE(textures->addImage(picture), nullptr);
        // Kept for comparison by identity: getting another object later means that the description
        // was read again.
        const auto description = LabelBMFont::configurationFor(font);
        ASSERT_NE(description, nullptr);
        std::filesystem::create_directories(probeDir);
        std::ofstream(probeDir + "probe.txt") << "p";
        FileUtils* files = FileUtils::sharedFileUtils();
        // This look-up also stores the resolved path. With the file deleted next, the same answer
        // can then only come from the stored path, which tells a kept cache from a purged one.
        ASSERT_EQ(files->fullPathForFilename("probe.txt"), probeDir + "probe.txt");
        std::filesystem::remove(probeDir + "probe.txt");
        inScene(scene);
        delegate->applicationDidEnterBackground();
        // textureForKey only looks the picture up, so the check itself does not load it again.
        EXPECT_EQ(textures->textureForKey(picture) == nullptr, purges);
        EXPECT_EQ(LabelBMFont::configurationFor(font) != description, purges);
        EXPECT_EQ(files->fullPathForFilename("probe.txt") != probeDir + "probe.txt", purges);
        delegate->applicationWillEnterForeground();
    }
}

TEST_F(AppDelegateLifecycleTest, ACancelledLoginOnPlatform7OnlyPausesAndResumesTheMusic) {
    // SetUp has already launched with the default platform, so host, package and delegate are all
    // started again with the new one.
    config().sdk["PlatformID"] = "7";
    startHost();
    useTestPackage();
    launch();
    // Three times "-1" reports a cancelled login. The call is waited for and the main queue
    // drained before the flag is read, because the result is handled on the main queue.
    host()
        .callNative(platform::AndroidHost::kWXEntryActivity, "nativePlatformLogin", {"-1", "-1", "-1"})
        .wait();
    drainMainQueue();
    ASSERT_TRUE(Platforms_Login::shareMyself()->isLoginCanceled());
    inScene(kSceneCity);
    delegate->applicationDidEnterBackground();
    // The loop keeps running and the flag is still set; it is the return to the foreground that
    // uses the flag up.
    EXPECT_TRUE(Director::sharedDirector()->isAnimating());
    EXPECT_TRUE(Platforms_Login::shareMyself()->isLoginCanceled());
    delegate->applicationWillEnterForeground();
    EXPECT_FALSE(Platforms_Login::shareMyself()->isLoginCanceled());
    EXPECT_EQ(game()->getResetCityDataCount(), 0);
    EXPECT_EQ(game()->getPostCount(), 0);
    delegate->applicationDidEnterBackground(); // the next pair is a real one
    EXPECT_FALSE(Director::sharedDirector()->isAnimating());
    delegate->applicationWillEnterForeground();
    EXPECT_EQ(game()->getResetCityDataCount(), 1);
}

TEST_F(AppDelegateLifecycleTest, WithoutTheSettingsFileOrDuringAnInstallOnlyTheMusicAndTheFlagMove) {
    struct Case {
        const char* name;
        bool fileExists;
        bool downloading;
        bool flagSet;
    };
    // The columns are: file present, download running, background flag expected. Without the file
    // not even the flag is set, during a download the flag is set but the loop runs on, and only
    // the last case stops the director.
    for (const Case& c : {Case{"no settings file", false, false, false},
                          Case{"downloading", true, true, true}, Case{"installed", true, false, true}}) {
        SCOPED_TRACE(c.name);
        if (!c.fileExists) std::remove(VerifyMgr::userInfoFilePath().c_str());
        VerifyMgr::setIsDownloadingRes(c.downloading);
        inScene(kSceneCity);
        AudioEngine* audio = AudioEngine::sharedEngine();
        // Started in every round, so that the stop and the resumption are seen on music that was
        // really playing.
        audio->playBackgroundMusic("1024_768/music/S_024.Ogg", true);
        delegate->applicationDidEnterBackground();
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(VerifyMgr::IsEnterBackGroundState(), c.flagSet);
        // Only a frozen game gets its city data reset on return; in the other two cases there is
        // nothing to bring back.
        const bool frozen = c.fileExists && !c.downloading;
        EXPECT_EQ(Director::sharedDirector()->isAnimating(), !frozen);
        delegate->applicationWillEnterForeground();
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        EXPECT_FALSE(VerifyMgr::IsEnterBackGroundState());
        EXPECT_TRUE(Director::sharedDirector()->isAnimating());
        EXPECT_EQ(game()->getResetCityDataCount(), frozen ? 1 : 0);
        // Puts back what the round changed: the download mark, the file deleted in the first case,
        // and the controller's counters.
        VerifyMgr::setIsDownloadingRes(false);
        ASSERT_TRUE(VerifyMgr::writeIntoConfigFile());
        game()->releaseSelf();
    }
}

TEST_F(AppDelegateLifecycleTest, ComingBackClosesAnOpenWebPage) {
    // The intro has no login, reset or restart of its own on return, so the closing of the page is
    // seen alone.
    inScene(kSceneIntro);
    Singleton<WebView>::instance()->callWeb("https://example.com", 0, 0, 960, 640);
    delegate->applicationDidEnterBackground();
    delegate->applicationWillEnterForeground();
    EXPECT_TRUE(Singleton<WebView>::instance()->canOpen());
    EXPECT_EQ(host().webView().removed, 1);
}
