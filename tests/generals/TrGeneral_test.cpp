// A general cell's selection glow: 0.91 of its size, with a size of its own on each phone; its name's
// quality colour.
#include "generals/TrGeneral.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/Node.h"
#include "support/PanelNetTest.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class TrGeneralTest : public PanelNetTest {
protected:
    // The target platform is shared by the whole program, so it's put back even when a test stops
    // early on a failed ASSERT.
    void TearDown() override {
        Application::setTargetPlatform(platform);
        PanelNetTest::TearDown();
    }
    // Read while the fixture is constructed, before a test body can change the platform.
    int platform = Application::getTargetPlatform();
};
} // namespace

TEST_F(TrGeneralTest, TheGlowTakesTheScaleOfThePlatform) {
    // On the iPad the glow keeps the plain 0.91; the two phone platforms each have a larger scale
    // instead.
    const struct {
        int platform;
        float scale;
    } cases[] = {{SystemStyle::kIPhone, 1.2f}, {SystemStyle::kAndroid, 1.3f}, {SystemStyle::kIPad, 0.91f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Application::setTargetPlatform(c.platform);
        // Created after the platform is set, so each case gets a cell built under its own
        // platform.
        RefPtr<TrGeneral> cell(TrGeneral::create(0, 103, TrGeneral::kPortrait));
        ASSERT_NE(cell, nullptr);
        cell->updatelightbg(true);
        ASSERT_NE(cell->getEffect(), nullptr);
        EXPECT_FLOAT_EQ(cell->getEffect()->getScale(), c.scale);
        cell->updatelightbg(false);
        // Switching the glow off leaves no effect node behind, so code that uses getEffect() has
        // to expect null.
        EXPECT_EQ(cell->getEffect(), nullptr);
    }
}

// A name shown for another general takes his quality's fill colour alone: the outline, the shadow, the
// face and the size stay those the cell was built with.
TEST_F(TrGeneralTest, ANameTakesItsQualitysFillAloneOverTheBuiltLook) {
    GeneralConfigList* configs = Singleton<GeneralConfigList>::instance();
    ASSERT_NE(configs->getGeneralFromType(101), nullptr);
    ASSERT_NE(configs->getGeneralFromType(103), nullptr);
    const int built = configs->getGeneralFromType(101)->getQuality();
    const int shown = configs->getGeneralFromType(103)->getQuality();
    // If both generals had the same quality, the fill would match below even if the update left it
    // alone.
    ASSERT_NE(built, shown);
    RefPtr<TrGeneral> cell(TrGeneral::create(0, 101, TrGeneral::kPortrait));
    ASSERT_NE(cell, nullptr);
    LabelTTF* name = cell->getgeneralName();
    ASSERT_NE(name, nullptr);
    // The built look is read before the update, as the same label is changed in place.
    const Color3B outline = name->getStrokeColor();
    const float outlineWidth = name->getStrokeSize();
    const Size shadow = name->getShadowOffset();
    const float blur = name->getShadowBlur();
    const std::string face = name->getFontName();
    const float size = name->getFontSize();
    // The cell was built for 101; the last argument names 103, whose quality the name has to take.
    cell->updateNameAndLv("Zhao Yun", 7, 0, 103);
    // Quality colours are looked up at 1000 plus the quality, so quality 3 uses entry 1003.
    EXPECT_EQ(name->getFontFillColor(), style()->getColorValue(1000 + shown));
    EXPECT_EQ(name->getStrokeColor(), outline);
    EXPECT_FLOAT_EQ(name->getStrokeSize(), outlineWidth);
    EXPECT_EQ(name->getShadowOffset(), shadow);
    EXPECT_FLOAT_EQ(name->getShadowBlur(), blur);
    EXPECT_EQ(name->getFontName(), face);
    EXPECT_FLOAT_EQ(name->getFontSize(), size);
}
