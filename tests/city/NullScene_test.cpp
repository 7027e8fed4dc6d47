// The debug scene: its first button releases the feature controllers and the unused pictures, its
// second goes back to the city through the login road's scene change; each does only its own.
#include "city/NullScene.h"

#include "GameHooks.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "net/LoginPort.h"
#include "support/CoreTest.h"
#include "support/TouchTap.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The login road's port counting the two calls; the game's answerers come back when it goes.
struct ReleaseCounter final : LoginPort::Default {
    ReleaseCounter() { installLoginPort(this); }
    ~ReleaseCounter() { installGameHooks(); }
    ReleaseCounter(const ReleaseCounter&) = delete;
    ReleaseCounter& operator=(const ReleaseCounter&) = delete;
    void releaseModeToBattle() override { ++releases; }
    void changeScene() override { ++sceneChanges; }
    int releases = 0;
    int sceneChanges = 0;
};

class NullSceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Scene* scene = runEmptyScene();
        layer = NullScene::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        stepFrames(1, 0);
    }
    NullScene* layer = nullptr;
};

} // namespace

TEST_F(NullSceneTest, EachButtonDoesItsOwnWork) {
    ReleaseCounter port;
    ASSERT_NE(layer->getReleaseButton(), nullptr);
    ASSERT_NE(layer->getCityButton(), nullptr);
    // A picture nothing holds, left in the cache.
    const std::string probe = std::string(VELMO_TEST_DATA) + "/scenes/1024_768/skin1024_768/changeSceen.png";
    ASSERT_NE(TextureCache::sharedTextureCache()->addImage(probe), nullptr);
    ASSERT_NE(TextureCache::sharedTextureCache()->textureForKey(probe), nullptr);

    testsupport::tap(1, testsupport::centreOf(layer->getReleaseButton()));
    stepFrames(1, 0);
    EXPECT_EQ(port.releases, 1);
    EXPECT_EQ(port.sceneChanges, 0);
    EXPECT_EQ(TextureCache::sharedTextureCache()->textureForKey(probe), nullptr);

    testsupport::tap(2, testsupport::centreOf(layer->getCityButton()));
    stepFrames(1, 0);
    EXPECT_EQ(port.sceneChanges, 1);
    EXPECT_EQ(port.releases, 1);
}

TEST_F(NullSceneTest, TheSceneHoldsTheLayer) {
    Scene* scene = NullScene::scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<NullScene*>(scene->getChildren()->objectAtIndex(0)), nullptr);
}
