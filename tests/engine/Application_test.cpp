#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {
// A delegate like the game's: runs a scene, stops the loop in the background, starts it on return.
// Its per-frame update records the dt of every frame.
struct RecordingDelegate : ApplicationDelegate {
    std::vector<std::string> calls;
    std::vector<float> dts;
    bool launchResult = true;
    int endAfterFrames = -1;

    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        if (!launchResult) return false;
        Director* d = Director::sharedDirector();
        d->runWithScene(Scene::create());
        d->getScheduler()->scheduleUpdateForTarget(this, schedule_selector(RecordingDelegate::tick), 0,
                                                   false);
        return true;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        Director::sharedDirector()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::sharedDirector()->startAnimation();
    }
    void tick(float dt) {
        dts.push_back(dt);
        if (endAfterFrames >= 0 && static_cast<int>(dts.size()) == endAfterFrames)
            Director::sharedDirector()->end();
    }
};

class ApplicationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        delegate = RefPtr<RecordingDelegate>::adopt(new RecordingDelegate());
        app = std::make_unique<Application>(delegate.get());
        // Time passes only while the loop waits, and exactly as long as it asks, plus any lag set.
        app->setSleeper([this](double until) {
            double now = virtualClock().monotonic();
            if (until > now) virtualClock().advance(until - now);
            if (lag > 0) virtualClock().advance(lag);
            ++sleeps;
        });
    }
    void TearDown() override {
        app.reset();
        delegate = nullptr;
        EngineTest::TearDown();
    }

    RefPtr<RecordingDelegate> delegate;
    std::unique_ptr<Application> app;
    double lag = 0;
    int sleeps = 0;
};
} // namespace

TEST_F(ApplicationTest, RunsFramesAtTheIntervalForTheRunTime) {
    EXPECT_EQ(Application::sharedApplication(), app.get());
    double start = virtualClock().monotonic();
    EXPECT_EQ(app->run(1.0), 0);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"launch"}));
    ASSERT_GE(delegate->dts.size(), 59u);
    EXPECT_LE(delegate->dts.size(), 61u);
    EXPECT_EQ(delegate->dts[0], 0.0f); // the first frame does not count the start-up
    for (std::size_t i = 1; i < delegate->dts.size(); ++i)
        EXPECT_NEAR(delegate->dts[i], 1.0 / 60, 1e-6) << i;
    EXPECT_NEAR(virtualClock().monotonic() - start, 1.0, 1e-9);
    EXPECT_NE(Director::sharedDirector()->getRunningScene(), nullptr);
}

TEST_F(ApplicationTest, FollowsAChangedIntervalAndMeasuresLateFrames) {
    Director::sharedDirector()->setAnimationInterval(1.0 / 30);
    lag = 0.01; // every wait overruns by 10 ms
    EXPECT_EQ(app->run(0.5), 0);
    ASSERT_GE(delegate->dts.size(), 3u);
    for (std::size_t i = 1; i + 1 < delegate->dts.size(); ++i)
        EXPECT_NEAR(delegate->dts[i], 1.0 / 30 + 0.01, 1e-5) << i;
    // 0.5 s at 43.3 ms a frame: 12 frames, not the 15 a catch-up would squeeze in.
    EXPECT_NEAR(static_cast<double>(delegate->dts.size()), 12, 1);
}

TEST_F(ApplicationTest, SlowFrameIsNotCaughtUp) {
    int frame = 0;
    app->setBeforeFrame([&](double) {
        if (++frame == 5) virtualClock().advance(0.2); // a frame that takes 200 ms
    });
    app->run(0.5);
    ASSERT_GE(delegate->dts.size(), 7u);
    // The next frame starts at once and measures the 200 ms; the one after is back on the interval.
    EXPECT_NEAR(delegate->dts[4], 1.0 / 60, 1e-5);
    EXPECT_NEAR(delegate->dts[5], 0.2, 1e-5);
    EXPECT_NEAR(delegate->dts[6], 1.0 / 60, 1e-5);
}

TEST_F(ApplicationTest, BackgroundStopsFramesAndTheReturnHasDtZero) {
    app->setBeforeFrame([&](double elapsed) {
        if (elapsed >= 0.2 && elapsed < 0.3) app->enterBackground();
        if (elapsed >= 0.5) app->enterForeground();
    });
    EXPECT_EQ(app->run(0.7), 0);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    // About 0.2 s of frames, none for 0.3 s, then about 0.2 s again starting with dt 0.
    std::size_t zeros = 0;
    for (float dt : delegate->dts) {
        EXPECT_LT(dt, 0.02f);
        if (dt == 0) ++zeros;
    }
    EXPECT_EQ(zeros, 2u);
    EXPECT_NEAR(static_cast<double>(delegate->dts.size()), 0.4 * 60, 2);
    EXPECT_FALSE(app->isInBackground());
}

TEST_F(ApplicationTest, NotificationsAreNotRepeated) {
    ASSERT_TRUE(app->launch());
    EXPECT_TRUE(app->launch());
    app->enterForeground(); // not in the background: nothing
    app->enterBackground();
    app->enterBackground();
    EXPECT_TRUE(app->isInBackground());
    app->enterForeground();
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    EXPECT_TRUE(Director::sharedDirector()->isNextDeltaTimeZero());
}

TEST_F(ApplicationTest, EndingTheDirectorEndsTheRun) {
    delegate->endAfterFrames = 10;
    EXPECT_EQ(app->run(-1), 0); // no run time: only the director's end stops it
    EXPECT_EQ(delegate->dts.size(), 10u);
    EXPECT_TRUE(Director::sharedDirector()->hasEnded());
    EXPECT_EQ(Director::sharedDirector()->getRunningScene(), nullptr);
}

TEST_F(ApplicationTest, QuitStopsBeforeTheNextFrame) {
    int frames = 0;
    app->setAfterFrame([&] {
        if (++frames == 3) app->quit();
    });
    EXPECT_EQ(app->run(-1), 0);
    EXPECT_EQ(frames, 3);
}

TEST_F(ApplicationTest, FailedLaunchRunsNoFrame) {
    delegate->launchResult = false;
    LogCapture capture;
    EXPECT_EQ(app->run(1.0), 1);
    EXPECT_EQ(sleeps, 0);
    EXPECT_EQ(Director::sharedDirector()->getTotalFrames(), 0u);
    EXPECT_TRUE(capture.contains("did not finish launching"));
    EXPECT_EQ(app->run(1.0), 1); // launching is not retried
    EXPECT_EQ(delegate->calls.size(), 1u);
}

TEST_F(ApplicationTest, ZeroRunTimeRunsNoFrame) {
    EXPECT_EQ(app->run(0), 0);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"launch"}));
    EXPECT_TRUE(delegate->dts.empty());
}

TEST_F(ApplicationTest, DeviceValuesDefaultUntilTheHostSetsThemAndResetPutsTheDefaultsBack) {
    EXPECT_EQ(Application::getTargetPlatform(), kTargetAndroid);
    EXPECT_EQ(Application::getDPI(), kDefaultDPI);
    for (int code : {int(kTargetIphone), 0, 7, -1}) {
        Application::setTargetPlatform(code);
        EXPECT_EQ(Application::getTargetPlatform(), code);
    }
    Application::setTargetPlatform(kTargetIpad);
    Application::setDPI(320);
    EXPECT_EQ(Application::getTargetPlatform(), 5);
    EXPECT_EQ(Application::getDPI(), 320);
    Application::setDPI(0); // a host that cannot tell
    EXPECT_EQ(Application::getDPI(), 160);
    Application::setDPI(-4);
    EXPECT_EQ(Application::getDPI(), 160);
    Application::setTargetPlatform(4);
    Application::resetDeviceForTests(); // what engine::resetForTests runs between tests
    EXPECT_EQ(Application::getTargetPlatform(), 3);
    EXPECT_EQ(Application::getDPI(), 160);
}
