// Text labels: content size from the fixed metrics, the box rules, and when the texture is rebuilt.
#include "engine/LabelTTF.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class LabelTTFTest : public EngineTest {};

// One row of the size table. A side of box that is zero or negative sets no limit in that
// direction; label names the row in failure output.
struct SizeCase {
    const char* label;
    const char* text;
    float size;
    Size box;
    Size expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SizeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.label;
}

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class LabelSizes : public LabelTTFTest, public ::testing::WithParamInterface<SizeCase> {};
} // namespace

TEST_P(LabelSizes, ContentSizeFollowsTheMetricsAndTheBox) {
    const SizeCase& c = GetParam();
    LabelTTF* label = LabelTTF::create(c.text, "Arial", c.size, c.box, kTextAlignmentLeft);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), c.expected) << c.label;
    // Stroke and shadow leave it alone.
    label->enableStroke(colors::black, 2);
    label->enableShadow(Size(2, -2), 0.5f, 1);
    EXPECT_EQ(label->getContentSize(), c.expected) << c.label;
}

// An ASCII character is half the font size wide, other code points a whole size, and each line is
// one size high. "abc" at 15 is 3 * 7.5 = 22.5, rounded up to 23. "aaaa bbbb cc" at 10 in width 25
// makes three lines, because "aaaa" takes 20 and "bbbb cc" would take 35; the reported width is
// the box's 25, not the widest line's 20. With both sides given, the text has no say in the size.
INSTANTIATE_TEST_SUITE_P(
    Metrics, LabelSizes,
    ::testing::Values(SizeCase{"ascii half a size each", "abcd", 20, Size(), Size(40, 20)},
                      SizeCase{"other code points a whole size", "三国", 20, Size(), Size(40, 20)},
                      SizeCase{"odd sizes round up", "abc", 15, Size(), Size(23, 15)},
                      SizeCase{"line breaks", "ab\nabcd", 10, Size(), Size(20, 20)},
                      SizeCase{"empty text", "", 20, Size(), Size()},
                      SizeCase{"fixed width wraps at spaces", "aaaa bbbb cc", 10, Size(25, 0), Size(25, 30)},
                      SizeCase{"fixed width wraps between wide code points", "三国演义", 10, Size(20, 0),
                               Size(20, 20)},
                      SizeCase{"a fixed box is the box", "abcdefgh", 10, Size(15, 50), Size(15, 50)},
                      SizeCase{"a negative box is no box", "ab", 10, Size(-1, -1), Size(10, 10)}));

// create() takes the new label as it is, counted as built once: that must be what init() makes of a
// label in use.
TEST_F(LabelTTFTest, ANewLabelIsWhatInitMakes) {
    LabelTTF* made = LabelTTF::create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getTextureRebuildCount(), 1u);
    EXPECT_EQ(made->getAnchorPoint(), Point(0.5f, 0.5f));
    // Each property here differs from what init() sets, so one that init() failed to reset would
    // show in the loop below.
    LabelTTF* emptied = LabelTTF::create("abc\nde", "Arial", 20, Size(30, 0), kTextAlignmentRight,
                                         kVerticalTextAlignmentBottom);
    ASSERT_NE(emptied, nullptr);
    const unsigned int built = emptied->getTextureRebuildCount();
    ASSERT_TRUE(emptied->init());
    // init() changes the text, font, size, box and alignments together but must cost a single
    // rebuild, not one for each property.
    EXPECT_EQ(emptied->getTextureRebuildCount(), built + 1);
    for (LabelTTF* label : {made, emptied}) {
        const char* what = label == made ? "made empty" : "emptied by init()";
        EXPECT_STREQ(label->getString(), "") << what;
        EXPECT_EQ(label->getFontName(), "Helvetica") << what;
        EXPECT_FLOAT_EQ(label->getFontSize(), 12) << what;
        EXPECT_EQ(label->getDimensions(), Size()) << what;
        EXPECT_EQ(label->getHorizontalAlignment(), kTextAlignmentCenter) << what;
        EXPECT_EQ(label->getVerticalAlignment(), kVerticalTextAlignmentTop) << what;
        EXPECT_EQ(label->getContentSize(), Size()) << what;
        // The anchor stays at (0.5, 0.5), but half of an empty size is zero. An offset left over
        // from the old text's size would fail here.
        EXPECT_EQ(label->getAnchorPointInPoints(), Point()) << what;
    }
}

TEST_F(LabelTTFTest, TheBlendPairIsDisplayStateThatRebuildsNothing) {
    LabelTTF* label = LabelTTF::create("abc", "Arial", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha}));
    // Taken after creation, so the later comparison covers only what setBlendFunc() does.
    const unsigned int built = label->getTextureRebuildCount();
    label->setBlendFunc({kBlendSrcAlpha, kBlendOne});
    EXPECT_EQ(label->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOne}));
    EXPECT_EQ(label->getTextureRebuildCount(), built);
    label->setString("abcd"); // a rebuild keeps it
    EXPECT_EQ(label->getBlendFunc(), (BlendFunc{kBlendSrcAlpha, kBlendOne}));
}

TEST_F(LabelTTFTest, StoresTheFontAndTheAlignments) {
    LabelTTF* label = LabelTTF::create("x", "FZZhunYuan-M02S", 18, Size(100, 0), kTextAlignmentRight,
                                       kVerticalTextAlignmentBottom);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
    EXPECT_FLOAT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getHorizontalAlignment(), kTextAlignmentRight);
    EXPECT_EQ(label->getVerticalAlignment(), kVerticalTextAlignmentBottom);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_STREQ(label->getString(), "x");
}

TEST_F(LabelTTFTest, ChangesRebuildAtOnceAndTheSameValueDoesNothing) {
    LabelTTF* label = LabelTTF::create("abc", "Arial", 20);
    ASSERT_NE(label, nullptr);
    // n is the expected count from here on. Each ++n inside a check demands exactly one more
    // rebuild since the previous check, so the steps depend on their order.
    unsigned int n = label->getTextureRebuildCount();
    label->setString("abc");
    label->setFontSize(20);
    label->setFontName("Arial");
    label->setDimensions(Size());
    // The label was created without a box or alignment, so this passes the default, as the empty
    // box above does.
    label->setHorizontalAlignment(kTextAlignmentCenter);
    EXPECT_EQ(label->getTextureRebuildCount(), n);

    label->setString("abcdef");
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
    // Six characters at half of 20 are 60 wide; at size 10 below, the same text is 30.
    EXPECT_EQ(label->getContentSize(), Size(60, 20));
    label->setFontSize(10);
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
    EXPECT_EQ(label->getContentSize(), Size(30, 10));
    label->setDimensions(Size(20, 0));
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
    // A width of 20 holds four characters of 5, and "abcdef" has no space to break at, so it
    // splits inside the word into "abcd" and "ef": two lines, 20 high.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    // A null pointer is taken as empty text. It counts as a change here because the text was
    // "abcdef".
    label->setString(nullptr);
    EXPECT_STREQ(label->getString(), "");
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
}

TEST_F(LabelTTFTest, FillStrokeAndShadowRebuildOnlyWhenChangedAndAsked) {
    LabelTTF* label = LabelTTF::create("abc", "Arial", 20);
    ASSERT_NE(label, nullptr);
    unsigned int n = label->getTextureRebuildCount();

    // With false the new value is stored and readable at once, but the texture is left as it was.
    // Without the argument, as in the next call, a change rebuilds.
    label->setFontFillColor(Color3B(1, 2, 3), false);
    EXPECT_EQ(label->getTextureRebuildCount(), n);
    EXPECT_EQ(label->getFontFillColor(), Color3B(1, 2, 3));
    label->setFontFillColor(Color3B(4, 5, 6));
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
    label->setFontFillColor(Color3B(4, 5, 6));
    EXPECT_EQ(label->getTextureRebuildCount(), n);

    label->enableStroke(Color3B(9, 9, 9), 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
    // Asking for a rebuild is not enough: the same colour and size again leave the count alone.
    label->enableStroke(Color3B(9, 9, 9), 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), n);
    // The size really changes to 3, yet the count stays because no rebuild was asked for.
    label->enableStroke(Color3B(9, 9, 9), 3, false);
    EXPECT_EQ(label->getTextureRebuildCount(), n);
    EXPECT_FLOAT_EQ(label->getStrokeSize(), 3);
    EXPECT_TRUE(label->isStrokeEnabled());

    label->enableShadow(Size(1, -1), 0.8f, 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
    label->enableShadow(Size(1, -1), 0.8f, 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), n);
    label->disableShadow();
    EXPECT_EQ(label->getTextureRebuildCount(), ++n);
    EXPECT_FALSE(label->isShadowEnabled());

    // Tint and opacity are the node's own and rebuild nothing.
    label->setColor(Color3B(7, 7, 7));
    label->setOpacity(10);
    EXPECT_EQ(label->getTextureRebuildCount(), n);
    EXPECT_EQ(label->getColor(), Color3B(7, 7, 7));
    // The tint set by setColor() and the fill colour are separate values, so the fill keeps what
    // was set earlier.
    EXPECT_EQ(label->getFontFillColor(), Color3B(4, 5, 6));
}

// Sends one definition into a label, reads it back, and applies the result to a second label that
// began with another font and no box.
TEST_F(LabelTTFTest, AFontDefinitionRoundTrips) {
    FontDefinition d;
    d.m_fontName = "Arial";
    d.m_fontSize = 16;
    d.m_alignment = kTextAlignmentLeft;
    d.m_vertAlignment = kVerticalTextAlignmentCenter;
    d.m_dimensions = Size(32, 0);
    d.m_fontFillColor = Color3B(255, 243, 140);
    d.m_strokeEnabled = true;
    d.m_strokeColor = Color3B(1, 1, 1);
    d.m_strokeSize = 1.5f;
    LabelTTF* label = LabelTTF::createWithFontDefinition("abcd efgh", d);
    ASSERT_NE(label, nullptr);
    // At size 16 a letter is 8 wide, so a width of 32 holds four. The text breaks at its space
    // into "abcd" and "efgh", two lines of 16.
    EXPECT_EQ(label->getContentSize(), Size(32, 32));
    FontDefinition back = label->getTextDefinition();
    EXPECT_EQ(back.m_fontName, "Arial");
    EXPECT_FLOAT_EQ(back.m_fontSize, 16);
    EXPECT_EQ(back.m_alignment, kTextAlignmentLeft);
    EXPECT_EQ(back.m_vertAlignment, kVerticalTextAlignmentCenter);
    EXPECT_EQ(back.m_dimensions, Size(32, 0));
    EXPECT_EQ(back.m_fontFillColor, Color3B(255, 243, 140));
    EXPECT_TRUE(back.m_strokeEnabled);
    EXPECT_FLOAT_EQ(back.m_strokeSize, 1.5f);
    EXPECT_FALSE(back.m_shadowEnabled);

    LabelTTF* other = LabelTTF::create("abcd efgh", "Other", 10);
    ASSERT_NE(other, nullptr);
    other->setTextDefinition(back);
    // The definition carries no text, so the label keeps its own. At its first font size of 10 it
    // would be 45 by 10; the new size and box make it 32 by 32.
    EXPECT_EQ(other->getContentSize(), Size(32, 32));
    EXPECT_EQ(other->getFontName(), "Arial");
}
