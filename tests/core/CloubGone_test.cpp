/*
 * Checks a cloud curtain, the transition scene that carries it, and a cross-fade by stepping a
 * simulated clock, mostly in frames of 0.1 s, and reading positions, opacities, event counts and
 * global flags. The fixture puts the packaged scene data on the search path and runs an empty
 * scene, to which a test adds a curtain or from which it starts a transition. Running actions use
 * one frame to start their clocks, so a moment on the curtain's time line comes one frame later
 * than its plain frame count. The visit tests also write real pictures and settle the loader
 * before a frame where they need a completion to fall in a known place.
 */
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/CloubGone.h"
#include "core/scenes/TransitionCrossFade.h"
#include "core/scenes/TransitionScene.h"
#include "core/views/ExcessiveLayer.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "friends/VisitsScene.h"

#include "support/CoreTest.h"
#include "support/PictureFixtures.h"
#include "support/TouchCounter.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

using testsupport::EventCounter;
using testsupport::TouchCounter;

// The curtain's callback target: counts its calls and keeps what it was given.
struct Receiver : engine::Object {
    int calls = 0;
    // Held without a reference, so it serves for comparing addresses and not for reading the
    // object once its owner has let it go.
    engine::Object* last = nullptr;
    void onCurtain(engine::Object* data) {
        ++calls;
        last = data;
    }
};

class CurtainTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The paths have to be in place before a test creates its curtain. One test calls
        // usePackage again with false to take the layout and sheets away.
        usePackage(true);
        m_pScene = runEmptyScene();
    }
    // Hands over a complete list instead of adding to the present one. The temporary directory
    // stands first, and with false it is the sole entry.
    void usePackage(bool on) {
        std::vector<std::string> paths{tempDir()};
        if (on) paths.push_back(std::string(VELMO_TEST_DATA) + "/scenes/");
        engine::FileUtils::sharedFileUtils()->setSearchPaths(paths);
    }
    engine::Director* director() { return engine::Director::sharedDirector(); }
    engine::RefPtr<Receiver> receiver() { return engine::RefPtr<Receiver>::adopt(new Receiver()); }
    // The caller keeps the returned reference for as long as it wants to read the count. Events
    // sent before this call are not counted, so it belongs ahead of the action under test.
    engine::RefPtr<EventCounter> counter(const char* event) {
        auto c = engine::RefPtr<EventCounter>::adopt(new EventCounter());
        GameEventListener::shareGameEventListener()->addEventListener(
            c.get(), callfuncO_selector(EventCounter::onEvent), event, nullptr);
        return c;
    }
    // The scene holds the curtain from here on. The plain pointer is good until the curtain is
    // taken off the scene, which the destruction test does on purpose.
    CloubGone* curtainOnScene() {
        CloubGone* curtain = CloubGone::create();
        m_pScene->addChild(curtain);
        return curtain;
    }
    // Names of the animation's frames shown over n frames of 0.1 s.
    std::set<std::string> framesShown(engine::Sprite* sprite, const char* prefix, int count, int frames) {
        std::set<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            // Steps before looking, so what the sprite showed before the first step is not
            // recorded.
            stepFrames(1, 0.1f);
            for (int f = 1; f <= count; ++f) {
                char name[16];
                std::snprintf(name, sizeof name, "%s%02d.png", prefix, f);
                // The number is padded to two digits: prefix T_081_ and f = 3 give T_081_03.png,
                // 12 characters and a terminator, which fits the 16 of the buffer.
                engine::SpriteFrame* frame =
                    engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
                // A name the cache does not know gives null and is skipped. A missing sheet
                // therefore shows up as too small a set in the caller's check, not as a crash
                // here.
                if (frame && sprite->isFrameDisplayed(frame)) shown.insert(name);
            }
        }
        return shown;
    }

    engine::Scene* m_pScene = nullptr;
};

// --- the curtain -----------------------------------------------------------------------------------

struct ModeCase {
    int mode;
    const char* prefix;
    // How many different frames are expected, numbered from 1 in their names.
    int frames;
};

class CurtainModeTest : public CurtainTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CurtainModeTest, FightModeShowsTwelveFramesAndEveryOtherModeSix) {
    const ModeCase& c = GetParam();
    CloubGone* curtain = curtainOnScene();
    curtain->showCloud(c.mode);
    ASSERT_NE(curtain->getAnimationSprite(), nullptr);
    EXPECT_EQ(curtain->getAnimationSprite()->getPosition(), engine::Point(480, 320));
    EXPECT_FLOAT_EQ(curtain->getAnimationSprite()->getScale(), 1.2f);
    // One step more than there are frames: the first starts the clock and the others walk through
    // the animation, so twelve frames get thirteen looks. A frame seen twice counts once in the
    // set.
    EXPECT_EQ(framesShown(curtain->getAnimationSprite(), c.prefix, c.frames, c.frames + 1).size(),
              static_cast<std::size_t>(c.frames));
}

// Modes 2 and 7 expect the same prefix and count, which shows that the six-frame animation is the
// general case and not tied to the value 2.
INSTANTIATE_TEST_SUITE_P(Modes, CurtainModeTest,
                         ::testing::Values(ModeCase{1, "T_081_", 12}, ModeCase{2, "T_082_", 6},
                                           ModeCase{7, "T_082_", 6}));

// Step 21 stands at 2.0 s and step 22 at 2.1 s, because the first step goes to starting the
// clocks. Looking on both sides of the moment catches a callback that comes early as well as one
// that comes late.
TEST_F(CurtainTest, TheCallbackComesOnceTwoPointOneSecondsAfterTheShowingWithItsData) {
    CloubGone* curtain = curtainOnScene();
    engine::RefPtr<Receiver> target = receiver();
    engine::Dictionary* data = engine::Dictionary::create();
    curtain->setData(data);
    curtain->setSelector(target.get(), callfuncO_selector(Receiver::onCurtain));
    curtain->showCloud(1);
    stepFrames(1, 0.1f); // the actions start their clocks
    stepFrames(20, 0.1f);
    EXPECT_EQ(target->calls, 0) << "2.0 s";
    stepFrames(1, 0.1f);
    EXPECT_EQ(target->calls, 1) << "2.1 s";
    // Compared by address: the target must get the very object that was set, not a copy of it.
    EXPECT_EQ(target->last, static_cast<engine::Object*>(data));
    stepFrames(50, 0.1f);
    EXPECT_EQ(target->calls, 1) << "the fifth cloud's second hide step brings no second callback";
}

TEST_F(CurtainTest, CloudsMoveToTheirRowThenEverythingFadesAndTheMarkerGoes) {
    // A factor of 2 makes the scaling visible: the second cloud ends at 340 / 2 = 170 in x while
    // its y stays 420. With a factor of 1 a forgotten division would go unnoticed.
    director()->setContentScaleFactor(2.0f);
    CloubGone* curtain = curtainOnScene();
    const float row[6] = {300, 340, 780, 300, 980, 1024};
    const float y[6] = {560, 420, 330, 220, 120, 40};
    curtain->showCloud(1);
    EXPECT_EQ(curtain->getAnimationSprite()->getOpacity(), 0);
    stepFrames(1, 0.1f);
    stepFrames(12, 0.1f); // 1.2 s: half-way through the fade-in
    // Half of the full opacity of 255 is 127.5, and the tolerance of 2 leaves room for rounding
    // and for the exact fraction reached in this frame.
    EXPECT_NEAR(curtain->getAnimationSprite()->getOpacity(), 127, 2);
    stepFrames(9, 0.1f); // 2.1 s
    for (int i = 0; i < 6; ++i) {
        engine::Node* cloud = curtain->getCloud(i);
        ASSERT_NE(cloud, nullptr);
        EXPECT_NEAR(cloud->getPositionX(), row[i] / 2, 0.01) << "cloud " << i;
        EXPECT_FLOAT_EQ(cloud->getPositionY(), y[i]) << "cloud " << i;
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(cloud)->getOpacity(), 0) << "cloud " << i;
        // No action left means that the cloud has come to rest, not that it was merely caught at
        // the right place on its way.
        EXPECT_EQ(cloud->numberOfRunningActions(), 0u) << "cloud " << i;
    }
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(curtain->getBackground())->getOpacity(), 0);
    EXPECT_FALSE(curtain->getAnimationSprite()->isVisible());
    EXPECT_FALSE(curtain->getMarker()->isVisible());
    EXPECT_EQ(curtain->getParent(), m_pScene) << "the curtain stays until its parent removes it";
}

// showCloud is not called here, so the blocking has to come from the curtain being on the scene,
// whether or not a showing has begun.
TEST_F(CurtainTest, NothingUnderTheCurtainCanBeTouched) {
    TouchCounter* below = TouchCounter::make();
    m_pScene->addChild(below);
    curtainOnScene();
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, engine::Point(50, 50));
    engine::TouchDispatcher::sharedDispatcher()->injectTouchEnded(1, engine::Point(50, 50));
    EXPECT_EQ(below->began, 0);
}

TEST_F(CurtainTest, WithoutItsLayoutAndSheetsTheCallbackStillComes) {
    // Comes before the curtain is created, since by then the layout would already have been found.
    usePackage(false);
    CloubGone* curtain = curtainOnScene();
    EXPECT_EQ(curtain->getLayoutNode(), nullptr);
    engine::RefPtr<Receiver> target = receiver();
    curtain->setSelector(target.get(), callfuncO_selector(Receiver::onCurtain));
    curtain->showCloud(1);
    EXPECT_EQ(curtain->getAnimationSprite()->getTexture(), nullptr) << "the sprite stays empty";
    // One frame for the clocks and 21 for the 2.1 s, the same moment as with all the data present.
    // The 30 frames after it would reveal a second call.
    stepFrames(22, 0.1f);
    EXPECT_EQ(target->calls, 1);
    stepFrames(30, 0.1f);
    EXPECT_EQ(target->calls, 1);
}

TEST_F(CurtainTest, ACallbackWithoutTargetOrWithAGoneTargetIsSkipped) {
    CloubGone* bare = curtainOnScene();
    bare->showCloud(2);
    CloubGone* orphan = curtainOnScene();
    {
        // The end of this block gives up the test's reference before the showing starts, so the
        // curtain reaches its callback time after the test has let the target go.
        engine::RefPtr<Receiver> gone = receiver();
        orphan->setSelector(gone.get(), callfuncO_selector(Receiver::onCurtain));
    }
    orphan->showCloud(2);
    stepFrames(30, 0.1f);
    EXPECT_FALSE(bare->getAnimationSprite()->isVisible()) << "the showing ended all the same";
    EXPECT_FALSE(orphan->getAnimationSprite()->isVisible());
}

TEST_F(CurtainTest, DestructionDropsTheSheetsAndAnnouncesIt) {
    engine::RefPtr<EventCounter> deployed = counter("COMPLETELY_GET_INTO_DEPLOYMENT");
    CloubGone* curtain = curtainOnScene();
    curtain->showCloud(1);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Both frames are looked up first, because a null after the removal proves nothing unless a
    // sheet was loaded before.
    EXPECT_NE(frames->spriteFrameByName("T_081_01.png"), nullptr);
    EXPECT_NE(frames->spriteFrameByName("changeSceen_cloud1.png"), nullptr);
    curtain->removeFromParentAndCleanup(true);
    // Objects from create can still be held by the autorelease pool after the parent lets go.
    // Draining it brings the destruction about now, before the event is counted.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(deployed->count, 1);
    EXPECT_EQ(frames->spriteFrameByName("T_081_01.png"), nullptr);
}

// --- the transition scene --------------------------------------------------------------------------

class TransitionToVisitTest : public CurtainTest {
protected:
    void writePictures() {
        testsupport::Bytes png = testsupport::encodePng(testsupport::patternRgba(2, 2), 2, 2);
        for (const char* name : {"component.png", "icon.png", "MainUI.png"}) {
            std::string path = tempPath(std::string("1024_768/skin1024_768/") + name);
            // The path is first written empty and then overwritten with the encoded 2 x 2 picture.
            // In the opposite order the loader would find an empty file.
            writeTempFile(std::string("1024_768/skin1024_768/") + name, "");
            // ASSERT_TRUE returns from this helper, not from the calling test, so a failed write
            // is reported here while the test goes on.
            ASSERT_TRUE(testsupport::writeBytes(path, png));
        }
        usePackage(true);
    }
    TransitionScene* visit() {
        TransitionScene* scene = TransitionScene::create();
        scene->setData(engine::Dictionary::create());
        scene->setSelector(callfuncO_selector(TransitionScene::VisitFriendCallBack));
        // Data and selector are set before this call, which starts the transition. The second
        // argument is the curtain's mode, as the fight test reads back from the curtain.
        scene->changeSceen(nullptr, 2, kCityLeaveVisit);
        return scene;
    }
    // One frame, after the loader has decoded what was asked so far.
    void loaderFrame() {
        // Waiting first makes the outcome independent of the loader's speed. The frame that
        // follows delivers the completion, and with it the request for the next picture, so the
        // index moves by one per call until it reaches 3.
        engine::TextureCache::sharedTextureCache()->waitForLoader();
        stepFrames(1, 0.1f);
    }
    VisitsScene* visitScene() {
        engine::Scene* s = director()->getRunningScene();
        if (auto* v = dynamic_cast<VisitsScene*>(s)) return v;
        // While the cross-fade runs, the visit is its incoming scene and not yet the running one.
        // The engine's TransitionScene is a different class from the one visit() creates, which
        // therefore gives null here.
        if (auto* t = dynamic_cast<engine::TransitionScene*>(s))
            return dynamic_cast<VisitsScene*>(t->getInScene());
        return nullptr;
    }
};

TEST_F(TransitionToVisitTest, PushesStayOffUntilTheThirdPictureLoadedAndTheVisitIsShown) {
    writePictures();
    TouchCounter* below = TouchCounter::make();
    m_pScene->addChild(below);
    TransitionScene* scene = visit();
    EXPECT_FALSE(global()->getAcceptPush());
    EXPECT_EQ(player()->getCurrScene(), kSceneTransition);
    ASSERT_NE(Singleton<CityContext>::instance()->getPreparedCityMap(), nullptr);
    EXPECT_FALSE(Singleton<CityContext>::instance()->getPreparedCityMap()->isOwnCity());
    engine::TouchDispatcher::sharedDispatcher()->injectTouchBegan(1, engine::Point(50, 50));
    EXPECT_EQ(below->began, 0) << "the outgoing scene is frozen";

    stepFrames(23, 0.1f); // the cross-fade, then the curtain's 2.1 s
    ASSERT_EQ(scene->getImages().size(), 3u);
    EXPECT_NE(scene->getImages()[0].find("1024_768/skin1024_768/component.png"), std::string::npos);
    EXPECT_NE(scene->getImages()[2].find("1024_768/skin1024_768/MainUI.png"), std::string::npos);
    // An index one past the picture last asked for: 1 means that the first is requested and not
    // yet reported. For the same reason 3 further down does not mean that all are loaded, and one
    // more loaderFrame is needed.
    EXPECT_EQ(scene->getNextImage(), 1u);
    loaderFrame();
    EXPECT_EQ(scene->getNextImage(), 2u);
    EXPECT_FALSE(global()->getAcceptPush());
    loaderFrame();
    EXPECT_EQ(scene->getNextImage(), 3u);
    EXPECT_FALSE(global()->getAcceptPush()) << "the third picture is still loading";
    EXPECT_EQ(visitScene(), nullptr);
    loaderFrame();
    EXPECT_TRUE(global()->getAcceptPush());
    EXPECT_NE(engine::TextureCache::sharedTextureCache()->textureForKey(scene->getImages()[2]), nullptr);

    stepFrames(12, 0.1f); // the cross-fade into the visit
    VisitsScene* visits = visitScene();
    ASSERT_NE(visits, nullptr);
    EXPECT_EQ(director()->getRunningScene(), visits);
    EXPECT_TRUE(visits->isStarted()) << "the cross-fade announced its end";
}

TEST_F(TransitionToVisitTest, APictureThatNeverCompletesHoldsTheVisitBackOnlyUntilTheLimit) {
    writePictures();
    visit();
    stepFrames(23, 0.1f); // the first load is asked for
    // The cache goes with its pending request: that completion never comes.
    engine::TextureCache::purgeSharedTextureCache();
    // Times 10 turns seconds into frames of 0.1 s. Five fewer end about half a second short of the
    // limit and the ten after them about half a second past it, so a frame more or less at the
    // start does not matter.
    stepFrames(static_cast<int>(TransitionScene::kPictureLimit * 10) - 5, 0.1f);
    EXPECT_FALSE(global()->getAcceptPush());
    EXPECT_EQ(visitScene(), nullptr);
    stepFrames(10, 0.1f);
    EXPECT_TRUE(global()->getAcceptPush());
    EXPECT_NE(visitScene(), nullptr);
}

TEST_F(TransitionToVisitTest, AFightCurtainLeavesTheCurrentSceneAndTheCityMapAlone) {
    // Set to a known code first, so that a change by the transition would be seen. In the visit
    // test the same call moves it to kSceneTransition.
    player()->setCurrScene(kSceneCity);
    engine::RefPtr<Receiver> never = receiver();
    TransitionScene* scene = TransitionScene::create();
    scene->setSelector(callfuncO_selector(TransitionScene::defCallBack));
    scene->changeSceen(nullptr, 1, kCityLeaveBattle);
    EXPECT_EQ(player()->getCurrScene(), kSceneCity);
    EXPECT_EQ(Singleton<CityContext>::instance()->getPreparedCityMap(), nullptr);
    // 4 s is well past the curtain's 2.1 s, so the callback has had its time and the scene still
    // being there is a lasting state.
    stepFrames(40, 0.1f);
    EXPECT_EQ(director()->getRunningScene(), scene) << "it stays until another scene replaces it";
    EXPECT_EQ(scene->getCurtain()->getMode(), 1);
}

TEST_F(TransitionToVisitTest, LeavingTakesTheCurtainAway) {
    engine::RefPtr<EventCounter> deployed = counter("COMPLETELY_GET_INTO_DEPLOYMENT");
    TransitionScene* scene = TransitionScene::create();
    scene->changeSceen(nullptr, 1, kCityLeaveBattle);
    stepFrames(25, 0.1f);
    ASSERT_NE(scene->getCurtain(), nullptr);
    director()->replaceScene(engine::Scene::create());
    // The replacement takes effect with the next frame, and the drain then lets go of what the
    // pool still holds. Both are needed before the destruction can be counted.
    stepFrames(1, 0.1f);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(deployed->count, 1);
}

// --- this system's cross-fade ----------------------------------------------------------------------

class SystemCrossFadeTest : public CurtainTest {};

TEST_F(SystemCrossFadeTest, TouchesComeBackWithTheNewSceneAndTheEndIsAnnounced) {
    engine::RefPtr<EventCounter> over = counter("FRIEND_SCENE_SWITCH_OVER");
    engine::Scene* next = engine::Scene::create();
    // Keeps the cross-fade alive beyond the director's use of it, so its textures can be read at
    // leisure.
    engine::RefPtr<TransitionCrossFade> fade = TransitionCrossFade::create(0.8f, next);
    director()->replaceScene(fade.get());
    stepFrames(1, 0.1f);
    ASSERT_NE(fade->getInTexture(), nullptr);
    ASSERT_NE(fade->getOutTexture(), nullptr);
    EXPECT_TRUE(fade->getInTexture()->wasDrawn(next));
    EXPECT_TRUE(fade->getOutTexture()->wasDrawn(m_pScene));
    EXPECT_FALSE(engine::TouchDispatcher::sharedDispatcher()->isDispatchEvents());
    // The bound of 20 frames, 2 s against a fade of 0.8 s, ends the loop if the new scene does not
    // arrive. The expectation after it then reports the failure instead of the test hanging.
    for (int i = 0; i < 20 && director()->getRunningScene() != next; ++i)
        stepFrames(1, 0.1f);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_TRUE(engine::TouchDispatcher::sharedDispatcher()->isDispatchEvents());
    EXPECT_EQ(over->count, 1);
    EXPECT_FALSE(m_pScene->isRunning());
    EXPECT_TRUE(next->isRunning());
}

TEST_F(SystemCrossFadeTest, CutShortItStillGivesTouchesBack) {
    director()->replaceScene(TransitionCrossFade::create(0.8f, engine::Scene::create()));
    // Two frames reach at most 0.2 s of the 0.8 s, so the next replacement falls in the middle of
    // the fade. Touches must then come back through its leaving, as it does not get to its regular
    // end.
    stepFrames(2, 0.1f);
    EXPECT_FALSE(engine::TouchDispatcher::sharedDispatcher()->isDispatchEvents());
    director()->replaceScene(engine::Scene::create());
    stepFrames(1, 0.1f);
    EXPECT_TRUE(engine::TouchDispatcher::sharedDispatcher()->isDispatchEvents());
}

} // namespace
