// The two reel sets on the sample assets, stepped pass by pass on the engine's scheduler: the lottery's
// three slot reels (where each reel's stop effect plays and the run ends, the window rectangle in pixels
// at content scale 1 and 2) and the good-luck game's five digit reels (the digits of a number, the tick
// each reel rests on, the still display, the strip frame in the cache left as loaded).
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "rewards/Roll.h"
#include "rewards/RollLottery.h"
#include "rewards/RollLotteryObj.h"
#include "rewards/RollNum.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the reel groups on the real scheduler in fixed steps of 0.01 s and records in which step
// each reel comes to rest, so the expected timings are exact counts and not durations. A group is
// given its places, speed and numbers first, and is then added to the scene; the first pass after
// that only starts the clock. A reel's result is read back as the top edge of its sprite's window
// into the strip, at 72 a symbol for the lottery and 71 a digit for the number reels.
class ReelsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        scene = runEmptyScene();
    }
    void TearDown() override {
        // Content scale and target platform are global to the process, so a test that changed them
        // must not pass them on to the next one.
        engine::Director::sharedDirector()->setContentScaleFactor(1);
        engine::Application::setTargetPlatform(engine::Application::kTargetPlatformDefault);
        EngineTest::TearDown();
    }
    // One scheduler pass of 0.01 s.
    void pass() { stepFrames(1, 0.01f); }
    // Places lie 120 apart from x 100, so three of them stand at 100, 220 and 340, all at y 200.
    // The scene holds the nodes; the vector only points to them.
    std::vector<engine::Node*> places(int count) {
        std::vector<engine::Node*> nodes;
        for (int i = 0; i < count; ++i) {
            engine::Node* place = engine::Node::create();
            place->setPosition(100.0f + 120 * i, 200);
            scene->addChild(place);
            nodes.push_back(place);
        }
        return nodes;
    }
    // A reel without a sprite under this tag gives a rectangle of -1, which matches no expected
    // window, so the test fails on the comparison instead of on a null pointer.
    static engine::Rect windowOf(engine::Node* reel, int tag) {
        auto* window = dynamic_cast<engine::Sprite*>(reel->getChildByTag(tag));
        return window ? window->getTextureRect() : engine::Rect(-1, -1, -1, -1);
    }
    engine::Scene* scene = nullptr;
};

struct LotteryRun {
    std::vector<int> symbols;
    std::vector<int> effectPasses; // the pass in which each reel's stop effect starts
    int completePass;
};

// The first reel's pass follows from its symbol. The fifth lap ends at offset 216 on step 21, and
// the offset then falls by 50 a step: symbol 8 jumps to its target on step 22, symbol 2 (144) is
// reached on step 23, symbol 1 (72) on 24 and symbol 0 on 26. The effect starts one pass later, at
// 23, 24, 25 and 27. Symbol 3 needs no five laps, which is why the last run ends only 3 passes
// after its second effect.
TEST_F(ReelsTest, LotteryReelsPlayEachStopEffectAndEndTheRunInTheirPass) {
    // Passes count from the first that calls the steps (the scheduler's first pass only starts its clock).
    const LotteryRun runs[] = {
        {{0, 0, 0}, {27, 57, 87}, 87},
        {{2, 2, 2}, {24, 49, 74}, 74},
        {{8, 8, 8}, {23, 48, 73}, 73},
        {{1, 2, 3}, {25, 49, 52}, 52},
    };
    for (const LotteryRun& run : runs) {
        SCOPED_TRACE(::testing::PrintToString(run.symbols));
        RollLotteryObj* group = RollLotteryObj::create();
        ASSERT_NE(group, nullptr);
        group->setPos(places(3));
        group->setObjNum(3);
        group->setSpeed(50);
        group->setUpdateNum(run.symbols);
        scene->addChild(group);
        pass(); // the clock starts
        // Passes are counted from 1, so 0 can stand for an effect that has not been seen yet.
        std::vector<int> effects(3, 0);
        int complete = 0;
        // The limit of 120 lies above the slowest run, 87; a group that does not finish leaves
        // complete at 0 and fails the comparison.
        for (int p = 1; p <= 120 && !complete; ++p) {
            pass();
            for (int k = 0; k < 3; ++k)
                if (!effects[k] && !group->isEffectPending(k)) effects[k] = p;
            if (group->getState()) complete = p;
        }
        EXPECT_EQ(effects, run.effectPasses);
        EXPECT_EQ(complete, run.completePass);
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(group->reelAt(k)->getState()) << k;
            EXPECT_EQ(windowOf(group->reelAt(k), RollLottery::kWindowTag).origin.y, 72.0f * run.symbols[k])
                << k;
        }
        // Nothing runs on after the end: the reels stay where they landed.
        const int offset = group->reelAt(2)->getOffset();
        for (int p = 0; p < 10; ++p)
            pass();
        EXPECT_EQ(group->reelAt(2)->getOffset(), offset);
        // The finished group leaves the scene so that the next run's passes step only the new
        // group.
        group->removeFromParentAndCleanup(true);
    }
}

TEST_F(ReelsTest, AReelAtThreeCountsAsAtRestAfterItsFirstLapAndTheStepperStopsWithReelTwo) {
    // The reels here are stepped by hand and belong to no scene, so each setState1 call is exactly
    // one step.
    RollLottery* reel = RollLottery::create();
    reel->setNum(3);
    reel->setSpeed(50);
    reel->setState(true);
    reel->setState1(); // from 0: the first counted lap, at 216 = the target
    EXPECT_EQ(reel->getLaps(), 1);
    EXPECT_TRUE(reel->getState());
    // A number of 4 or more lands on the step after the fifth lap, jumping from 166 to its target.
    RollLottery* high = RollLottery::create();
    high->setNum(6);
    high->setSpeed(50);
    high->setState(true);
    // Stops on the very step that counts the fifth lap, with the offset back at 216. The next step
    // would give 166, but the target 6 * 72 = 432 is taken at once.
    while (high->getLaps() < 5)
        high->setState1();
    EXPECT_EQ(high->getOffset(), 216);
    high->setState1();
    EXPECT_EQ(high->getOffset(), 432);
    EXPECT_TRUE(high->getState());
}

// The window is 100 by 216 pixels, three symbols of 72 high, and symbol 2 starts at pixel 144. The
// sprite reports points, so under scale 2 the same window reads as y 72, width 50 and height 108.
TEST_F(ReelsTest, TheLotteryWindowIsGivenInPixelsUnderContentScaleOneAndTwo) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        engine::Director::sharedDirector()->setContentScaleFactor(scale);
        RollLottery* reel = RollLottery::create();
        reel->setNum(2);
        reel->setInitNum();
        const engine::Rect rect = windowOf(reel, RollLottery::kWindowTag);
        EXPECT_FLOAT_EQ(rect.origin.x, 0);
        EXPECT_FLOAT_EQ(rect.origin.y, 144 / scale);
        EXPECT_FLOAT_EQ(rect.size.width, 100 / scale);
        EXPECT_FLOAT_EQ(rect.size.height, 216 / scale);
    }
}

TEST_F(ReelsTest, OnTheTabletTheStopEffectIsPlacedWithTheScaleFactorLikeItsReel) {
    // Platform and scale are set before the group exists, because its reels are positioned from
    // them.
    engine::Application::setTargetPlatform(engine::kTargetIpad);
    engine::Director::sharedDirector()->setContentScaleFactor(2);
    RollLotteryObj* group = RollLotteryObj::create();
    group->setPos(places(3));
    group->setObjNum(3);
    group->setUpdateNum({2, 2, 2});
    scene->addChild(group);
    // "OL_x1" 200 and "OL_y" 200 in the sample table: both at half under scale 2.
    EXPECT_EQ(group->reelAt(0)->getPosition(), engine::Point(100, 100));
    pass();
    engine::Node* effect = nullptr;
    for (int p = 0; p < 30 && !effect; ++p) {
        pass();
        effect = group->getChildByTag(RollLotteryObj::kEffectTag);
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPosition(), group->reelAt(0)->getPosition());
}

TEST_F(ReelsTest, AStillGroupShowsItsSymbolsAtOnceAndNeverCompletes) {
    RollLotteryObj* group = RollLotteryObj::create();
    group->setPos(places(3));
    group->setObjNum(3);
    group->setInitNum({4, 0, 7});
    scene->addChild(group);
    // 100 passes are more than the 87 of the slowest timed run, so a group that was spinning by
    // mistake would have had time to finish.
    for (int p = 0; p < 100; ++p)
        pass();
    EXPECT_FALSE(group->getState());
    // Symbol 4 starts at 4 * 72 = 288 and symbol 7 at 7 * 72 = 504.
    EXPECT_EQ(windowOf(group->reelAt(0), RollLottery::kWindowTag).origin.y, 288);
    EXPECT_EQ(windowOf(group->reelAt(2), RollLottery::kWindowTag).origin.y, 504);
    EXPECT_EQ(group->reelAt(1)->getPosition(), engine::Point(220, 200));
}

// Digits above the fifth are dropped, so 123456 shows 23456, while a short number such as 7 is
// filled up to 00007.
TEST(DigitReelsRules, ANumberShowsItsFiveLowDigitsWithLeadingZeros) {
    const struct {
        int number;
        std::vector<int> digits;
    } cases[] = {
        {0, {0, 0, 0, 0, 0}}, {123456, {2, 3, 4, 5, 6}}, {7, {0, 0, 0, 0, 7}}, {99999, {9, 9, 9, 9, 9}}};
    for (const auto& c : cases)
        EXPECT_EQ(RollNum::digitsOf(c.number), c.digits) << c.number;
}

// Rest ticks are evenly spaced within a number: for 99999 the last is 3 + 4 * 15 = 63, for 0 it is
// 16 + 4 * 30 = 136. The set itself reports the end one tick later.
TEST_F(ReelsTest, DigitReelsRestOneAfterAnotherAndTheSetFinishesTheTickAfterReelFour) {
    const struct {
        int number;
        std::vector<int> restTicks;
        int finishTick;
    } cases[] = {
        {99999, {3, 18, 33, 48, 63}, 64},
        {0, {16, 46, 76, 106, 136}, 137},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        RollNum* set = RollNum::create();
        ASSERT_NE(set, nullptr);
        set->setPos(places(5));
        set->setSpeed(50);
        set->setNum(c.number);
        set->star();
        scene->addChild(set);
        pass();
        std::vector<int> rests(5, 0);
        int finished = 0;
        for (int tick = 1; tick <= 200 && !finished; ++tick) {
            pass();
            // The reels are read before the set in the same tick, so the one tick between the last
            // rest and the finish is visible.
            for (int i = 0; i < 5; ++i)
                if (!rests[i] && set->reelAt(i)->getState()) rests[i] = tick;
            if (set->getState()) finished = tick;
        }
        EXPECT_EQ(rests, c.restTicks);
        EXPECT_EQ(finished, c.finishTick);
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(set->isFlashPending(i)) << i;
        set->removeFromParentAndCleanup(true);
    }
}

TEST_F(ReelsTest, DigitReelsDrawFromACopyOfTheStripAndLeaveTheCachedFrameAsLoaded) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The sheet is loaded first so that the frame and its rectangle can be noted before a reel
    // uses them.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getGoodLuckFile()));
    engine::SpriteFrame* strip = cache->spriteFrameByName(Roll::kStripFrame);
    ASSERT_NE(strip, nullptr);
    const engine::Rect loaded = strip->getRect();
    RollNum* set = RollNum::create();
    set->setPos(places(5));
    // Five different digits with a zero among them, so reels in the wrong order or a skipped zero
    // would show. Digit 4 puts the first window at 4 * 71 = 284.
    set->setInitNum(40213);
    scene->addChild(set);
    const int digits[] = {4, 0, 2, 1, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(windowOf(set->reelAt(i), Roll::kWindowTag).origin.y, 71.0f * digits[i]) << i;
    // Every user of the cached frame shares it; a reel that moved its window on that frame itself
    // would have changed this rectangle.
    EXPECT_EQ(strip->getRect().origin.y, loaded.origin.y);
    EXPECT_EQ(strip->getRect().size.height, loaded.size.height);
    // A still set has no ticks and no flashes.
    for (int p = 0; p < 50; ++p)
        pass();
    EXPECT_FALSE(set->getState());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(set->isFlashPending(i)) << i;
}

TEST_F(ReelsTest, OnAnUnknownPlatformTheDigitReelsKeepTheOriginAndShowNoFlashYetFinish) {
    engine::Application::setTargetPlatform(7);
    RollNum* set = RollNum::create();
    set->setPos(places(5));
    set->setNum(99999);
    set->star();
    scene->addChild(set);
    // In the timed test 99999 finishes on tick 64, plus one pass to start the clock; this set
    // keeps its default speed.
    for (int p = 0; p < 70; ++p)
        pass();
    EXPECT_TRUE(set->getState());
    // Place 3 is at (460, 200), so the origin shows that no position was applied, while the run
    // itself still reached its end.
    EXPECT_EQ(set->reelAt(3)->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(set->getChildByTag(RollNum::kFlashTag), nullptr);
}

} // namespace
