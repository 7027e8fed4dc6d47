#include "engine/DesignResolution.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DesignResolutionTest, FitsTheDesignToCommonFrames) {
    struct Case {
        Size frame;
        Size design;
    };
    const Size kDesign(960, 640);
    const Case cases[] = {
        {{960, 640}, {960, 640}},   // same shape: unchanged
        {{1280, 720}, {1138, 640}}, // wider: width grows, 1137.78 rounded up
        {{1024, 768}, {960, 720}},  // taller: height grows
        {{2048, 1536}, {960, 720}}, // same shape as 1024x768
        {{800, 480}, {1067, 640}},  // smaller and wider: 1066.67 rounded up
        {{1920, 1280}, {960, 640}}, // exact multiple
        {{640, 960}, {960, 1440}},  // portrait
    };
    for (const Case& c : cases) {
        Size fit = fitDesignResolution(c.frame, kDesign);
        EXPECT_EQ(fit, c.design) << c.frame.width << "x" << c.frame.height << " -> " << fit.width << "x"
                                 << fit.height;
    }
}

TEST(DesignResolutionTest, FrameWithoutAreaKeepsTheDesign) {
    const Size design(960, 640);
    EXPECT_EQ(fitDesignResolution(Size(0, 0), design), design);
    EXPECT_EQ(fitDesignResolution(Size(800, 0), design), design);
    EXPECT_EQ(fitDesignResolution(Size(-5, 480), design), design);
}
