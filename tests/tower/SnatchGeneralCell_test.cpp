// The general cell on the sample assets: the background and name fill colour by quality, the portrait by
// availability, the count and its background, the opened mark, and a general type below 1.
#include "tower/SnatchGeneralCell.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "resources/PathManager.h"
#include "support/PanelNetTest.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

namespace {

// Gives the cell tests their comparisons by frame, texture and colour, so that a check fails on
// what is displayed and not on a stored number.
class SnatchGeneralCellTest : public PanelNetTest {
protected:
    // False also when the sprite is missing or the frame is not in the cache, so a missing asset
    // fails the check instead of crashing it.
    static bool shows(engine::Sprite* sprite, const char* frame) {
        engine::SpriteFrame* f = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }
    // The texture cache returns the same object for the same path, which lets the test compare
    // textures by pointer.
    static engine::Texture2D* portrait(int type, int grey) {
        return engine::TextureCache::sharedTextureCache()->addImage(
            Singleton<PathManager>::instance()->getGeneralCicleLogoFile(type, grey));
    }
    static bool sameColour(const engine::Color3B& a, const engine::Color3B& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
};

TEST_F(SnatchGeneralCellTest, QualityAvailabilityAndCount) {
    // The colour id is 1000 + quality: 3 gives 1003, 5 gives 1005. Qualities 0 and 6 fall outside
    // the range and leave the layout's look. The unavailable row has an ash background and a grey
    // portrait but keeps colour 1002 for its name, and its count is hidden although countHidden is
    // 0.
    const struct {
        const char* name;
        int quality, available, countHidden, count;
        const char* background; // null: as the layout has it
        int colour;             // 0: as the layout has it
        bool grey, countShown;
    } cases[] = {
        {"blue, counted", 3, 1, 0, 7, "icon_blue.png", 1003, false, true},
        {"orange, count hidden", 5, 1, 1, 7, "icon_orange.png", 1005, false, false},
        {"quality 0", 0, 1, 0, 2, nullptr, 0, false, true},
        {"quality 6", 6, 1, 0, 2, nullptr, 0, false, true},
        {"unavailable", 2, 0, 0, 7, "icon_ash.png", 1002, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell is never added to a parent, so the RefPtr is what keeps it alive during the
        // round.
        engine::RefPtr<SnatchGeneralCell> cell(SnatchGeneralCell::create(0));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getBackground(), nullptr);
        // Background, fill and tint are read before setIsOpened(), as they are the reference for
        // the rows that expect no change.
        engine::SpriteFrame* before = cell->getBackground()->displayFrame();
        const engine::Color3B nameBefore = cell->getName()->getFontFillColor();
        const engine::Color3B tintBefore = cell->getName()->getColor();
        EXPECT_FALSE(cell->getPortrait()->isVisible()) << "hidden until a general is set";
        cell->setIsOpened(true, c.quality, 101, 0, c.available, c.countHidden, c.count);
        if (c.background)
            EXPECT_TRUE(shows(cell->getBackground(), c.background));
        else
            EXPECT_TRUE(cell->getBackground()->isFrameDisplayed(before));
        // The quality colour is the name's fill; no tint goes over it.
        if (c.colour)
            EXPECT_TRUE(sameColour(cell->getName()->getFontFillColor(), style()->getColorValue(c.colour)));
        else
            EXPECT_TRUE(sameColour(cell->getName()->getFontFillColor(), nameBefore));
        EXPECT_TRUE(sameColour(cell->getName()->getColor(), tintBefore));
        EXPECT_TRUE(cell->getName()->isVisible());
        EXPECT_TRUE(cell->getPortrait()->isVisible());
        // Rules out a missing image; otherwise the comparison below could pass with null on both
        // sides.
        ASSERT_NE(portrait(101, c.grey ? 1 : 0), nullptr);
        EXPECT_EQ(cell->getPortrait()->getTexture(), portrait(101, c.grey ? 1 : 0));
        EXPECT_EQ(cell->getCount()->isVisible(), c.countShown);
        EXPECT_EQ(cell->getCountBackground()->isVisible(), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(std::string(cell->getCount()->getString()), std::to_string(c.count));
        }
    }
}

TEST_F(SnatchGeneralCellTest, TheOpenedMarkAndNoGeneral) {
    engine::RefPtr<SnatchGeneralCell> cell(SnatchGeneralCell::create(0));
    ASSERT_NE(cell, nullptr);
    // The layout's own frame, taken first so that "unchanged" can be checked after the first call.
    engine::SpriteFrame* mark = cell->getOpenedMark()->displayFrame();
    cell->setIsOpened(true, 1, 101, 0, 1, 0, 1);
    EXPECT_TRUE(cell->getOpenedMark()->isFrameDisplayed(mark)) << "not opened: as the layout has it";
    // Differs from the call before only in the fourth argument, 1 for 0, so the new frame is due
    // to that alone.
    cell->setIsOpened(true, 1, 101, 1, 1, 0, 1);
    EXPECT_TRUE(shows(cell->getOpenedMark(), "alreadyOpen.png"));
    // No general: the name goes, the background follows shown.
    cell->setIsOpened(false, 1, 0, 0, 1, 0, 1);
    EXPECT_FALSE(cell->getName()->isVisible());
    EXPECT_FALSE(cell->getBackground()->isVisible());
}

TEST_F(SnatchGeneralCellTest, TheSelectionRingComesAndGoes) {
    engine::RefPtr<SnatchGeneralCell> cell(SnatchGeneralCell::create(0));
    ASSERT_NE(cell, nullptr);
    // Two calls in a row without a removal between them: finding the tag would not reveal a ring
    // left underneath, so the children are counted as well.
    cell->SelectedEffect();
    cell->SelectedEffect();
    ASSERT_NE(cell->getBackground()->getChildByTag(SnatchGeneralCell::kEffectTag), nullptr);
    EXPECT_EQ(cell->getBackground()->getChildrenCount(), 1u) << "a second ring replaces the first";
    cell->removeEffects();
    EXPECT_EQ(cell->getBackground()->getChildByTag(SnatchGeneralCell::kEffectTag), nullptr);
}

} // namespace
