// The engine's shutdown: the order it tears the facilities down in, and a fresh start after it.
#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/EngineShutdown.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"
#include "support/LogScene.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace testsupport;

namespace {

// The callbacks use log unchecked, so it has to be set before the recorder is registered anywhere,
// and the log must outlive the recorder. It is an Object so that it can be the target of
// selectors.
struct Recorder : Object {
    SceneLog* log = nullptr;
    void heard(Object*) { log->push_back("heard"); }
    void tick(float) { log->push_back("tick"); }
    void loaded(Object*) { log->push_back("loaded"); }
};

// On exit the scene still reaches the director that ran it, the notification centre and the settings.
struct LeavingScene : LogScene {
    using LogScene::LogScene;
    // Set by the test before the scene runs. If the director were already gone during exit,
    // sharedDirector() could only answer with another one; the ids would differ and "sameDirector"
    // would be absent from the log.
    uint64_t directorId = 0;
    void onExit() override {
        LogScene::onExit();
        if (Director::sharedDirector()->getObjectId() == directorId) note("sameDirector");
        NotificationCenter::sharedNotificationCenter()->postNotification("leaving");
        UserDefault::sharedUserDefault()->setStringForKey("leftBy", name);
    }
};

class EngineShutdownTest : public EngineTest {
protected:
    std::string settingsFile() const { return tempPath("UserDefault.xml"); }
    // The settings file as the next start reads it.
    std::string storedSetting(const char* key) const {
        return UserDefault(settingsFile()).getStringForKey(key, "<none>");
    }
    SceneLog log;
};

} // namespace

TEST_F(EngineShutdownTest, TheRunningSceneLeavesBeforeTheFacilitiesItUsesGo) {
    auto* scene = new LeavingScene("a", &log);
    scene->init();
    scene->autorelease();
    scene->directorId = Director::sharedDirector()->getObjectId();
    auto listener = RefPtr<Recorder>::adopt(new Recorder());
    listener->log = &log;
    NotificationCenter::sharedNotificationCenter()->addObserver(
        listener.get(), callfuncO_selector(Recorder::heard), "leaving", nullptr);
    Director::sharedDirector()->runWithScene(scene);
    stepFrames(1, 0);
    // Drops the entries from entering and drawing, so the comparison below holds the shutdown's
    // entries alone.
    log.clear();

    shutdown();
    // "heard" sits between exit and cleanup: the notification is delivered while the scene is
    // still leaving. "a.destroyed" at the end shows that the shutdown let go of the last
    // reference.
    EXPECT_EQ(log,
              (SceneLog{"a.exitStart", "a.exit", "a.sameDirector", "heard", "a.cleanup", "a.destroyed"}));
    // Stored during exit and never flushed by the scene: the shutdown wrote it.
    EXPECT_EQ(storedSetting("leftBy"), "a");
}

TEST_F(EngineShutdownTest, UnflushedSettingsReachTheDiskOnShutdownButNotOnATestReset) {
    struct Case {
        const char* name;
        void (*teardown)();
        const char* stored;
    };
    const Case cases[] = {
        {"shutdown", &engine::shutdown, "kept"},
        {"reset for tests", &engine::resetForTests, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "kept" written by the shutdown case would otherwise still be there for the reset
        // case, which expects nothing.
        std::filesystem::remove(settingsFile());
        FileUtils::sharedFileUtils()->setWritablePath(tempDir());
        // The teardown of the round before put the system clock back, so each round sets up its
        // own surroundings.
        setClock(&virtualClock());
        UserDefault::sharedUserDefault()->setStringForKey("value", "kept");
        // Nothing is on disk yet, so whatever is found after the teardown was written by it.
        ASSERT_FALSE(std::filesystem::exists(settingsFile()));
        c.teardown();
        EXPECT_EQ(storedSetting("value"), c.stored);
    }
}

TEST_F(EngineShutdownTest, NothingScheduledQueuedOrLoadingOutlivesIt) {
    auto recorder = RefPtr<Recorder>::adopt(new Recorder());
    recorder->log = &log;
    // Watches without holding, so it turns empty as soon as the last real reference goes.
    WeakPtr<Recorder> watch(recorder.get());
    runEmptyScene();
    Director* director = Director::sharedDirector();
    director->getScheduler()->scheduleSelector(schedule_selector(Recorder::tick), recorder.get(), 0, false);
    director->performInMainThread([this] { log.push_back("task"); });
    TextureCache::sharedTextureCache()->addImageAsync("missing.png", recorder.get(),
                                                      callfuncO_selector(Recorder::loaded));
    recorder = nullptr; // held now by the scheduler and the pending load only

    shutdown();
    EXPECT_FALSE(watch) << "the timer or the pending load still holds its target";
    // The engine is started again and run for three frames: a timer, task or load that had
    // survived would now write to the log.
    setClock(&virtualClock());
    runEmptyScene();
    stepFrames(3, 0.1f);
    EXPECT_EQ(log, SceneLog{});
}

TEST_F(EngineShutdownTest, TheEngineStartsAgainAfterward) {
    UserDefault::sharedUserDefault()->setIntegerForKey("level", 7);
    Director::sharedDirector()->runWithScene(LogScene::make("a", &log));
    stepFrames(1, 0);
    // Kept as a number, since the director itself does not outlive the shutdown.
    const uint64_t firstDirector = Director::sharedDirector()->getObjectId();

    shutdown();
    setClock(&virtualClock());
    // The same folder as before the shutdown, so that the level read at the end comes from the
    // file the shutdown wrote.
    FileUtils::sharedFileUtils()->setWritablePath(tempDir());
    log.clear();
    auto recorder = RefPtr<Recorder>::adopt(new Recorder());
    recorder->log = &log;
    Director* director = Director::sharedDirector();
    EXPECT_NE(director->getObjectId(), firstDirector);
    director->runWithScene(LogScene::make("b", &log));
    director->getScheduler()->scheduleSelector(schedule_selector(Recorder::tick), recorder.get(), 0, false);
    stepFrames(2, 0.1f);
    // Two frames, two draws: the timer does not fire in the first frame and fires before the draw
    // of the second.
    EXPECT_EQ(log, (SceneLog{"b.enter", "b.enterDone", "b.draw", "tick", "b.draw"}));
    EXPECT_EQ(UserDefault::sharedUserDefault()->getIntegerForKey("level"), 7);
}
