// The looping frame-animation panel: its frames by type and number, the loop time, a sheet that lacks
// frames.
#include "ui/OtherEffect.h"

#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/CoreTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class OtherEffectTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Five 10 x 10 frames of type 3 side by side, and one of type 4.
        std::string frames;
        // Frame k starts at x = (k - 1) * 10, so the sixth, which is number 1 of type 4, covers 50
        // to 60 and ends exactly at the edge of the 60 x 10 picture.
        for (int k = 1; k <= 6; ++k) {
            std::string name = k <= 5 ? "OtherEffect_3_" + std::to_string(k) + ".png" : "OtherEffect_4_1.png";
            frames += "<key>" + name + "</key><dict><key>frame</key><string>{{" +
                      std::to_string((k - 1) * 10) +
                      ",0},{10,10}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                      "<key>sourceSize</key><string>{10,10}</string></dict>";
        }
        // The sheet names its picture without a folder, and the picture is written beside it.
        writeTempFile("1024_768/skin1024_768/OtherEffect.plist",
                      testsupport::sheetPlist(frames,
                                              "<key>format</key><integer>2</integer>"
                                              "<key>textureFileName</key><string>OtherEffect.png</string>"));
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // the picture.
        ASSERT_TRUE(
            testsupport::writeBytes(tempPath("1024_768/skin1024_768/OtherEffect.png"),
                                    testsupport::encodePng(testsupport::patternRgba(60, 10), 60, 10)));
        // The temporary folder becomes a search path so that the sheet can be found by its
        // relative path.
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
        scene = runEmptyScene();
    }
    // Looks the frame up in the shared cache. SetUp itself just writes the sheet's files, so call
    // this after an effect has been created.
    static SpriteFrame* frame(int type, int k) {
        return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            "OtherEffect_" + std::to_string(type) + "_" + std::to_string(k) + ".png");
    }
    Scene* scene = nullptr;
};

// Five frames of 0.1 s make a loop of 0.5 s.
TEST_F(OtherEffectTest, FiveFramesLoopEveryHalfSecond) {
    OtherEffect* effect = OtherEffect::create(3, 5, 0.1f);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getFrameCount(), 5);
    scene->addChild(effect);
    stepFrames(1, 0); // starts the animation's clock
    struct Step {
        float dt;
        int shown;
    };
    // The first step of 0.05 puts every sample in the middle of a frame, away from the switching
    // moments where float rounding could decide. The running times are 0.05, 0.15 and so on to
    // 0.45, then 0.55, which is 0.05 into the second loop and shows frame 1 again.
    const Step steps[] = {{0.05f, 1}, {0.1f, 2}, {0.1f, 3}, {0.1f, 4}, {0.1f, 5}, {0.1f, 1}, {0.1f, 2}};
    for (const Step& s : steps) {
        stepFrames(1, s.dt);
        ASSERT_NE(frame(3, s.shown), nullptr);
        EXPECT_TRUE(effect->getSprite()->isFrameDisplayed(frame(3, s.shown))) << s.shown;
    }
    // The looping is done by a single action that is still running after the wrap, not by a new
    // one added for each round.
    EXPECT_EQ(effect->getSprite()->numberOfRunningActions(), 1u);
}

TEST_F(OtherEffectTest, MissingFramesAreSkippedAndNoneRunsNothing) {
    OtherEffect* some = OtherEffect::create(3, 7, 0.1f); // 6 and 7 are not in the sheet
    ASSERT_NE(some, nullptr);
    EXPECT_EQ(some->getFrameCount(), 5);
    // The sheet has no type 9, so the panel and its sprite still exist but no action is started.
    OtherEffect* none = OtherEffect::create(9, 3, 0.1f);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getFrameCount(), 0);
    EXPECT_EQ(none->getSprite()->numberOfRunningActions(), 0u);
    // A negative count is taken as no frames and does not make creation fail.
    OtherEffect* negative = OtherEffect::create(3, -4, 0.1f);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->getFrameCount(), 0);
    OtherEffect* instant = OtherEffect::create(4, 1, 0); // no delay: no endless loop within a frame
    ASSERT_NE(instant, nullptr);
    scene->addChild(instant);
    // Coming back from these steps is part of the check, since a zero-length loop could otherwise
    // spin forever inside one of them.
    stepFrames(3, 0.1f);
    EXPECT_TRUE(instant->getSprite()->isFrameDisplayed(frame(4, 1)));
}

} // namespace
