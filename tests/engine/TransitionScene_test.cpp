/*
 * Checks the order in which a scene transition enters, leaves, cleans up and destroys the scenes
 * it joins, and when touch dispatch is off. The test transition has no effect of its own: it stays
 * until a test calls finish(), after which one frame starts the new-scene clock and the next one
 * swaps the scenes. Scenes and transition share the fixture's log, which tests clear to isolate a
 * phase. A final, separate test covers purging the texture cache through the director.
 */
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionScene.h"

#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/LogScene.h"
#include "support/PictureFixtures.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

using testsupport::LogScene;

// A transition whose effect the test ends by calling finish(); it logs its own notifications.
struct LogTransition : TransitionScene {
    Log* log;
    // Filled in by onExit(), so a test that reads it after the swap must hold its own reference to
    // the transition.
    bool dispatchOnAtExit = false;
    explicit LogTransition(Log* l) : log(l) {}
    // Shows when the last reference goes, which lets tests place destruction among the other
    // notifications.
    ~LogTransition() override { log->push_back("t.destroyed"); }
    static LogTransition* make(Scene* in, Log* log) {
        auto* t = new LogTransition(log);
        if (!t->initWithDuration(1.0f, in)) {
            // The object is not in the autorelease pool yet, so a refused init has to give up the
            // creation reference here or the transition would leak.
            t->release();
            return nullptr;
        }
        t->autorelease();
        return t;
    }
    void onEnter() override {
        log->push_back("t.enter");
        TransitionScene::onEnter();
    }
    void onExit() override {
        // Sampled before the base onExit() runs, so it shows the state the new-scene step left and
        // not one set during the leave.
        dispatchOnAtExit = TouchDispatcher::sharedDispatcher()->isDispatchEvents();
        log->push_back("t.exit");
        TransitionScene::onExit();
    }
    void cleanup() override {
        log->push_back("t.cleanup");
        TransitionScene::cleanup();
    }
    void setNewScene(float dt) override {
        log->push_back("t.newScene");
        TransitionScene::setNewScene(dt);
    }
};

// A one-by-one touch layer that counts the touches it is offered.
struct CountingLayer : Layer {
    int began = 0;
    static CountingLayer* make() {
        auto* l = new CountingLayer();
        l->init();
        l->setTouchMode(kTouchesOneByOne);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(Touch*, Event*) override {
        ++began;
        return true;
    }
};

class TransitionSceneTest : public EngineTest {
protected:
    Log log;
    Director* director() { return Director::sharedDirector(); }
    void step() { stepFrames(1, 0.1f); }
    // Compares whole entries, so "b.enter" does not also count "b.enterDone".
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    // Ends the touch it began, so touch id 1 is free again for the next call.
    void touch() {
        TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, Point(10, 10));
        TouchDispatcher::sharedDispatcher()->injectTouchEnded(1, Point(10, 10));
    }
    LogScene* runA() {
        LogScene* a = LogScene::make("a", &log);
        director()->runWithScene(a);
        director()->step(0);
        return a;
    }
};

TEST_F(TransitionSceneTest, NotificationsRunInOrderAndTheTransitionDiesAfterTheOutgoingSceneLeft) {
    LogScene* a = runA();
    LogScene* b = LogScene::make("b", &log);
    LogTransition* t = LogTransition::make(b, &log);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getOutScene(), a);
    EXPECT_EQ(t->getInScene(), b);
    director()->replaceScene(t);
    log.clear();
    step();
    // The director leaves a's exit to the transition; b is entered by it; both are drawn, b on top.
    EXPECT_EQ(log, (Log{"t.enter", "a.exitStart", "b.enter", "a.draw", "b.draw"}));
    EXPECT_TRUE(director()->isRunningSceneTransition());

    // Hides the outgoing scene at once but leaves the swap to a later frame, so the transition is
    // still running after this call.
    t->finish();
    EXPECT_FALSE(t->getOutScene()->isVisible());
    log.clear();
    step(); // the new-scene step starts its clock
    EXPECT_EQ(log, (Log{"b.draw"})) << "only the incoming scene shows once finished";
    log.clear();
    step();
    // The new-scene step makes the director swap. Leaving the transition exits "a" and completes
    // "b", its cleanup reaches "a", and its destruction lets go of "a". "b.draw" comes last
    // because the swap happens before that frame is drawn. The pointers t and a are dangling from
    // here on.
    Log expected{"t.newScene", "t.exit",      "a.exit",      "b.enterDone", "t.cleanup",
                 "a.cleanup",  "t.destroyed", "a.destroyed", "b.draw"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_FALSE(director()->isRunningSceneTransition());
    EXPECT_EQ(count("b.enter"), 0) << "b is not entered a second time";
}

TEST_F(TransitionSceneTest, TheIncomingSceneIsEnteredOnceOverTheWholeTransition) {
    runA();
    LogScene* b = LogScene::make("b", &log);
    LogTransition* t = LogTransition::make(b, &log);
    director()->replaceScene(t);
    step();
    t->finish();
    // Two frames are enough for the swap; the other two would expose a repeated notification. The
    // log is not cleared, so the counts span the whole transition.
    stepFrames(4, 0.1f);
    EXPECT_EQ(count("b.enter"), 1);
    EXPECT_EQ(count("b.enterDone"), 1);
    EXPECT_EQ(count("a.exitStart"), 1);
    EXPECT_EQ(count("a.exit"), 1);
    EXPECT_TRUE(b->isRunning());
}

TEST_F(TransitionSceneTest, TouchDispatchIsOffWhileTheTransitionRunsAndOnBeforeItLeaves) {
    LogScene* a = runA();
    CountingLayer* la = CountingLayer::make();
    a->addChild(la);
    LogScene* b = LogScene::make("b", &log);
    CountingLayer* lb = CountingLayer::make();
    b->addChild(lb);
    touch();
    // Proves the layer does receive touches while dispatch is on; otherwise the unchanged count
    // during the transition would mean nothing.
    EXPECT_EQ(la->began, 1);

    LogTransition* t = LogTransition::make(b, &log);
    director()->replaceScene(t);
    step();
    EXPECT_FALSE(TouchDispatcher::sharedDispatcher()->isDispatchEvents());
    touch();
    EXPECT_EQ(la->began, 1) << "the outgoing scene takes no touch";
    EXPECT_EQ(lb->began, 0) << "the incoming scene takes no touch";

    t->finish();
    stepFrames(2, 0.1f);
    EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isDispatchEvents());
    touch();
    EXPECT_EQ(lb->began, 1);
}

TEST_F(TransitionSceneTest, DispatchIsSwitchedOnByTheNewSceneStepAheadOfTheLeave) {
    runA();
    LogScene* b = LogScene::make("b", &log);
    // The swap would otherwise destroy the transition before its recorded flag is read below.
    RefPtr<LogTransition> t = LogTransition::make(b, &log);
    director()->replaceScene(t.get());
    step();
    t->finish();
    stepFrames(2, 0.1f);
    EXPECT_TRUE(t->dispatchOnAtExit);
}

TEST_F(TransitionSceneTest, APushedTransitionKeepsTheOutgoingSceneForThePop) {
    LogScene* a = runA();
    LogScene* b = LogScene::make("b", &log);
    LogTransition* t = LogTransition::make(b, &log);
    // Unlike replaceScene(), this leaves "a" on the director's stack, so it outlives the
    // transition and can be shown again.
    director()->pushScene(t);
    step();
    t->finish();
    log.clear();
    stepFrames(2, 0.1f);
    EXPECT_EQ(count("a.exit"), 1);
    EXPECT_EQ(count("a.cleanup"), 0) << "a push does not clean the scene below";
    EXPECT_EQ(count("a.destroyed"), 0);
    EXPECT_EQ(count("t.destroyed"), 1);
    EXPECT_TRUE(a->isVisible()) << "the outgoing scene is made visible again";
    // The pop takes effect in the next step, so clearing the log after this call loses none of its
    // notifications.
    director()->popScene();
    log.clear();
    step();
    EXPECT_EQ(log,
              (Log{"b.exitStart", "b.exit", "b.cleanup", "b.destroyed", "a.enter", "a.enterDone", "a.draw"}));
}

TEST_F(TransitionSceneTest, ATransitionCutShortTakesItsIncomingSceneDownToo) {
    runA();
    LogScene* b = LogScene::make("b", &log);
    CountingLayer* lb = CountingLayer::make();
    b->addChild(lb);
    LogTransition* t = LogTransition::make(b, &log);
    director()->replaceScene(t);
    step();
    // Entering "b" registers its layer even though dispatch is switched off, so cutting the
    // transition short has to undo that registration.
    EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isTargetedRegistered(lb));
    // Replaces the transition before finish() was called. "b" has been entered but never became
    // the director's running scene, so only the transition can take it down.
    director()->replaceScene(LogScene::make("c", &log));
    log.clear();
    step();
    // There is no "t.newScene" here, so the leave itself must switch touch dispatch back on. "b"
    // is first told that its entry is done and is then exited and cleaned during the transition's
    // cleanup.
    Log expected{"t.exit",  "a.exit",      "b.enterDone", "t.cleanup",   "b.exitStart",
                 "b.exit",  "b.cleanup",   "t.destroyed", "a.destroyed", "b.destroyed",
                 "c.enter", "c.enterDone", "c.draw"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(TouchDispatcher::sharedDispatcher()->isTargetedRegistered(lb));
    EXPECT_TRUE(TouchDispatcher::sharedDispatcher()->isDispatchEvents());
}

TEST_F(TransitionSceneTest, AFirstSceneByTransitionComesFromAnEmptyScene) {
    // No scene is running yet, so the transition supplies an outgoing scene itself instead of
    // leaving it null.
    LogScene* b = LogScene::make("b", &log);
    LogTransition* t = LogTransition::make(b, &log);
    ASSERT_NE(t->getOutScene(), nullptr);
    director()->replaceScene(t);
    director()->step(0);
    EXPECT_EQ(director()->getRunningScene(), t);
    EXPECT_EQ(count("b.enter"), 1);
    t->finish();
    stepFrames(2, 0.1f);
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(count("t.destroyed"), 1);
}

TEST_F(TransitionSceneTest, ATransitionIntoTheRunningSceneIsRefused) {
    LogScene* a = runA();
    // One assertion is expected for each refused transition below: one into the running scene and
    // one without a scene.
    expectAssertions(2);
    EXPECT_EQ(LogTransition::make(a, &log), nullptr);
    EXPECT_EQ(LogTransition::make(nullptr, &log), nullptr);
    EXPECT_FALSE(TransitionScene::isTransition(a));
}

TEST_F(TransitionSceneTest, TearDownDuringATransitionLeavesBothScenes) {
    LogScene* a = runA();
    LogScene* b = LogScene::make("b", &log);
    CountingLayer* lb = CountingLayer::make();
    b->addChild(lb);
    director()->replaceScene(LogTransition::make(b, &log));
    step();
    log.clear();
    // Tears everything down with no further frame. "b" is reachable only through the transition,
    // so its exit and cleanup show that the transition passes the teardown on.
    Director::resetShared();
    (void)a;
    EXPECT_EQ(count("a.exit"), 1);
    EXPECT_EQ(count("b.exit"), 1);
    EXPECT_EQ(count("b.cleanup"), 1);
    EXPECT_EQ(count("t.destroyed"), 1);
}

} // namespace

namespace {

class DirectorPurgeTest : public EngineTest {};

// Both files hold the same bytes, so the only difference between the two textures is the extra
// reference in keep.
TEST_F(DirectorPurgeTest, PurgeDropsTexturesNobodyHoldsAndKeepsTheOthers) {
    testsupport::Bytes png = testsupport::encodePng(testsupport::patternRgba(2, 2), 2, 2);
    std::string loose = tempPath("loose.png");
    std::string held = tempPath("held.png");
    ASSERT_TRUE(testsupport::writeBytes(loose, png));
    ASSERT_TRUE(testsupport::writeBytes(held, png));
    TextureCache* cache = TextureCache::sharedTextureCache();
    ASSERT_NE(cache->addImage(loose), nullptr);
    RefPtr<Texture2D> keep = cache->addImage(held);
    ASSERT_TRUE(keep);
    Director::sharedDirector()->purgeCachedData();
    // The file still exists on disk, so null also shows that a lookup by key does not load the
    // image again.
    EXPECT_EQ(cache->textureForKey(loose), nullptr);
    // The same pointer as before means the texture stayed in the cache and was not dropped and
    // reloaded.
    EXPECT_EQ(cache->textureForKey(held), keep.get());
}

} // namespace
