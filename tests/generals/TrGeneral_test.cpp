// A general cell's selection glow: 0.91 of its size, with a size of its own on each phone.
#include "generals/TrGeneral.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "support/PanelNetTest.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class TrGeneralTest : public PanelNetTest {
protected:
    void TearDown() override {
        Application::setTargetPlatform(platform);
        PanelNetTest::TearDown();
    }
    int platform = Application::getTargetPlatform();
};
} // namespace

TEST_F(TrGeneralTest, TheGlowTakesTheScaleOfThePlatform) {
    const struct {
        int platform;
        float scale;
    } cases[] = {{SystemStyle::kIPhone, 1.2f}, {SystemStyle::kAndroid, 1.3f}, {SystemStyle::kIPad, 0.91f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Application::setTargetPlatform(c.platform);
        RefPtr<TrGeneral> cell(TrGeneral::create(0, 103, TrGeneral::kPortrait));
        ASSERT_NE(cell, nullptr);
        cell->updatelightbg(true);
        ASSERT_NE(cell->getEffect(), nullptr);
        EXPECT_FLOAT_EQ(cell->getEffect()->getScale(), c.scale);
        cell->updatelightbg(false);
        EXPECT_EQ(cell->getEffect(), nullptr);
    }
}
