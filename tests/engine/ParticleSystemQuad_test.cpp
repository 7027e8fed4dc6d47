// Particle systems as state: made from a description file, started and stopped.
#include "engine/ParticleSystemQuad.h"

#include "engine/Scene.h"
#include "engine/String.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticleSystemQuadTest : public EngineTest {};

TEST_F(ParticleSystemQuadTest, MadeFromADescriptionAndSwitchedOnAndOff) {
    std::string file =
        writeTempFile("fire.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                    "<key>maxParticles</key><integer>40</integer></dict></plist>");
    ParticleSystemQuad* p = ParticleSystemQuad::create(file);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getPlistFile(), file);
    EXPECT_EQ(p->getDescription()->valueForKey("maxParticles")->intValue(), 40);
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getResetCount(), 1u);
}

TEST_F(ParticleSystemQuadTest, AMissingOrEmptyDescriptionGivesNull) {
    EXPECT_EQ(ParticleSystemQuad::create(tempPath("none.plist")), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(writeTempFile("empty.plist", "<plist><dict></dict></plist>")),
              nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(writeTempFile("broken.plist", "not a plist")), nullptr);
}

// Frames of 0.25 s (exact in binary, so the sums are too). A system emits for its duration, counted from
// its first frame in the scene; with auto-remove it leaves its parent once its longest particle life has
// passed after the emission stopped.
TEST_F(ParticleSystemQuadTest, EmissionEndsWithTheDurationAndAutoRemoveWaitsForTheLastParticle) {
    struct Case {
        const char* name;
        float duration;
        bool autoRemove;
        int stopAtFrame;  // stopSystem before this frame, 0 = never
        int inactiveFrom; // first frame after which it no longer emits, 0 = never
        int removedAt;    // frame after which it has left its parent, 0 = never
    };
    const Case cases[] = {
        {"a 1 s burst removes itself 0.75 s later", 1.0f, true, 0, 4, 7},
        {"without auto-remove it stays", 1.0f, false, 0, 4, 0},
        {"for ever emits until stopped", ParticleSystemQuad::kDurationInfinity, true, 9, 9, 11},
        {"a zero duration stops at once", 0.0f, true, 0, 1, 4},
    };
    constexpr int kFrames = 16;
    RefPtr<Scene> scene(runEmptyScene());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(10);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->isAutoRemoveOnFinish()) << "off until set";
        p->setDuration(c.duration);
        p->setLife(0.5f);
        p->setLifeVar(0.25f);
        p->setAutoRemoveOnFinish(c.autoRemove);
        RefPtr<ParticleSystemQuad> hold(p);
        scene->addChild(p);
        int inactiveFrom = 0, removedAt = 0;
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (frame == c.stopAtFrame) p->stopSystem();
            stepFrames(1, 0.25f);
            if (!p->isActive() && !inactiveFrom) inactiveFrom = frame;
            if (!p->getParent() && !removedAt) removedAt = frame;
        }
        EXPECT_EQ(inactiveFrom, c.inactiveFrom);
        EXPECT_EQ(removedAt, c.removedAt);
        EXPECT_EQ(p->isRunning(), c.removedAt == 0) << "removed with clean-up";
    }
}

TEST_F(ParticleSystemQuadTest, NoTimePassesOffTheSceneAndAResetStartsTheDurationAgain) {
    Scene* scene = runEmptyScene();
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(5);
    ASSERT_NE(p, nullptr);
    RefPtr<ParticleSystemQuad> hold(p);
    p->setDuration(0.5f);
    p->setAutoRemoveOnFinish(true);
    stepFrames(4, 0.25f);
    EXPECT_TRUE(p->isActive()) << "not in a scene: its clock stands";
    EXPECT_EQ(p->getElapsed(), 0.0f);
    scene->addChild(p);
    stepFrames(1, 0.25f);
    EXPECT_EQ(p->getElapsed(), 0.25f);
    p->resetSystem();
    EXPECT_EQ(p->getElapsed(), 0.0f);
    stepFrames(1, 0.25f);
    EXPECT_TRUE(p->isActive());
    stepFrames(1, 0.25f);
    EXPECT_FALSE(p->isActive()) << "0.5 s after the reset";
    EXPECT_NE(p->getParent(), nullptr);
    stepFrames(1, 0.25f);
    EXPECT_EQ(p->getParent(), nullptr) << "life 0: gone on the next frame";
}

} // namespace
