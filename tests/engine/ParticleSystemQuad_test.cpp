// Particle systems as state: made from a description file, started and stopped.
#include "engine/ParticleSystemQuad.h"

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

} // namespace
