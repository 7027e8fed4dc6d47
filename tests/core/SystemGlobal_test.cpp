// Starting on the intro scene and restarting to a fresh one.
#include "GameHooks.h"
#include "core/ScenePort.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "login/IntroLayer.h"
#include "support/CoreTest.h"
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {
class SystemGlobalTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
    }
    // Looks the layer up by its tag and checks its type too, so a different layer with the same
    // tag does not count. A null scene gives null, which lets callers pass the running scene
    // unchecked.
    static IntroLayer* intro(Scene* scene) {
        return scene ? dynamic_cast<IntroLayer*>(scene->getChildByTag(IntroLayer::kLayerTag)) : nullptr;
    }
};
} // namespace

TEST_F(SystemGlobalTest, InitRunsTheIntroSceneFirst) {
    EXPECT_TRUE(Singleton<SystemGlobal>::instance()->init());
    // init only asks for the scene; the director brings it in with the next step.
    Director::sharedDirector()->step(0);
    EXPECT_NE(intro(Director::sharedDirector()->getRunningScene()), nullptr);
}

TEST_F(SystemGlobalTest, ASecondInitKeepsTheIntroAndAnotherSceneMakesWayForOne) {
    SystemGlobal* system = Singleton<SystemGlobal>::instance();
    Director* director = Director::sharedDirector();
    system->init();
    // The scene asked for is on top before it runs, so a second init that asked for another one
    // would be noticed at once.
    Scene* asked = director->getTopScene();
    EXPECT_TRUE(system->init()) << "before the first frame brings the intro in";
    EXPECT_EQ(director->getTopScene(), asked);
    stepFrames(1, 0);
    EXPECT_TRUE(system->init());
    stepFrames(1, 0);
    EXPECT_EQ(director->getRunningScene(), asked);
    // init has to look at the scene that is there now: having started the intro once is no reason
    // to do nothing.
    Scene* other = Scene::create();
    director->replaceScene(other);
    stepFrames(1, 0);
    system->init();
    stepFrames(1, 0);
    EXPECT_NE(director->getRunningScene(), other);
    EXPECT_NE(intro(director->getRunningScene()), nullptr);
}

TEST_F(SystemGlobalTest, ARestartReplacesTheSceneAndTakesTheSpinnerAway) {
    Singleton<SystemGlobal>::instance()->init();
    stepFrames(1, 0);
    stepFrames(3, 0.1f); // past the hand-over to the login screen
    Scene* first = Director::sharedDirector()->getRunningScene();
    // Keeps the first scene alive after it is replaced. isRunning can then still be called on it,
    // and its address cannot be reused for the second scene, which would spoil the comparison.
    RefPtr<Scene> keep(first);
    LoadingView* spinner = Singleton<LoadingView>::instance();
    spinner->showLoading();
    ASSERT_TRUE(spinner->loadingIsShow());

    Singleton<SystemGlobal>::instance()->reStartGame();
    // The spinner is hidden by the restart itself, before another frame runs.
    EXPECT_FALSE(spinner->loadingIsShow());
    stepFrames(1, 0.1f);
    Scene* second = Director::sharedDirector()->getRunningScene();
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->isRunning());
    ASSERT_NE(intro(second), nullptr);
    ASSERT_NE(spinner->getSpinner(), nullptr);
    // The spinner node still exists but hangs under no parent, so it did not go down with the old
    // scene.
    EXPECT_EQ(spinner->getSpinner()->getParent(), nullptr);
}

TEST_F(SystemGlobalTest, TwoRestartsInARowGiveTwoFreshIntroScenes) {
    Singleton<SystemGlobal>::instance()->init();
    stepFrames(1, 0);
    // Ids are collected instead of pointers, because a new scene may be given the address of one
    // already freed.
    std::set<uint64_t> seen{Director::sharedDirector()->getRunningScene()->getObjectId()};
    for (int i = 0; i < 2; ++i) {
        Singleton<SystemGlobal>::instance()->reStartGame();
        stepFrames(1, 0.1f);
        Scene* now = Director::sharedDirector()->getRunningScene();
        ASSERT_NE(intro(now), nullptr);
        // insert reports false for an id it already holds, so a scene that came back would fail
        // here.
        EXPECT_TRUE(seen.insert(now->getObjectId()).second) << "restart " << i;
    }
}

// Without the login road's intro (the scene port's default) neither a start nor a restart switches the
// scene; the restart still takes the spinner away.
TEST_F(SystemGlobalTest, WithoutAnIntroSceneNothingIsSwitchedAndTheSpinnerStillGoes) {
    installScenePort(nullptr);
    Director* director = Director::sharedDirector();
    // Finding no scene to start on still counts as success.
    EXPECT_TRUE(Singleton<SystemGlobal>::instance()->init());
    EXPECT_EQ(director->getTopScene(), nullptr) << "no scene to start on";
    Scene* other = Scene::create();
    director->runWithScene(other);
    stepFrames(1, 0);
    EXPECT_TRUE(Singleton<SystemGlobal>::instance()->init());
    LoadingView* spinner = Singleton<LoadingView>::instance();
    spinner->showLoading();
    Singleton<SystemGlobal>::instance()->reStartGame();
    stepFrames(1, 0.1f);
    EXPECT_EQ(director->getRunningScene(), other) << "the running scene stays";
    EXPECT_FALSE(spinner->loadingIsShow());
    // Installs the hooks again after the scene port was taken away above, so that later tests find
    // an intro scene.
    installGameHooks();
}
