// The resolution root, the scale bands of the window width and the city offset of the window height.
#include "ui/base/ScaleFactor.h"

#include "core/Global.h"
#include "engine/Director.h"
#include "support/CoreTest.h"
#include "ui/PositionManager.h"
#include "ui/base/ResourcePath.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using engine::Director;

namespace {
// Each test sets a window on the shared director or names a path, then compares what the scale,
// path and offset code returns with a value worked out by hand. The scale functions are asked
// again after a window change, while the city offset is held by a singleton that has to be
// released first.
class ScaleFactorTest : public CoreTest {
protected:
    static void window(float width, float height, float contentScale) {
        Director::sharedDirector()->setFrameSize(width, height);
        Director::sharedDirector()->setContentScaleFactor(contentScale);
    }
};
} // namespace

TEST_F(ScaleFactorTest, ResourcePathPutsTheRootInFrontAsItStands) {
    EXPECT_STREQ(ResourcePath::getResourcePath("skin1024_768/icon.plist"),
                 "1024_768/skin1024_768/icon.plist");
    // The root already ends in a slash and the path is not normalised, so a leading slash gives a
    // double one.
    EXPECT_STREQ(ResourcePath::getResourcePath("/a"), "1024_768//a");
    EXPECT_STREQ(ResourcePath::getResourcePath(""), "1024_768/");
    // A null path gives the same result as an empty one: the bare root.
    EXPECT_STREQ(ResourcePath::getResourcePath(nullptr), "1024_768/");
}

TEST_F(ScaleFactorTest, BandsOfTheWindowWidth) {
    struct Case {
        float width, c1, c2;
    };
    // The lower bound of a band belongs to it: 799 still gives 1 and 800 gives 1.5. The band
    // follows the frame width, not the pixels: 799 at content scale 2 is 1598 pixels wide, yet
    // gives 2 and not 4. Content scale 2 doubles the factor except from 800 to 959 and at 1280,
    // where it stays the same.
    const Case cases[] = {{479, 0.75f, 1.5f}, {480, 1, 2}, {799, 1, 2},  {800, 1.5f, 1.5f},
                          {959, 1.5f, 1.5f},  {960, 2, 4}, {1279, 2, 4}, {1280, 4, 4}};
    for (const Case& c : cases) {
        window(c.width, 640, 1);
        EXPECT_FLOAT_EQ(ScaleFactor::getScaleFactor(), c.c1) << c.width;
        window(c.width, 640, 2);
        EXPECT_FLOAT_EQ(ScaleFactor::getScaleFactor(), c.c2) << c.width;
    }
}

TEST_F(ScaleFactorTest, RelativeScaleTakesTheSmallerRatio) {
    window(960, 640, 1); // base 960 x 640 at scale 2
    EXPECT_FLOAT_EQ(ScaleFactor::getRelativeScaleFactor(), 1);
    window(1136, 640, 1); // wider: the height decides
    EXPECT_FLOAT_EQ(ScaleFactor::getRelativeScaleFactor(), 1);
    // The ratios are 1024 / 960, about 1.07, and 768 / 640 = 1.2, so the width gives the smaller
    // one.
    window(1024, 768, 1); // taller: the width decides, 1024 / 960
    EXPECT_FLOAT_EQ(ScaleFactor::getRelativeScaleFactor(), 1024.0f / 960);
    window(600, 400, 2); // 1200 x 800 pixels against 960 x 640
    EXPECT_FLOAT_EQ(ScaleFactor::getRelativeScaleFactor(), 1.25f);
}

TEST_F(ScaleFactorTest, CityOffsetByWindowHeightInPixels) {
    const float t = global()->getCityHalfTileHeight();
    struct Case {
        float height, contentScale;
        int offset;
    };
    // Frame height times content scale decides: 640 x 1 and 320 x 2 both give two half tiles,
    // while 639 and 720 give five. The cast truncates the finished product, not the half tile
    // height.
    for (const Case& c : {Case{640, 1, static_cast<int>(2 * t)}, Case{720, 1, static_cast<int>(5 * t)},
                          Case{320, 2, static_cast<int>(2 * t)}, Case{639, 1, static_cast<int>(5 * t)}}) {
        // The offset is worked out when the manager is built, so the old instance must go before
        // the next height can count.
        PositionManager::releaseInstance();
        window(960, c.height, c.contentScale);
        EXPECT_EQ(Singleton<PositionManager>::instance()->getGoodWineOffset(), c.offset) << c.height;
    }
    // Fixed once built.
    window(960, 640, 1);
    // The last case left an instance built at height 639. A new one would give 2 * t here, so 5 *
    // t shows that the old value is kept.
    EXPECT_EQ(Singleton<PositionManager>::instance()->getGoodWineOffset(), static_cast<int>(5 * t));
}
