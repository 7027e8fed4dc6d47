// The enter-game loading layer in its two kinds, on the sample assets.
#include "login/EnterGameLoadingLayer.h"

#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {
// Gives each test the sample images and an empty running scene. The search path is set before any
// layer is created, because the layers load their pictures on creation.
class EnterGameLoadingLayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        scene = runEmptyScene();
    }
    engine::Scene* scene = nullptr;
};
} // namespace

TEST_F(EnterGameLoadingLayerTest, TheLoadingKindsRoleRunsWithTheBar) {
    EnterGameLoadingLayer* layer =
        EnterGameLoadingLayer::create(EnterGameLoadingLayer::LoadingDefinedAdapter, 3);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    ASSERT_NE(layer->getRole(), nullptr);
    // A width above zero shows that the picture was found and loaded; the 3 passed to create()
    // picks role3.png.
    EXPECT_GT(layer->getRole()->getContentSize().width, 0) << "login/role3.png";
    EXPECT_EQ(layer->getIcon(), nullptr);
    struct Case {
        float percent;
        float filled;
    };
    // The full bar is 490 wide, so 50 percent gives 245. Values outside 0 to 100 are clamped: 150
    // stays at 490 and -5 gives 0. The role stands at the end of the filled part.
    for (const Case& c : {Case{0, 0}, Case{50, 245}, Case{100, 490}, Case{150, 490}, Case{-5, 0}}) {
        layer->setPercent(c.percent);
        EXPECT_FLOAT_EQ(layer->getBarFill()->getContentSize().width, c.filled) << c.percent;
        EXPECT_FLOAT_EQ(layer->getRole()->getPositionX(), c.filled) << c.percent;
    }
    EXPECT_FLOAT_EQ(layer->getBar()->getContentSize().width, EnterGameLoadingLayer::kBarWidth);
}

TEST_F(EnterGameLoadingLayerTest, TheRoleTurnKindsIconFadesInAndOut) {
    EnterGameLoadingLayer* layer = EnterGameLoadingLayer::create(EnterGameLoadingLayer::RoleTurnAnimation, 9);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    EXPECT_EQ(layer->getProfession(), 1) << "a number outside 1 to 5 reads as 1";
    engine::Sprite* icon = layer->getIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->getContentSize().width, 0) << "login/Profession_1.png";
    // The two kinds exclude each other's parts: this one has no bar, the other no icon.
    EXPECT_EQ(layer->getBar(), nullptr);
    EXPECT_EQ(icon->getOpacity(), 0);
    const float step = EnterGameLoadingLayer::kFadeTime / 10;
    // Ten steps of a tenth make one whole fade. The first run takes an eleventh frame to get the
    // action started; the later fades follow on without it.
    stepFrames(11, step);
    EXPECT_EQ(icon->getOpacity(), 255) << "faded in";
    stepFrames(10, step);
    EXPECT_EQ(icon->getOpacity(), 0) << "faded out";
    stepFrames(10, step);
    EXPECT_EQ(icon->getOpacity(), 255) << "and in again";
}
