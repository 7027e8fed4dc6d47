// Frame animations on sprites, stepped through the director's frame loop.
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Plays animations on a sprite and checks which frame it shows after each step of the director's
// loop. The fixture cuts one 16 by 4 texture into four 4 by 4 frames and puts a sprite in a
// running scene; animation() builds an animation from the first few frames and shown() translates
// the sprite's state back into a frame index. In each test the first step after runAction only
// starts the action's clock, whatever its dt, so elapsed time is counted from the second step on.
class AnimateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Width 16 times height 4 times 4 bytes per RGBA8888 pixel, 256 bytes. The content does
        // not matter: frames are told apart by their rectangles.
        unsigned char pixels[16 * 4 * 4] = {};
        texture = RefPtr<Texture2D>::adopt(new Texture2D());
        ASSERT_TRUE(texture->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 16, 4,
                                          Size(16, 4)));
        for (int i = 0; i < 4; ++i)
            frames.emplace_back(SpriteFrame::createWithTexture(texture.get(), Rect(4.f * i, 0, 4, 4)));
        scene = runEmptyScene();
        // The sprite starts on the whole texture, a rectangle that none of the four frames has, so
        // shown() gives -1 until an animation sets a frame.
        sprite = Sprite::createWithTexture(texture.get(), Rect(0, 0, 16, 4));
        scene->addChild(sprite);
    }
    void TearDown() override {
        // Frames and texture are let go before the base fixture tears the engine down.
        frames.clear();
        texture = nullptr;
        EngineTest::TearDown();
    }
    // The count may be 0 to 4, since frames[i] is not range-checked; 0 gives an animation with an
    // empty list.
    Animation* animation(int count, float delay) {
        Array* list = Array::create();
        for (int i = 0; i < count; ++i)
            list->addObject(frames[i].get());
        return Animation::createWithSpriteFrames(list, delay);
    }
    // Index of the frame the sprite shows, -1 for none of them.
    int shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i].get())) return static_cast<int>(i);
        return -1;
    }

    RefPtr<Texture2D> texture;
    std::vector<RefPtr<SpriteFrame>> frames;
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

} // namespace

TEST_F(AnimateTest, FrameIShowsFromITimesTheDelayAndTheLastOneStays) {
    Animate* a = Animate::create(animation(3, 0.1f));
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.3f);
    sprite->runAction(a);
    EXPECT_EQ(shown(), -1);
    stepFrames(1, 0.05f); // starts the clock: frame 0
    EXPECT_EQ(shown(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        // Elapsed time runs 0.05, 0.10, 0.15 and so on: frame 1 comes at 0.1 s and frame 2 at 0.2
        // s. The run ends at 0.3 s, the sixth step, and the last two steps change nothing.
        stepFrames(1, 0.05f);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, AtSixtyStepsASecondEachFrameShowsOnTheStepThatReachesItsTime) {
    // Three frames of 0.1 s twice: frame i of loop l from (3 l + i) x 0.1 s, six steps of 1/60 s each.
    Animation* anim = animation(3, 0.1f);
    anim->setLoops(2);
    sprite->runAction(Animate::create(anim));
    stepFrames(1, 1.0f / 60); // starts the clock
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        stepFrames(1, 1.0f / 60);
        seen.push_back(shown());
        // The run lasts 36 steps (0.6 s), so one step earlier the action must still be there. This
        // catches a run cut short by rounding in the summed 1/60 s steps.
        if (i + 1 == 35) {
            EXPECT_EQ(sprite->numberOfRunningActions(), 1u) << "still running at 35 steps";
        }
    }
    std::vector<int> expected;
    // Changes fall exactly on steps 6, 12, 18, 24 and 30; a frame that came one step late through
    // rounding would break the comparison. From step 36 on the last frame stays.
    for (int step = 1; step <= 40; ++step)
        expected.push_back(step < 6 ? 0 : step < 12 ? 1 : step < 18 ? 2 : step < 24 ? 0 : step < 30 ? 1 : 2);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, FramesAddedWhileItRunsCountFromTheNextStep) {
    // Two frames of 0.5 s make a run of 1 s; with four frames, 0.3 s into it is the second frame.
    Animation* anim = animation(2, 0.5f);
    sprite->runAction(Animate::create(anim));
    stepFrames(1, 0);
    stepFrames(1, 0.1f);
    EXPECT_EQ(shown(), 0);
    // The run keeps the 1 s it had at its start, so four frames get 0.25 s each: 0.3 s falls in
    // frame 1 and 0.6 s in frame 2. With two frames those times would show 0 and 1.
    anim->addSpriteFrame(frames[2].get());
    anim->addSpriteFrame(frames[3].get());
    stepFrames(1, 0.2f);
    EXPECT_EQ(shown(), 1);
    stepFrames(1, 0.3f);
    EXPECT_EQ(shown(), 2);
}

// Between two frame changes the animation rests (the manager only moves its clock); frames added or
// loops changed on its animation meanwhile end the rest, alone or looped forever. Two frames of 0.5 s
// (twice, for the loops): at 0.3 s, four frames show the second one, and so do four loops in the 2 s
// the run took at its start.
TEST_F(AnimateTest, AChangeToItsAnimationWhileItRestsShowsAtTheNextStep) {
    for (const bool forever : {false, true}) {
        for (const bool loops : {false, true}) {
            Animation* anim = animation(2, 0.5f);
            if (loops) anim->setLoops(2);
            Animate* animate = Animate::create(anim);
            // Both arms of the conditional need one type, and neither action class converts to the
            // other, hence the cast to their common base.
            sprite->runAction(forever ? static_cast<Action*>(RepeatForever::create(animate)) : animate);
            stepFrames(1, 0);
            stepFrames(1, 0.1f);
            EXPECT_EQ(shown(), 0) << forever << loops;
            if (loops) {
                anim->setLoops(4);
            } else {
                anim->addSpriteFrame(frames[2].get());
                anim->addSpriteFrame(frames[3].get());
            }
            stepFrames(1, 0.2f);
            EXPECT_EQ(shown(), 1) << "forever " << forever << ", loops " << loops;
            // All four combinations share one sprite, so the action must go before the next one
            // starts or two would set frames at once.
            sprite->stopAllActions();
        }
    }
}

TEST_F(AnimateTest, LoopsFollowOneAnotherAndAReplayStartsAtTheFirstFrame) {
    Animation* anim = animation(2, 0.1f);
    anim->setLoops(3);
    Animate* a = Animate::create(anim);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.6f);
    // Holds the action past its end, when the sprite drops it, so that the same object can run
    // again below.
    RefPtr<Animate> keep(a);
    sprite->runAction(a);
    stepFrames(1, 0);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        stepFrames(1, 0.1f);
        seen.push_back(shown());
    }
    // Each loop takes 0.2 s, so the frame returns to 0 at 0.2 s and 0.4 s. At 0.6 s the run is
    // over and stays on frame 1 instead of wrapping.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);

    sprite->runAction(keep.get());
    // The sprite was left on frame 1, so a 0 here can only come from the replay.
    stepFrames(1, 0.01f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, ADelaySetAfterCreationCounts) {
    Animation* anim = animation(2, 0);
    Animate* a = Animate::create(anim);
    ASSERT_NE(a, nullptr);
    // The action was made with a delay of 0 and so no length; the run must take 2 x 0.5 s from the
    // animation when it starts. Frame 1 is due at 0.5 s and the end at 1 s.
    anim->setDelayPerUnit(0.5f);
    sprite->runAction(a);
    stepFrames(1, 0);
    stepFrames(1, 0.4f);
    EXPECT_EQ(shown(), 0);
    stepFrames(1, 0.2f);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    stepFrames(1, 0.4f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RepeatedForeverItKeepsCycling) {
    Animate* a = Animate::create(animation(4, 0.25f));
    ASSERT_NE(a, nullptr);
    sprite->runAction(RepeatForever::create(a));
    stepFrames(1, 0);
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        stepFrames(1, 0.25f);
        seen.push_back(shown());
    }
    // The fourth step lands on 1 s, the end of a round, and already shows frame 0 of the next
    // round, not a held frame 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    // Frame 3 is not among the two animated frames, so seeing it again after the end proves that
    // it was put back.
    sprite->setDisplayFrame(frames[3].get());
    Animation* anim = animation(2, 0.1f);
    anim->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(anim));
    stepFrames(1, 0);
    stepFrames(1, 0.1f);
    EXPECT_EQ(shown(), 1);
    stepFrames(1, 0.2f);
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, AnAnimationWithoutFramesGivesNoActionAndRunningNullDoesNothing) {
    LogCapture log;
    EXPECT_EQ(Animate::create(animation(0, 0.1f)), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    // An animation with no frames makes no action, and runAction takes that null, returns null and
    // logs it instead of failing.
    EXPECT_EQ(sprite->runAction(Animate::create(Animation::create())), nullptr);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_TRUE(log.contains("no action to run"));
}

TEST_F(AnimateTest, ANodeThatIsNotASpriteOnlyTakesTheTime) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(animation(2, 0.1f)));
    stepFrames(1, 0);
    stepFrames(1, 0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // 0.25 s is past the 0.2 s run: the action ends on time although the node has no frame to set.
    stepFrames(1, 0.15f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}
