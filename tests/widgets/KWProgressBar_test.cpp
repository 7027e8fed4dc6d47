// The value bar: geometry by style, the width rules, the label's number texts, the head effect, the
// animated move on the virtual clock (steps, blinking laps, a zero maximum, no elapsed time), blood bars
// and builders without their sheet.
//
// Pictures of the test sheet: "progressBgSmall.png" 120 x 20 with "progressBarSmall.png" 110 x 10, so a
// small bar 200 wide has offsets (5, 5), a span of 180 and caps of 5 (full: 190); "progressBgBig.png"
// 200 x 30 with "progressBarBig.png" 180 x 20; "baseBloodL.png" 60 x 12.
#include "widgets/KWProgressBar.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/base/SystemStyle.h"
#include "widgets/WidgetTest.h"
#include "widgets/XScale9Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Both builders attach style 2 bars, 200 wide, to holder, and stepFrames advances their moves.
// Expected widths follow one rule, value / maximum * span + two caps, so a test works out its
// number through widthOf instead of reading it back from the bar.
class KWProgressBarTest : public WidgetTest {
protected:
    // The builder answers null when its pictures cannot be found, so only a real bar is attached
    // and the caller gets the null to check. A null key gives a bar without a label.
    KWProgressBar* small(float value, float maxValue, const char* key = "progressValue") {
        KWProgressBar* bar = KWProgressBar::create(value, maxValue, 200, 2, key);
        if (bar) holder->addChild(bar);
        return bar;
    }
    KWProgressBar* moving(float value) {
        KWProgressBar* bar = KWProgressBar::createProgressBar(value, 100, 200, "", 2, nullptr, 0, 0);
        if (bar) holder->addChild(bar);
        return bar;
    }
    // The small bar's width for a value of 100.
    static float widthOf(float value) { return value * 180 / 100 + 10; }
    // A frame of 0.04 s advances a running move by one step, so n counts steps as well as frames
    // until the move ends.
    void ticks(int n) { stepFrames(n, 0.04f); }
};

TEST_F(KWProgressBarTest, ASmallBarStretchesItsPicturesAndCentresItsLabelOnTheTopEdge) {
    KWProgressBar* bar = small(50, 100);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getBg()->getPreferredSize(), Size(200, 20));
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));
    EXPECT_EQ(bar->getBar()->getPosition(), Point(5, 5));
    EXPECT_FLOAT_EQ(bar->getBarSpan(), 180);
    EXPECT_FLOAT_EQ(bar->getCapWidth(), 5);
    // Half of the span of 180 plus two caps of 5: 90 + 10 = 100.
    EXPECT_EQ(bar->getBar()->getPreferredSize(), Size(100, 10));
    // The stretched middle leaves the picture's ends alone: 5 + 100 + 5 = 110 across and 3 + 4 + 3
    // = 10 up. The background stretches only a small centre: 54 + 12 + 54 = 120 by 6 + 8 + 6 = 20.
    EXPECT_EQ(bar->getBar()->getCapInsets(), Rect(5, 3, 100, 4));
    EXPECT_EQ(bar->getBg()->getCapInsets(), Rect(54, 6, 12, 8));
    EXPECT_EQ(bar->getBg()->getZOrder(), 1);
    EXPECT_EQ(bar->getBar()->getZOrder(), 2);
    ASSERT_NE(bar->getLabel(), nullptr);
    EXPECT_EQ(bar->getLabel()->getZOrder(), 100);
    EXPECT_STREQ(bar->getLabel()->getString(), "50/100");
    EXPECT_EQ(bar->getLabel()->getPosition(), Point(100, 20));
    const float fontSize = static_cast<float>(style()->getFontSize16());
    EXPECT_EQ(bar->getLabel()->getDimensions(), Size(190, 1.5f * fontSize));
    EXPECT_EQ(bar->getLabel()->getFontFillColor(), style()->getColorValue(33));
    EXPECT_EQ(small(1, 2, nullptr)->getLabel(), nullptr);
}

// The same style number can mean different pictures to the two builders: style 3 takes
// progressBgSmall.png in create but mainUI_Top_bg.png in createProgressBar. Styles 6 and 7 also
// choose their background by platform, so each has a row for platform 3 and one for 5.
TEST_F(KWProgressBarTest, EachBuilderTakesThePicturesOfItsStyle) {
    auto frame = [](const char* name) {
        return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    };
    const struct {
        int style;
        bool progress;
        int platform;
        const char* bg;
        const char* bar;
    } cases[] = {
        {1, false, 3, "progressBgBig.png", "progressBarBig.png"},
        {3, false, 3, "progressBgSmall.png", "progressBarSmallGreen.png"},
        {4, false, 3, "progressBarTimeBg.png", "progressBarTime.png"},
        {5, false, 3, "progressBarTimeBg.png", "bloodProgress.png"},
        {9, false, 3, "progressBgSmall.png", "progressBarSmall.png"},
        {1, true, 3, "progressBgBig.png", "progressBarBig.png"},
        {3, true, 3, "mainUI_Top_bg.png", "progressBarSmallGreen.png"},
        {6, true, 3, "mainUI_Top_bg_P.png", "copper_bg.png"},
        {6, true, 5, "mainUI_Top_bg.png", "copper_bg.png"},
        {7, true, 3, "mainUI_Top_bg_J.png", "jcoin_bg.png"},
        {7, true, 5, "mainUI_Top_bg.png", "jcoin_bg.png"},
        {8, true, 3, "battleUI_Top_bg.png", "pvcCopper_bg.png"},
        {10, true, 3, "battleUI_Top_bg.png", "pvcProgressBarSmallGreen.png"},
        {11, true, 3, "HpBarBg.png", "HpBar1.png"},
        {0, true, 3, "progressBgSmall.png", "progressBarSmall.png"},
    };
    // The target platform is static state that outlives the bars, so it is kept here and put back
    // after the table; otherwise the last row's platform would carry over.
    const int saved = Application::getTargetPlatform();
    for (const auto& c : cases) {
        Application::setTargetPlatform(c.platform);
        KWProgressBar* bar = c.progress
                                 ? KWProgressBar::createProgressBar(1, 2, 200, "", c.style, nullptr, 0, 0)
                                 : KWProgressBar::create(1, 2, 200, c.style, nullptr);
        ASSERT_NE(bar, nullptr) << c.style;
        EXPECT_EQ(bar->getBg()->getSpriteFrame(), frame(c.bg)) << c.style << " " << c.progress;
        EXPECT_EQ(bar->getBar()->getSpriteFrame(), frame(c.bar)) << c.style << " " << c.progress;
    }
    Application::setTargetPlatform(saved);
    for (auto [kind, picture] : std::vector<std::pair<int, const char*>>{
             {1, "baseBloodL.png"}, {2, "baseBloodR.png"}, {3, "bossBloodR.png"}, {0, "baseBlood.png"}})
        EXPECT_EQ(KWProgressBar::createBloodBar(1, 2, 200, nullptr, kind, nullptr, 0, 0, 0)
                      ->getBar()
                      ->getSpriteFrame(),
                  frame(picture))
            << kind;
}

TEST_F(KWProgressBarTest, TheWidthAndLabelFollowTheValue) {
    KWProgressBar* bar = small(0, 100);
    const struct {
        float value, maxValue;
        bool shown;
        float width;
        const char* text;
    } cases[] = {
        {50, 100, true, widthOf(50), "50/100"},
        {100, 100, true, 190, "100/100"},
        {120, 100, true, 190, "120/100"}, // full, the real values printed
        {0, 100, false, 190, "0/100"},    // hidden, its size kept
        {-3, 0, false, 190, "-3/100"},    // a maximum of 0 keeps the last one
        {1.5f, 3, true, 1.5f * 60 + 10, "1.5/3"},
        {2, 3, true, 2 * 60 + 10, "2/3"},
        {1.23456f, 1.23456f, true, 190, "1.235/1.23456"},
        {0.001f, 100, true, 10.0018f, "0.001/100"}, // the two caps and a sliver
    };
    // One bar goes through the table from top to bottom, and rows lean on the state left by
    // earlier ones. The hidden rows keep the 190 of the row for 120, and -3 with a maximum of 0
    // prints 100 because that was the last maximum taken. Reordering the rows changes what they
    // must expect.
    for (const auto& c : cases) {
        bar->updataValue(c.value, c.maxValue);
        EXPECT_EQ(bar->getBar()->isVisible(), c.shown) << c.text;
        // The tolerance has to stay below 0.0018, the part of the last row's width that comes from
        // its value (0.001 * 180 / 100); a looser one would accept two bare caps.
        EXPECT_NEAR(bar->getBarWidth(), c.width, 1e-3) << c.text;
        // The two numbers are formatted differently: the value is rounded to three decimals while
        // the maximum keeps its digits, hence 1.235/1.23456 for equal numbers.
        EXPECT_STREQ(bar->getLabel()->getString(), c.text);
    }
}

TEST_F(KWProgressBarTest, ABarWithoutAMaximumShowsAnyPositiveValueFull) {
    // create accepts a maximum of 0. There is then no ratio to scale by, so a positive value gets
    // the full 180 + 10.
    KWProgressBar* bar = small(10, 0);
    EXPECT_EQ(bar->getMaxValue(), 0);
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 190);
    EXPECT_FLOAT_EQ(bar->countWidth(), 190);
    // These two builders refuse such a maximum, 0 in one call and -1 in the other, and answer
    // null, so their callers must check the result.
    EXPECT_EQ(KWProgressBar::createProgressBar(1, 0, 200, "", 2, nullptr, 0, 0), nullptr);
    EXPECT_EQ(KWProgressBar::createBloodBar(1, -1, 200, nullptr, 1, nullptr, 0, 0, 0), nullptr);
}

TEST_F(KWProgressBarTest, ProgressBarLabelsTakeTheirKeyTextAndSuffix) {
    KWProgressBar* keyed = KWProgressBar::createProgressBar(3, 10, 200, " 00:05", 2, "tipTitle", 0, 0);
    ASSERT_NE(keyed, nullptr);
    // The key's text comes first and the suffix follows it; the value 3 of 10 shows in the bar but
    // not in the text.
    EXPECT_STREQ(keyed->getLabel()->getString(), "提示 00:05");
    // Unlike create, which sets 200 x 20, this builder leaves the content size at zero, so a
    // layout cannot measure the bar by it.
    EXPECT_EQ(keyed->getContentSize(), Size(0, 0));
    KWProgressBar* plain = KWProgressBar::createProgressBar(3, 10, 200, "text", 2, nullptr, 4, 6);
    ASSERT_NE(plain->getLabel(), nullptr);
    EXPECT_STREQ(plain->getLabel()->getString(), "text");
    EXPECT_EQ(plain->getLabel()->getParent(), plain);
    // The argument 4 moves the bar from its usual offset of 5 to 9, taken off on both sides: 2 * 9
    // = 18. The argument 6 then lengthens the span alone: 200 - 18 - 10 for the caps + 6 = 178.
    EXPECT_EQ(plain->getLabel()->getDimensions(), Size(200 - 18, 30));
    EXPECT_FLOAT_EQ(plain->getBarOffsetX(), 9);
    EXPECT_FLOAT_EQ(plain->getBarSpan(), 200 - 18 - 10 + 6);
    plain->updataProgressValue(5, 10);
    EXPECT_STREQ(plain->getLabel()->getString(), "text"); // a label without a key stays
    plain->setLabelAndProgress(7, 10, "7 of 10");
    EXPECT_STREQ(plain->getLabel()->getString(), "7 of 10");
    plain->setLabelFontSize(30);
    EXPECT_EQ(plain->getLabel()->getFontSize(), 30);

    // Both setters create a missing label, but at different depths: 1000 from setLabel, 100 from
    // setLabelAndProgress, which is also the depth create uses.
    KWProgressBar* bare = small(1, 2, nullptr);
    bare->setLabel("late");
    EXPECT_EQ(bare->getLabel()->getZOrder(), 1000);
    KWProgressBar* other = small(1, 2, nullptr);
    other->setLabelAndProgress(1, 2, "first");
    EXPECT_EQ(other->getLabel()->getZOrder(), 100);
    EXPECT_EQ(other->getLabel()->getDimensions(), Size(190, 20));
}

TEST_F(KWProgressBarTest, TheSmokeSitsOnTheHeadAndGoesWithAnEmptyValue) {
    KWProgressBar* bar = KWProgressBar::create(50, 100, 200, 1, nullptr);
    holder->addChild(bar);
    // Style 1 uses the big pictures, so the offsets are (200 - 180) / 2 = 10 and (30 - 20) / 2 =
    // 5. With a span of 160 and caps of 10, 50 of 100 comes to 80 + 20 = 100.
    EXPECT_EQ(bar->getBar()->getPosition(), Point(10, 5));
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 100);
    EXPECT_EQ(bar->getEffectPosition(), Point(100, 17));
    bar->showEffect();
    ASSERT_NE(bar->getEffect(), nullptr);
    EXPECT_EQ(bar->getEffect()->getParent(), bar->getBar());
    EXPECT_EQ(bar->getEffect()->getZOrder(), 50);
    EXPECT_EQ(bar->getEffect()->getPosition(), Point(100, 17));
    EXPECT_EQ(bar->getEffect()->numberOfRunningActions(), 1u);
    stepFrames(3, 0.1f);
    EXPECT_TRUE(bar->getEffect()->getTexture() != nullptr);

    // The effect moves together with the width: 75 of 100 is 120 + 20 = 140 wide, and the effect
    // sits 10 behind the bar's end once the offset is added.
    bar->updataProgressValue(75, 100);
    EXPECT_EQ(bar->getEffect()->getPosition(), Point(10 + 140 - 10, 17));
    // An empty value removes the effect instead of hiding it, so getEffect turns null and
    // showEffect has to be called again afterwards.
    bar->updataProgressValue(0, 100);
    EXPECT_EQ(bar->getEffect(), nullptr);
    EXPECT_FALSE(bar->getBar()->isVisible());
    bar->showEffect();
    bar->setLabelAndProgress(-1, 100, "");
    EXPECT_EQ(bar->getEffect(), nullptr);
    bar->setVisibleByBg(false);
    EXPECT_FALSE(bar->getBg()->isVisible());
    bar->setWidth(10);
    EXPECT_EQ(bar->getBg()->getPreferredSize(), Size(200, 30));
}

TEST_F(KWProgressBarTest, AMoveStepsUpInWholeStepsAndSnapsToTheValue) {
    KWProgressBar* bar = moving(20);
    bar->updataProgressMoveValue(80, 100, 0);
    EXPECT_FALSE(bar->getiSProgressMoveFinsh());
    stepFrames(1, 0); // the timer's clock starts
    // The distance of 60 is split into 13 parts, and 4.6 is cut to 4. Twelve steps reach only 20 +
    // 48 = 68; the end of the move sets the target itself and so makes up what the cutting lost.
    for (int tick = 1; tick <= 12; ++tick) {
        ticks(1);
        EXPECT_EQ(bar->getMoveCur(), 20 + 4 * tick) << tick; // 60 / 13 steps, truncated
        EXPECT_FLOAT_EQ(bar->getBarWidth(), widthOf(20 + 4 * tick)) << tick;
    }
    EXPECT_FALSE(bar->getiSProgressMoveFinsh());
    // 14 frames in all cover the 13 parts with one to spare.
    ticks(2);
    EXPECT_TRUE(bar->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), widthOf(80));
    ticks(5);
    EXPECT_FLOAT_EQ(bar->getBarWidth(), widthOf(80)); // unscheduled

    // Down from 80 the move starts from an empty bar.
    bar->updataProgressMoveValue(26, 100, 0);
    stepFrames(1, 0);
    ticks(1);
    EXPECT_EQ(bar->getMoveCur(), 2); // 26 / 13
    ticks(20);
    EXPECT_TRUE(bar->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), widthOf(26));
}

// A value past the int range (a server's 1e30) moves in steps held inside int and ends on the full bar;
// the next move starts from it without a cast out of range.
TEST_F(KWProgressBarTest, AMovePastTheIntRangeEndsOnTheFullBar) {
    KWProgressBar* bar = moving(0);
    bar->updataProgressMoveValue(1e30f, 1e30f, 0);
    stepFrames(1, 0);
    ticks(20);
    EXPECT_TRUE(bar->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), widthOf(100));
    // A counter that had wrapped past the int range would be negative here.
    EXPECT_GE(bar->getMoveCur(), 0);
    // The maximum is replaced along with the value, so 50 is measured against 100 and not against
    // 1e30.
    bar->updataProgressMoveValue(50, 100, 0);
    stepFrames(1, 0);
    ticks(20);
    EXPECT_TRUE(bar->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), widthOf(50));
}

TEST_F(KWProgressBarTest, LapsBlinkTheFullBarThenGrowFromItsCaps) {
    KWProgressBar* bar = moving(70);
    // The bar is filled at once, before a frame has run, so the drop from 70 to 30 does not show
    // as a shrinking bar.
    bar->updataProgressMoveValue(30, 100, 2);
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 190);
    EXPECT_TRUE(bar->getBar()->isVisible());
    stepFrames(1, 0.0f);
    stepFrames(2, 0.1f);
    EXPECT_FALSE(bar->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 190); // still blinking
    stepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 10); // shrunk to its caps
    EXPECT_EQ(bar->getMoveCur(), 0);
    // From 0 the bar grows to 54 + 10 = 64 and has to end visible, although blinking switched it
    // on and off before.
    ticks(20);
    EXPECT_TRUE(bar->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), widthOf(30));
    EXPECT_TRUE(bar->getBar()->isVisible());
}

TEST_F(KWProgressBarTest, AMoveToNothingEndsAtOnceOnItsCaps) {
    KWProgressBar* bar = moving(40);
    bar->updataProgressMoveValue(0, 100, 0);
    EXPECT_TRUE(bar->getiSProgressMoveFinsh());
    // updataValue hides the bar at 0, but a move to 0 leaves it visible as its two caps, 5 + 5,
    // and is finished without a single frame.
    EXPECT_TRUE(bar->getBar()->isVisible());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 10);
}

TEST_F(KWProgressBarTest, WithoutAMaximumOrElapsedTimeTheMoveDividesByNothing) {
    KWProgressBar* bar = small(0, 0);
    bar->updataProgressMoveValue(50, 0, 0);
    // A direct call with 0 s elapsed must leave the move pending rather than divide by the time or
    // count as its end.
    bar->setCurBar(0); // no time passed: nothing moves
    EXPECT_FALSE(bar->getiSProgressMoveFinsh());
    stepFrames(1, 0);
    ticks(1);
    // Without a maximum the first timed frame already ends the move, and the positive target gets
    // the full width that countWidth gives.
    EXPECT_TRUE(bar->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), bar->countWidth());
    EXPECT_FLOAT_EQ(bar->getBarWidth(), 190);

    KWProgressBar* empty = small(0, 0);
    empty->updataProgressMoveValue(-5, 0, 0);
    EXPECT_TRUE(empty->getiSProgressMoveFinsh());
    EXPECT_FLOAT_EQ(empty->getBarWidth(), 10);
}

TEST_F(KWProgressBarTest, BloodBarsHaveNoBackgroundAndAreFullAboveTheirMaximum) {
    KWProgressBar* blood = KWProgressBar::createBloodBar(50, 100, 200, nullptr, 1, nullptr, 0, 0, 2);
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->getBg(), nullptr);
    // Kind 1 is anchored at its right end, so the bar shortens from the left; kind 9 below is
    // anchored at the left.
    EXPECT_EQ(blood->getBar()->getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(blood->getBar()->getPosition(), Point(30, 6));
    EXPECT_FLOAT_EQ(blood->getBarSpan(), 128);
    EXPECT_FLOAT_EQ(blood->getCapWidth(), 3.6f);
    // The usual rule with this picture's numbers: 50 / 100 * 128 = 64, plus two caps of 3.6.
    EXPECT_FLOAT_EQ(blood->getBarWidth(), 64 + 7.2f);
    EXPECT_EQ(blood->getContentSize(), blood->getBar()->getPreferredSize());
    EXPECT_EQ(blood->getBar()->getCapInsets(), Rect(7, 4, 46, 4));
    // 150 of 100 is held at the full bar; without the limit the width would be 192 + 7.2.
    blood->updataBloodProValue(150, 100, 0);
    EXPECT_FLOAT_EQ(blood->getBarWidth(), 128 + 7.2f);
    KWProgressBar* left = KWProgressBar::createBloodBar(1, 2, 200, nullptr, 9, nullptr, 0, 0, 0);
    EXPECT_EQ(left->getBar()->getAnchorPoint(), Point(0, 0));
}

TEST_F(KWProgressBarTest, NoBarIsBuiltWithoutTheComponentSheet) {
    // Only the test's folder stays in the search paths, so the sheet cannot be found and each
    // builder gives up with null instead of a bar without pictures.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    EXPECT_EQ(KWProgressBar::create(1, 2, 200, 2, nullptr), nullptr);
    EXPECT_EQ(KWProgressBar::createProgressBar(1, 2, 200, "", 2, nullptr, 0, 0), nullptr);
    EXPECT_EQ(KWProgressBar::createBloodBar(1, 2, 200, nullptr, 1, nullptr, 0, 0, 0), nullptr);
}

} // namespace
