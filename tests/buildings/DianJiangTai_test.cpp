// The general platform: the figure shown, replaced and hidden, the best-general effects by quality, and
// what the map records, on the sample assets (general types 103 quality 4, 104 quality 5).
#include "buildings/DianJiangTai.h"

#include "GameHooks.h"
#include "city/NewCityLayer.h"
#include "core/PlayerInfo.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/CityMapFixture.h"
#include "support/CoreTest.h"
#include "support/NoAssetMisses.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The platforms are not made by the tests but come with the map, which numbers them from 1 to 6
// and keeps its own record of the general id on each. Showing a general goes through the platform,
// which sets its figure, switches the effects by quality and writes the id to the map, so the
// tests compare both sides. The assets, the hooks and the player's level are set before the map is
// created.
class DianJiangTaiTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        testsupport::useSampleAssets(tempDir());
        scene = runEmptyScene();
        installGameHooks();
        player()->setShugunLevel(1);
        map = NewCityLayer::create(true);
        scene->addChild(map);
    }
    DianJiangTai* platform(int n) { return map->getPlatform(n); }
    // Compares the sprite's current picture with a named frame of the shared cache; a missing
    // sprite counts as not showing it.
    bool shows(Sprite* s, const char* frame) const {
        return s && s->isFrameDisplayed(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    }
    Scene* scene = nullptr;
    NewCityLayer* map = nullptr;
};
} // namespace

TEST_F(DianJiangTaiTest, EachPlatformHasItsHiddenEffectsFromTheStart) {
    for (int n = 1; n <= 6; ++n) {
        DianJiangTai* p = platform(n);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(p->getBuildId(), n);
        ASSERT_NE(p->getEffect(), nullptr);
        ASSERT_NE(p->getParticle(), nullptr);
        EXPECT_FALSE(p->getEffect()->isVisible());
        EXPECT_FALSE(p->getParticle()->isVisible());
        // The effect at 100 and the particles at 102 leave 101 for the general's figure, which so
        // stands in front of the one and behind the other.
        EXPECT_EQ(p->getEffect()->getZOrder(), 100);
        EXPECT_EQ(p->getParticle()->getZOrder(), 102);
        EXPECT_FLOAT_EQ(p->getEffect()->getScale(), 0.5f);
        Sprite* picture = p->getPicture();
        ASSERT_NE(picture, nullptr);
        // The height is that of the bounding box, so the picture's own scale counts. A picture at
        // y 10 and 50 high would put the effect at 30.
        EXPECT_FLOAT_EQ(p->getEffect()->getPositionY(),
                        picture->getPositionY() + 0.4f * picture->boundingBox().size.height);
        EXPECT_FALSE(p->haveGeneral());
    }
}

TEST_F(DianJiangTaiTest, AQualityFourGeneralStandsWithoutEffectsAndAQualityFiveOneLightsThem) {
    AssetMisses misses;
    DianJiangTai* p = platform(2);
    // The arguments are the general's type, its id and whether to show it. The type decides figure
    // and quality, while the id is what the map records.
    p->showGeneral(103, 31, true);
    Sprite* figure = p->getGeneralPicture();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getPosition(), Point(3, 38));
    EXPECT_FLOAT_EQ(figure->getScale(), 0.55f);
    EXPECT_EQ(figure->getZOrder(), 101);
    EXPECT_FALSE(p->getEffect()->isVisible());
    EXPECT_EQ(p->getEffect()->numberOfRunningActions(), 0u);
    EXPECT_EQ(map->getGeneralId(2), 31);
    EXPECT_TRUE(p->haveGeneral());

    p->showGeneral(104, 32, true);
    EXPECT_EQ(p->getGeneralPicture(), figure) << "the same sprite takes the new figure";
    // A new figure on the old sprite must not disturb its place or scale, so both are checked
    // again after the change.
    EXPECT_EQ(figure->getPosition(), Point(3, 38));
    EXPECT_FLOAT_EQ(figure->getScale(), 0.55f);
    EXPECT_TRUE(p->getEffect()->isVisible());
    EXPECT_TRUE(p->getParticle()->isVisible());
    // One action on each shows that the loops really run, which visibility alone would not prove.
    EXPECT_EQ(p->getEffect()->numberOfRunningActions(), 1u);
    EXPECT_EQ(p->getParticle()->numberOfRunningActions(), 1u);
    EXPECT_EQ(p->getGeneralType(), 104);
    EXPECT_EQ(map->getGeneralId(2), 32);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(DianJiangTaiTest, TheSameTypeAgainChangesNothingNotEvenTheMapsRecord) {
    DianJiangTai* p = platform(3);
    p->showGeneral(103, 40, true);
    // The type decides whether anything changes. Another general of type 103 is ignored although
    // its id is 41, and both the platform and the map keep 40.
    p->showGeneral(103, 41, true);
    EXPECT_EQ(map->getGeneralId(3), 40);
    EXPECT_EQ(p->getGeneralId(), 40);
    // A type of 0 or less is never shown.
    p->showGeneral(0, 42, true);
    p->showGeneral(-1, 42, true);
    EXPECT_EQ(p->getGeneralType(), 103);
    EXPECT_EQ(map->getGeneralId(3), 40);
}

TEST_F(DianJiangTaiTest, HidingRemovesTheFigureAndRecordsNoGeneralOnlyWhenOneIsShown) {
    DianJiangTai* p = platform(4);
    // Written straight into the map, past the platform, so that a hide which wrongly recorded 0
    // would be noticed.
    map->setGeneralId(4, 77);
    p->showGeneral(104, 50, false);
    EXPECT_EQ(map->getGeneralId(4), 77) << "hiding nothing records nothing";

    p->showGeneral(104, 50, true);
    ASSERT_NE(p->getGeneralPicture(), nullptr);
    p->showGeneral(104, 50, false);
    EXPECT_EQ(p->getGeneralPicture(), nullptr);
    EXPECT_FALSE(p->getEffect()->isVisible());
    EXPECT_EQ(p->getEffect()->numberOfRunningActions(), 0u);
    // An id of 0 in the map means that no general stands on the platform.
    EXPECT_EQ(map->getGeneralId(4), 0);
    EXPECT_EQ(p->getGeneralType(), 0);
    // Platform 5 was not used and serves as the measure: equal counts mean that the figure was
    // taken off and the hidden effects stayed as children for the next show.
    EXPECT_EQ(p->getChildrenCount(), platform(5)->getChildrenCount());
}

TEST_F(DianJiangTaiTest, TheEffectsRestartFromTheirFirstFrameOnEveryShow) {
    DianJiangTai* p = platform(1);
    p->showBestEff(true);
    // Half a second takes the loop beyond its first frame, without which the restart below could
    // not be told from a loop that simply went on.
    for (int i = 0; i < 5; ++i)
        Director::sharedDirector()->step(0.1f);
    EXPECT_FALSE(shows(p->getEffect(), "bestGeneralEff_1.png"));
    p->showBestEff(true);
    // A very short step lets the restarted animation set its first frame without reaching the
    // second.
    Director::sharedDirector()->step(0.01f);
    EXPECT_TRUE(shows(p->getEffect(), "bestGeneralEff_1.png"));
    EXPECT_TRUE(shows(p->getParticle(), "bestGeneralEffLizi_1.png"));
    // Still one action after two shows: the old loop is stopped before the new one starts.
    EXPECT_EQ(p->getEffect()->numberOfRunningActions(), 1u);
    p->showBestEff(false);
    EXPECT_FALSE(p->getParticle()->isVisible());
    EXPECT_EQ(p->getParticle()->numberOfRunningActions(), 0u);
}

TEST_F(DianJiangTaiTest, AGeneralWithoutAFigureIsStillHeldAndCanBeHidden) {
    DianJiangTai* p = platform(6);
    // The sample assets have no figure for type 9999. The general is held all the same, so whether
    // a platform is taken must be asked of haveGeneral and not of the picture.
    p->showGeneral(9999, 60, true);
    EXPECT_EQ(p->getGeneralPicture(), nullptr);
    EXPECT_TRUE(p->haveGeneral());
    EXPECT_EQ(map->getGeneralId(6), 60);
    // Hiding goes by the general held, not by the sprite; otherwise this one could not be taken
    // off and the map would keep 60.
    p->showGeneral(9999, 60, false);
    EXPECT_FALSE(p->haveGeneral());
    EXPECT_EQ(map->getGeneralId(6), 0);
}
