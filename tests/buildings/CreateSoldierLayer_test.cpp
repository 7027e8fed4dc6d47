// The patrol layer: the route drawn from the seeded generator, the four routes' legs, a layer that
// stays empty and schedules nothing after its first cycle, and the walk's frames on the sample sheet.
#include "buildings/CreateSoldierLayer.h"

#include "engine/Animate.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/CityMapFixture.h"
#include "support/CoreTest.h"
#include "support/NoAssetMisses.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The layer is driven from outside here, by calling its steps and filling its list of leaving
// soldiers by hand, while Director steps of 0.1 seconds stand in for real time. A cycle picks a
// route and clears the layer; soldiers then leave one by one on a timer, and the last to go
// schedules the next cycle. The running scene is needed for those timers, as a layer outside it
// would get no steps.
class CreateSoldierLayerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        testsupport::useSampleAssets(tempDir());
        scene = runEmptyScene();
    }
    Scene* scene = nullptr;
};

// The draw whose scaled whole part is r: r / 100 of 2^31, rounded up.
long drawFor(int r) {
    // The cast cuts the fraction off, so 1 is added to reach the first draw that scales to r. For
    // r = 3 the product is 64424509.44; 64424509 would still scale to 2, and 64424510 gives 3.
    return static_cast<long>((static_cast<double>(r) / 100.0) * 2147483648.0) + 1;
}
} // namespace

TEST_F(CreateSoldierLayerTest, EachScaledDrawNamesItsRoute) {
    // The rows agree with r modulo 9: rests 0 to 2 give route 2, 3 and 4 give 4, 5 and 6 give 6, 7
    // and 8 give 8. So 17 leaves 8 and takes route 8, while 9 and 99 leave 0 and take route 2.
    const struct {
        int r, route;
    } rows[] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4},  {5, 6},
                {6, 6}, {7, 8}, {8, 8}, {9, 2}, {17, 8}, {99, 2}};
    for (const auto& row : rows)
        EXPECT_EQ(CreateSoldierLayer::routeOf(drawFor(row.r)), row.route) << row.r;
    // The largest draw, 2^31 - 1, scales to just under 100, so its whole part is 99 and no r of
    // 100 can occur.
    EXPECT_EQ(CreateSoldierLayer::routeOf(2147483647L), 2) << "r 99";
}

TEST_F(CreateSoldierLayerTest, TheRoutesRunThroughTheirFourPoints) {
    // The four routes share four end points: 6 runs between the ends of 2 the other way round, and
    // 8 does the same for 4.
    const struct {
        int route;
        Point start, end;
    } rows[] = {
        {2, {14, 27}, {33, 65}}, {4, {33, 27}, {14, 65}}, {6, {33, 65}, {14, 27}}, {8, {14, 65}, {33, 27}}};
    for (const auto& row : rows) {
        ASSERT_NE(CreateSoldierLayer::legOf(row.route, 1), nullptr);
        EXPECT_EQ(CreateSoldierLayer::legOf(row.route, 1)->from, row.start) << row.route;
        EXPECT_EQ(CreateSoldierLayer::legOf(row.route, 3)->to, row.end) << row.route;
        // Each leg must begin where the one before it ended, or a soldier would jump at the
        // corner. The loop stops at 2 because it also reads leg + 1, and 3 is the last leg.
        for (int leg = 1; leg < 3; ++leg)
            EXPECT_EQ(CreateSoldierLayer::legOf(row.route, leg)->to,
                      CreateSoldierLayer::legOf(row.route, leg + 1)->from);
    }
    // An unknown route or a leg past the third gives null, which is how a caller can tell that
    // there is nothing further to walk.
    EXPECT_EQ(CreateSoldierLayer::legOf(3, 1), nullptr);
    EXPECT_EQ(CreateSoldierLayer::legOf(2, 4), nullptr);
}

TEST_F(CreateSoldierLayerTest, TheFirstCycleTakesItsRouteFromTheSeededGenerator) {
    Random::shared().seed(1234);
    const int expected = CreateSoldierLayer::routeOf(Random::shared().nextLong());
    // Seeding again rewinds the generator, so the layer meets the same first draw that expected
    // was worked out from.
    Random::shared().seed(1234);
    RefPtr<CreateSoldierLayer> layer = CreateSoldierLayer::create();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getRoute(), expected);
    // Creating the layer already runs a cycle, so the counts in the tests below start from 1.
    EXPECT_EQ(layer->getCycles(), 1);
}

TEST_F(CreateSoldierLayerTest, WithNoSoldiersEveryStepDoesNothingAndNoCycleFollows) {
    CreateSoldierLayer* layer = CreateSoldierLayer::create();
    scene->addChild(layer);
    layer->addChild(Sprite::create());
    layer->SoldierPatrol(0);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "a cycle clears the layer";
    layer->removeSoldier();
    layer->showSoldier();
    layer->removeSoldierOneByOne();
    // 400 steps of 0.1 make 40 seconds, longer than the thirty seconds after which a scheduled
    // cycle would have run. The count of 2 is the one from creation and the one called by hand.
    for (int i = 0; i < 40 * 10; ++i)
        Director::sharedDirector()->step(0.1f);
    EXPECT_EQ(layer->getCycles(), 2) << "no later cycle was scheduled";
    EXPECT_EQ(layer->getWalking()->count(), 0u);
    EXPECT_EQ(layer->getLeaving()->count(), 0u);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(CreateSoldierLayerTest, TheLastLeavingSoldierSchedulesTheNextCycleThirtySecondsLater) {
    CreateSoldierLayer* layer = CreateSoldierLayer::create();
    scene->addChild(layer);
    Sprite* soldier = Sprite::create();
    layer->addChild(soldier);
    // The step takes its soldier from the leaving list, so the sprite must be in that list as well
    // as on the layer.
    layer->getLeaving()->addObject(soldier);
    layer->removeSoldierOneByOne();
    EXPECT_EQ(soldier->getParent(), nullptr);
    EXPECT_EQ(layer->getLeaving()->count(), 0u);
    // 299 steps come to 29.9 seconds, still short of the delay; the step of 0.2 that follows
    // brings it to 30.1.
    for (int i = 0; i < 299; ++i)
        Director::sharedDirector()->step(0.1f);
    EXPECT_EQ(layer->getCycles(), 1);
    Director::sharedDirector()->step(0.2f);
    EXPECT_EQ(layer->getCycles(), 2);
    for (int i = 0; i < 400; ++i)
        Director::sharedDirector()->step(0.1f);
    EXPECT_EQ(layer->getCycles(), 2) << "the cycle runs once";
}

TEST_F(CreateSoldierLayerTest, TheStepTimerRunsItsStageOnceAfterPointNineThreeSeconds) {
    CreateSoldierLayer* layer = CreateSoldierLayer::create();
    scene->addChild(layer);
    for (int i = 0; i < 2; ++i) {
        Sprite* s = Sprite::create();
        layer->addChild(s);
        layer->getLeaving()->addObject(s);
    }
    // Stage 2 is the one that removes leaving soldiers one at a time. With two in the list, the
    // stage has to arm the timer once more itself.
    layer->monitorSoldier(2);
    auto run = [](int frames) {
        for (int i = 0; i < frames; ++i)
            Director::sharedDirector()->step(0.1f);
    };
    // 0.8 seconds are short of 0.93 and three more steps make 1.1, which is past it. The 7 and 4
    // steps below do the same for the second soldier.
    run(8);
    EXPECT_EQ(layer->getLeaving()->count(), 2u);
    run(3);
    // One removed, one left: the timer is armed again for the last.
    EXPECT_EQ(layer->getLeaving()->count(), 1u);
    run(7);
    EXPECT_EQ(layer->getLeaving()->count(), 1u);
    run(4);
    EXPECT_EQ(layer->getLeaving()->count(), 0u);
}

TEST_F(CreateSoldierLayerTest, TheWalkPlaysTheSixFramesOfItsSheet) {
    AssetMisses misses;
    RefPtr<CreateSoldierLayer> layer = CreateSoldierLayer::create();
    auto* walk = dynamic_cast<RepeatForever*>(layer->soldierAction(4));
    ASSERT_NE(walk, nullptr);
    auto* animate = dynamic_cast<Animate*>(walk->getInnerAction());
    ASSERT_NE(animate, nullptr);
    EXPECT_EQ(animate->getAnimation()->getFrames().size(), 6u);
    // Six frames in 0.6 seconds make 0.1 seconds a frame.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}
