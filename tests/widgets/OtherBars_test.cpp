// The army HP bar, the two-layer attribute bar and the bar with a next-value preview: geometry, the
// width rules, labels and bad maxima.
//
// Test sheet pictures: "bg_hp_frame.png" 80 x 12 with "bar_green_hp.png" 70 x 8 (battle sheet);
// "bgProgress.png" 200 x 12, "hpPregress.png" 100 x 8 and "hpPregress2.png" 50 x 8 (icon sheet);
// "progressBgSmall.png" 120 x 20, "sProgressBarEffect.png" 102 x 10, "progressBarSmall.png" 110 x 10 and
// "sProgressBarCurrent.png" 100 x 10 (component sheet): a small preview bar 200 wide has offsets (9, 5),
// a span of 172 and caps of 5.
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/base/ResourcePath.h"
#include "widgets/BattleProgressBar.h"
#include "widgets/WidgetTest.h"
#include "widgets/XCustomProgressBar.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/smallProgressBar.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class OtherBarsTest : public WidgetTest {
protected:
    static std::string battleSheet() { return ResourcePath::getResourcePath("skin1024_768/battle_ui.plist"); }
    BattleProgressBar* army(float value, const char* key = nullptr) {
        return BattleProgressBar::create(value, 100, 5, battleSheet().c_str(), "bar_green_hp.png",
                                         "bg_hp_frame.png", key);
    }
    static float shownWidth(Sprite* s) { return s->getContentSize().width * s->getScaleX(); }
};

TEST_F(OtherBarsTest, TheArmyBarIsTheBackgroundLessItsMarginsWhenFull) {
    BattleProgressBar* bar = army(100);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getBg()->getPreferredSize(), Size(80, 12));
    EXPECT_EQ(bar->getContentSize(), Size(80, 12));
    EXPECT_EQ(bar->getBar()->getPosition(), Point(5, 2));
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 70);
    EXPECT_TRUE(bar->getBar()->isVisible());
    bar->updataValue(0, 100);
    EXPECT_FALSE(bar->getBar()->isVisible());
    bar->updataValue(130, 100);
    EXPECT_TRUE(bar->getBar()->isVisible());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 70);
    bar->updataValue(50, 100);
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 31 + 8);

    BattleProgressBar* labelled = army(40, "progressValue");
    EXPECT_STREQ(labelled->getLabel()->getString(), "40/100");
    EXPECT_EQ(labelled->getLabel()->getPosition(), Point(40, 12));
    EXPECT_EQ(BattleProgressBar::create(1, 2, 5, "skin1024_768/none.plist", "a.png", "b.png", nullptr),
              nullptr);
    EXPECT_EQ(
        BattleProgressBar::create(1, 2, 5, battleSheet().c_str(), "bar_green_hp.png", "missing.png", nullptr),
        nullptr);
}

TEST_F(OtherBarsTest, TheAttributeBarDrawsBothValuesAcrossItsWidth) {
    smallProgressBar* bar = smallProgressBar::create(60, 80, 100, 200, 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(shownWidth(bar->getBg()), 200);
    EXPECT_FLOAT_EQ(shownWidth(bar->getFill()), 120);
    EXPECT_FLOAT_EQ(shownWidth(bar->getFill2()), 160);
    EXPECT_EQ(bar->getFill()->getPosition(), Point(1, 2));
    EXPECT_EQ(bar->getFill()->getAnchorPoint(), Point(0, 0));
    // Drawn on top of the lower layer, over the background.
    EXPECT_LT(bar->getFill2()->getOrderOfArrival(), bar->getFill()->getOrderOfArrival());

    const struct {
        float value, value2, maxValue;
        float upper, lower;
    } cases[] = {
        {150, 100, 100, 198, 196}, // one picture point short of full
        {-10, 25, 100, 0, 50},     // nothing below 0
        {30, 30, 0, 0, 0},         // a later maximum of 0 empties the bar
    };
    for (const auto& c : cases) {
        bar->updataValue(c.value, c.value2, c.maxValue);
        EXPECT_FLOAT_EQ(shownWidth(bar->getFill()), c.upper) << c.value;
        EXPECT_FLOAT_EQ(shownWidth(bar->getFill2()), c.lower) << c.value;
    }
    smallProgressBar* none = smallProgressBar::create(10, 20, 0, 200, 3);
    ASSERT_NE(none, nullptr);
    EXPECT_FLOAT_EQ(shownWidth(none->getFill()), 0);
    EXPECT_FLOAT_EQ(shownWidth(none->getFill2()), 0);
    EXPECT_EQ(smallProgressBar::create(1, 1, 2, 200, 6), nullptr);
    EXPECT_EQ(smallProgressBar::create(1, 1, 2, 200, 0), nullptr);
}

TEST_F(OtherBarsTest, ThePreviewBarShowsTheValueTheGainAndTheFullPicture) {
    XCustomProgressBar* bar = XCustomProgressBar::create(30, 45, 100, 200, 2, "techNextValue");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getBarSpan(), 172);
    EXPECT_EQ(bar->getCurBar()->getPosition(), Point(9, 5));
    EXPECT_EQ(bar->getCurBar()->getCapInsets(), Rect(5, 3, 94, 4)); // the flat right end
    EXPECT_NEAR(bar->getCurBar()->getPreferredSize().width, 30 * 1.72f + 5 + 1, 1e-4);
    EXPECT_NEAR(bar->getNextBar()->getPreferredSize().width, 45 * 1.72f + 10, 1e-4);
    EXPECT_TRUE(bar->getCurBar()->isVisible());
    EXPECT_TRUE(bar->getNextBar()->isVisible());
    EXPECT_FALSE(bar->getFullBar()->isVisible());
    EXPECT_EQ(bar->getFullBar()->getPreferredSize(), Size(182, 10));
    EXPECT_STREQ(bar->getLabel()->getString(), "当前30，提升15");
    EXPECT_EQ(bar->getLabel()->getZOrder(), 999);

    bar->updataValue(100, 120, 100);
    EXPECT_TRUE(bar->getFullBar()->isVisible());
    EXPECT_FALSE(bar->getCurBar()->isVisible());
    EXPECT_FLOAT_EQ(bar->getNextBar()->getPreferredSize().width, 182);

    // A next value of 0 hides the preview and gains nothing.
    bar->updataValue(40, 0, 0);
    EXPECT_FALSE(bar->getNextBar()->isVisible());
    EXPECT_FALSE(bar->getFullBar()->isVisible());
    EXPECT_EQ(bar->getMaxValue(), 100);
    EXPECT_STREQ(bar->getLabel()->getString(), "当前40，提升0");
    bar->updataValue(0, 10, 100);
    EXPECT_FALSE(bar->getCurBar()->isVisible());

    XCustomProgressBar* full = XCustomProgressBar::create(5, 0, 0, 200, 1, nullptr);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getMaxValue(), 1); // taken as 1
    EXPECT_TRUE(full->getFullBar()->isVisible());
    EXPECT_EQ(full->getLabel(), nullptr);
    full->setLabel("max");
    EXPECT_STREQ(full->getLabel()->getString(), "max");
    EXPECT_EQ(full->getLabel()->getZOrder(), 1000);
    EXPECT_EQ(full->getLabel()->getPosition(), Point(100, 30));
}

// The label's numbers of values past the int range read as its ends.
TEST_F(OtherBarsTest, AValueBarsLabelHoldsNumbersPastIntAtItsEnds) {
    const struct {
        float value, next;
        const char* label;
    } rows[] = {{0, 1e30f, "当前0，提升2147483647"},
                {1e30f, 1e30f, "当前2147483647，提升0"},
                {-1e30f, 1e30f, "当前-2147483648，提升2147483647"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        XCustomProgressBar* bar =
            XCustomProgressBar::create(row.value, row.next, 100, 200, 2, "techNextValue");
        ASSERT_NE(bar, nullptr);
        EXPECT_STREQ(bar->getLabel()->getString(), row.label);
    }
}

} // namespace
