/*
 * Drives the engine's Director frame by frame and checks what one step does and in which order.
 * Scenes, recorders and actions append short strings to one shared log, which a test clears just
 * before the frames it cares about and then compares with an exact list. Scene changes are only
 * requested by the calls on the director and take effect inside a later step, so many tests make a
 * first step merely to get a scene running. That step also uses up the first frame, whose dt is
 * forced to zero.
 */
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "support/EngineTest.h"
#include "support/LogScene.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

using testsupport::LogScene;

// Scheduler target that notes each dt and writes its name to the log on a tick and on destruction.
// The destructor accepts a null log, but tick() needs a real one.
struct Recorder : Object {
    std::string name;
    Log* log;
    std::vector<float> dts;
    std::function<void()> hook;
    Recorder(std::string n, Log* l) : name(std::move(n)), log(l) {}
    ~Recorder() override {
        if (log) log->push_back(name + ".destroyed");
    }
    void tick(float dt) {
        dts.push_back(dt);
        log->push_back(name + ".tick");
        // The hook runs after the log entry, so whatever it causes is logged behind this tick.
        if (hook) hook();
    }
};

// An action that never ends and records the dt of its steps.
struct StepAction : Action {
    Log* log;
    std::vector<float> dts;
    explicit StepAction(Log* l) : log(l) {}
    bool isDone() const override { return false; }
    void step(float dt) override {
        dts.push_back(dt);
        log->push_back("action.step");
    }
};

class DirectorTest : public EngineTest {
protected:
    Log log;
    // Looks the director up on each call instead of keeping a pointer, because resetForTests()
    // destroys the current instance within a test.
    Director* director() { return Director::sharedDirector(); }
    RefPtr<Recorder> recorder(const std::string& name) {
        return RefPtr<Recorder>::adopt(new Recorder(name, &log));
    }
    void step(float dt) { director()->step(dt); }
};

TEST_F(DirectorTest, AFrameRunsHandOffsThenSchedulerThenSceneChangeThenVisitThenDrain) {
    LogScene* scene = LogScene::make("scene", &log);
    director()->runWithScene(scene);
    // runWithScene() has only stored the request here; the scene becomes the running one during
    // step().
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    RefPtr<Recorder> ticker = recorder("update");
    director()->getScheduler()->scheduleUpdateForTarget(ticker.get(), schedule_selector(Recorder::tick), 0,
                                                        false);
    director()->performInMainThread([&] { log.push_back("task"); });
    (new Recorder("pooled", &log))->autorelease();
    // Drops entries from the setup, so the comparison below covers exactly one frame.
    log.clear();

    step(0);
    // The tick precedes scene.enter because the scheduler pass comes before the scene change, and
    // the autoreleased recorder goes last, after the drawing.
    Log expected{"task", "update.tick", "scene.enter", "scene.enterDone", "scene.draw", "pooled.destroyed"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(director()->getTotalFrames(), 1u);
}

TEST_F(DirectorTest, ActionsStepBeforeTheSchedulerPassAndBothSeeTheTimeScale) {
    LogScene* scene = LogScene::make("scene", &log);
    director()->runWithScene(scene);
    step(0);
    RefPtr<StepAction> action = RefPtr<StepAction>::adopt(new StepAction(&log));
    scene->runAction(action.get());
    RefPtr<Recorder> ticker = recorder("update");
    // The value -100 differs from the 0 used in the other tests, yet the action must still step
    // before this update.
    director()->getScheduler()->scheduleUpdateForTarget(ticker.get(), schedule_selector(Recorder::tick), -100,
                                                        false);
    director()->getScheduler()->setTimeScale(2.0f);
    log.clear();
    step(0.25f);
    step(0.25f);
    EXPECT_EQ(log,
              (Log{"action.step", "update.tick", "scene.draw", "action.step", "update.tick", "scene.draw"}));
    ASSERT_EQ(action->dts.size(), 2u);
    // The scale is applied once to each: 0.25 * 2.0 = 0.5 for the action as well as for the
    // update.
    EXPECT_FLOAT_EQ(action->dts.back(), 0.5f);
    EXPECT_FLOAT_EQ(ticker->dts.back(), 0.5f);
    // Paused: neither runs.
    director()->pause();
    log.clear();
    step(0.25f);
    EXPECT_EQ(log, (Log{"scene.draw"}));
}

TEST_F(DirectorTest, PlainReplacementTakesEffectInTheNextFrame) {
    EXPECT_EQ(director()->getTopScene(), nullptr);
    LogScene* a = LogScene::make("a", &log);
    director()->runWithScene(a);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getTopScene(), a) << "asked for, not yet in";
    step(0);
    LogScene* b = LogScene::make("b", &log);
    director()->replaceScene(b);
    EXPECT_TRUE(director()->isSendCleanupToScene());
    EXPECT_NE(director()->getRunningScene(), b);
    EXPECT_EQ(director()->getTopScene(), b);
    log.clear();
    step(0.25f);
    // The old scene is left, cleaned up and destroyed before the new one enters, so the two are
    // never both entered.
    Log expected{"a.exitStart", "a.exit", "a.cleanup", "a.destroyed", "b.enter", "b.enterDone", "b.draw"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(director()->getRunningScene(), b);
}

TEST_F(DirectorTest, AReplacementAskedForDuringTheSchedulerPassHappensInThatFrame) {
    director()->runWithScene(LogScene::make("a", &log));
    step(0);
    RefPtr<Recorder> ticker = recorder("t");
    // The hook asks for the new scene from inside the scheduler pass. The scene change follows
    // that pass in the same step, so b is already drawn in this frame.
    ticker->hook = [&] { director()->replaceScene(LogScene::make("b", &log)); };
    director()->getScheduler()->scheduleSelector(schedule_selector(Recorder::tick), ticker.get(), 0, 0, 0,
                                                 false);
    step(0.25f); // the one-shot starts its clock
    log.clear();
    step(0.25f);
    Log expected{"t.tick",      "a.exitStart", "a.exit",      "a.cleanup",
                 "a.destroyed", "b.enter",     "b.enterDone", "b.draw"};
    EXPECT_EQ(log, expected);
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopReturnsToIt) {
    LogScene* a = LogScene::make("a", &log);
    director()->runWithScene(a);
    step(0);
    a->schedule(schedule_selector(LogScene::tick));
    step(0.25f); // starts the timer's clock
    director()->pushScene(LogScene::make("b", &log));
    // A pushed-over scene must survive for the later pop, so no clean-up is requested, unlike with
    // replaceScene().
    EXPECT_FALSE(director()->isSendCleanupToScene());
    log.clear();
    step(0.25f);
    // a still ticks in this frame's scheduler pass, then leaves without clean-up.
    EXPECT_EQ(log, (Log{"a.tick", "a.exitStart", "a.exit", "b.enter", "b.enterDone", "b.draw"}));
    log.clear();
    step(0.25f);
    EXPECT_EQ(log, (Log{"b.draw"})) << "a's timer is paused while it is covered";
    director()->popScene();
    log.clear();
    step(0.25f);
    // There is no a.tick in this frame: the scheduler pass ran while a was still covered, and a
    // came back only afterwards. Its timer fires again in the next frame.
    Log expected{"b.exitStart", "b.exit", "b.cleanup", "b.destroyed", "a.enter", "a.enterDone", "a.draw"};
    EXPECT_EQ(log, expected);
    log.clear();
    step(0.25f);
    EXPECT_EQ(log, (Log{"a.tick", "a.draw"}));
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheGameAtTheNextFrame) {
    director()->runWithScene(LogScene::make("a", &log));
    step(0);
    director()->popScene();
    EXPECT_FALSE(director()->hasEnded());
    log.clear();
    step(0.25f);
    EXPECT_EQ(log, (Log{"a.exitStart", "a.exit", "a.cleanup", "a.destroyed"}));
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    // Once the game has ended, step() returns without counting a frame, so the total stays where
    // it was.
    uint64_t frames = director()->getTotalFrames();
    step(0.25f);
    EXPECT_EQ(director()->getTotalFrames(), frames);
}

TEST_F(DirectorTest, TasksFromOtherThreadsRunOnTheMainThreadAtTheNextFrame) {
    EXPECT_TRUE(director()->isMainThread());
    std::atomic<int> workerSawMain{0};
    // Plain ints are enough because the tasks that change them run on the main thread, whereas
    // workerSawMain is written by the workers themselves and must be atomic.
    int ran = 0, offMain = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            if (director()->isMainThread()) ++workerSawMain;
            for (int i = 0; i < 100; ++i)
                director()->performInMainThread([&] {
                    ++ran;
                    if (!director()->isMainThread()) ++offMain;
                });
        });
    }
    // All workers must finish queueing before the step, or the count could fall short of 4 * 100 =
    // 400.
    for (auto& t : workers)
        t.join();
    EXPECT_EQ(ran, 0);
    step(0);
    EXPECT_EQ(ran, 400);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(workerSawMain.load(), 0);

    // A task queued by a task waits for the following frame.
    bool second = false;
    director()->performInMainThread([&] { director()->performInMainThread([&] { second = true; }); });
    step(0.25f);
    EXPECT_FALSE(second);
    step(0.25f);
    EXPECT_TRUE(second);
}

TEST_F(DirectorTest, FirstFrameAfterStartResumeOrRestartHasDtZero) {
    RefPtr<Recorder> ticker = recorder("t");
    director()->getScheduler()->scheduleUpdateForTarget(ticker.get(), schedule_selector(Recorder::tick), 0,
                                                        false);
    step(0.5f); // the first frame after start
    step(0.5f);
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    step(0.5f); // no scheduler pass while paused
    director()->resume();
    step(0.5f);
    step(0.25f);
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    uint64_t frames = director()->getTotalFrames();
    step(0.5f); // the host does not step in the background; a stray call does nothing
    EXPECT_EQ(director()->getTotalFrames(), frames);
    director()->startAnimation();
    step(3.0f);
    step(-1.0f); // a clock going back counts as no time
    // Traced by step: 0.5 gives 0 (start), 0.5 gives 0.5, the paused one gives nothing, 0.5 gives
    // 0 (resume), 0.25 gives 0.25, the stopped one gives nothing, 3.0 gives 0 (restart) and -1.0
    // gives 0. The 3.0 step uses up the restart's zero frame, so the last 0 comes from the
    // negative dt alone.
    EXPECT_EQ(ticker->dts, (std::vector<float>{0, 0.5f, 0, 0.25f, 0, 0}));
}

TEST_F(DirectorTest, TimeScaleReachesTheSchedulerPass) {
    RefPtr<Recorder> ticker = recorder("t");
    director()->getScheduler()->scheduleUpdateForTarget(ticker.get(), schedule_selector(Recorder::tick), 0,
                                                        false);
    director()->getScheduler()->setTimeScale(2.0f);
    step(0);
    step(0.25f);
    // Exact comparison works since 0.25, 2.0 and 0.5 have exact float forms.
    EXPECT_EQ(ticker->dts, (std::vector<float>{0, 0.5f}));
}

TEST_F(DirectorTest, WindowSizesFollowFrameDesignAndContentScale) {
    EXPECT_EQ(director()->getWinSize(), Size(960, 640));
    director()->setFrameSize(1136, 640);
    EXPECT_EQ(director()->getFrameSize(), Size(1136, 640));
    // Without a design resolution the window size follows the frame; once one is set below, it
    // takes over and the frame no longer matters.
    EXPECT_EQ(director()->getWinSize(), Size(1136, 640));
    director()->setDesignResolutionSize(960, 640);
    director()->setContentScaleFactor(2.0f);
    EXPECT_EQ(director()->getWinSize(), Size(960, 640));
    // Pixels are the design size times the content scale: 960 * 2 = 1920 and 640 * 2 = 1280.
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(1920, 1280));
    EXPECT_EQ(director()->getVisibleSize(), Size(960, 640));
    EXPECT_EQ(director()->getVisibleOrigin(), Point(0, 0));
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2.0f);
    // Nonsense from the host is ignored.
    director()->setFrameSize(0, -5);
    director()->setContentScaleFactor(0);
    EXPECT_EQ(director()->getFrameSize(), Size(1136, 640));
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2.0f);
}

TEST_F(DirectorTest, AnimationInterval) {
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    director()->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
    // A negative interval is ignored and the last accepted value stays.
    director()->setAnimationInterval(-1);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
}

TEST_F(DirectorTest, ResetForTestsTakesTheRunningSceneDown) {
    director()->runWithScene(LogScene::make("a", &log));
    step(0);
    Director* before = director();
    // The weak pointer proves that the old director is gone; comparing addresses would not, as a
    // new instance may be given the same memory.
    WeakPtr<Director> watch(before);
    log.clear();
    engine::resetForTests();
    EXPECT_EQ(log, (Log{"a.exitStart", "a.exit", "a.cleanup", "a.destroyed"}));
    EXPECT_FALSE(watch);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, RunningASecondFirstSceneIsRefused) {
    // One assertion is expected for the second runWithScene() and one for the null replacement;
    // neither disturbs the request for a.
    expectAssertions(2);
    director()->runWithScene(LogScene::make("a", &log));
    director()->runWithScene(LogScene::make("b", &log));
    director()->replaceScene(nullptr);
    step(0);
    EXPECT_EQ(static_cast<LogScene*>(director()->getRunningScene())->name, "a");
}

} // namespace
