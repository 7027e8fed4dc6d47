/*
 * Drives a delegate through launch, background and return, and reads the effects back from the
 * shared director and file utilities. Each test launches the delegate itself, so whatever the
 * launch must see, such as search paths or a frame size, is set before that call. Scene changes
 * and dt values show only as frames are stepped by hand.
 */
#include "app/AppDelegate.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class AppDelegateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        delegate = RefPtr<AppDelegate>::adopt(new AppDelegate());
    }
    void TearDown() override {
        // Dropped before the base tear-down, while the fixture's engine state still stands.
        delegate = nullptr;
        EngineTest::TearDown();
    }
    RefPtr<AppDelegate> delegate;
};

struct Ticker : Object {
    std::vector<float> dts;
    void tick(float dt) { dts.push_back(dt); }
};
} // namespace

TEST_F(AppDelegateTest, PutsThreeSearchPathsInFront) {
    FileUtils* files = FileUtils::sharedFileUtils();
    files->setPackageRoot(tempDir() + "pkg");
    files->setSearchPaths({"assets/", "extra/"});
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    const std::string res = files->getPackageRoot();
    // The root was set without a trailing slash and reads back with one, which the joined paths
    // below rely on.
    EXPECT_EQ(res, tempDir() + "pkg/");
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{"assets/phone/", res, res + "phone/", "assets/", "extra/"}));
}

TEST_F(AppDelegateTest, FitsTheDesignResolutionToTheFrame) {
    struct Case {
        float w, h, designW, designH;
    };
    // Frames wider than 3:2 keep the height 640 and widen: 1280x720 gives 640 * 1280 / 720 =
    // 1137.8, rounded to 1138. Narrower ones keep the width 960 and grow taller: 1024x768 gives
    // 960 * 768 / 1024 = 720.
    for (const Case& c : {Case{960, 640, 960, 640}, Case{1280, 720, 1138, 640}, Case{1024, 768, 960, 720},
                          Case{2048, 1536, 960, 720}, Case{800, 480, 1067, 640}}) {
        // Each case needs a new director, fetched after the reset, so that no size carries over.
        Director::resetShared();
        Director* d = Director::sharedDirector();
        d->setFrameSize(c.w, c.h);
        ASSERT_TRUE(delegate->applicationDidFinishLaunching());
        EXPECT_EQ(d->getDesignResolutionSize(), Size(c.designW, c.designH)) << c.w << "x" << c.h;
        EXPECT_EQ(d->getWinSize(), Size(c.designW, c.designH));
        EXPECT_EQ(d->getFrameSize(), Size(c.w, c.h));
    }
}

TEST_F(AppDelegateTest, SetsTheIntervalAndRunsAFirstScene) {
    Director* d = Director::sharedDirector();
    d->setAnimationInterval(0.5);
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(d->getRunningScene(), nullptr); // takes effect in the next frame
    d->step(0);
    ASSERT_NE(d->getRunningScene(), nullptr);
    EXPECT_EQ(d->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(AppDelegateTest, BackgroundStopsTheLoopAndTheReturnStartsWithDtZero) {
    ASSERT_TRUE(delegate->applicationDidFinishLaunching());
    Director* d = Director::sharedDirector();
    RefPtr<Ticker> ticker = RefPtr<Ticker>::adopt(new Ticker());
    d->getScheduler()->scheduleUpdateForTarget(ticker.get(), schedule_selector(Ticker::tick), 0, false);
    stepFrames(2, 0.1f);
    delegate->applicationDidEnterBackground();
    EXPECT_FALSE(d->isAnimating());
    stepFrames(3, 0.1f);
    delegate->applicationWillEnterForeground();
    EXPECT_TRUE(d->isAnimating());
    stepFrames(2, 0.1f);
    // Seven frames give four ticks: the three in the background add none, and the time away never
    // arrives as one large dt.
    EXPECT_EQ(ticker->dts, (std::vector<float>{0.0f, 0.1f, 0.0f, 0.1f}));
    d->getScheduler()->unscheduleUpdateForTarget(ticker.get());
}
