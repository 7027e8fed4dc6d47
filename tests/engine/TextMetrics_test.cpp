/*
 * Checks text measuring and greedy line wrapping against sizes worked out by hand. Each table row
 * is measured under several alignments and once more under another font name, and neither may
 * change the result. A separate test counts wrapped lines directly, at widths on both sides of a
 * break.
 */
#include "engine/TextMetrics.h"

#include <gtest/gtest.h>

using engine::Size;

namespace {

struct Case {
    const char* what;
    const char* text;
    float fontSize;
    // A width of zero or less means no wrapping. With a positive width and no height, the result
    // takes the box's width and the height of the lines: "hello world" in 30 gives 30 by 20,
    // although "hello" needs just 25.
    Size box;
    // Fractions round up to whole units: "a" at size 13 advances 6.5 and gives 7 by 13.
    Size expected;
};

// Size 10: printable ASCII advances 5, anything else 10; lines are 10 high.
const Case kCases[] = {
    {"unconstrained (-1, -1)", "hello world", 10, {-1, -1}, {55, 10}},
    {"unconstrained (0, 0)", "hello world", 10, {0, 0}, {55, 10}},
    {"fits exactly on one line", "hello world", 10, {55, 0}, {55, 10}},
    {"wraps at the space, the space dropped", "hello world", 10, {54, 0}, {54, 20}},
    {"narrow: wraps at the space", "hello world", 10, {30, 0}, {30, 20}},
    {"over-long word breaks inside", "abcdefghij", 10, {20, 0}, {20, 30}},
    {"between two CJK characters", "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 10, {20, 0}, {20, 20}},
    {"no break between ASCII and CJK", "ab\xE4\xB8\xAD", 10, {15, 0}, {15, 20}},
    {"newlines break, empty lines count", "a\n\nb", 10, {-1, -1}, {5, 30}},
    {"trailing newline adds a line", "ab\n", 10, {-1, -1}, {10, 20}},
    {"widest line wins", "a\nabcd\nab", 10, {-1, -1}, {20, 30}},
    {"a tab is a non-printable code point", "a\tb", 10, {-1, -1}, {20, 10}},
    {"invalid UTF-8 byte is one code point", "\xFF", 10, {-1, -1}, {10, 10}},
    {"cut UTF-8 sequence", "a\xE4\xB8", 10, {-1, -1}, {25, 10}},
    {"rounded up", "a", 13, {-1, -1}, {7, 13}},
    {"exact multiple stays exact", "aaaaaaaaaa", 12.2f, {-1, -1}, {61, 13}},
    {"box with a height is the box", "hello world", 10, {17, 33}, {17, 33}},
    {"empty text", "", 10, {-1, -1}, {0, 0}},
    {"empty text in a width", "", 10, {40, 0}, {40, 0}},
    {"spaces count when unconstrained", "  a  ", 10, {-1, -1}, {25, 10}},
};

class TextMetricsTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextMetricsTest, Measures) {
    const Case& c = GetParam();
    for (int align : {0, 1, 2, 0x33}) {
        Size s = engine::measureText(c.text, "Arial", c.fontSize, align, c.box);
        EXPECT_EQ(s.width, c.expected.width) << c.what;
        EXPECT_EQ(s.height, c.expected.height) << c.what;
    }
    // The font name never changes the metrics.
    EXPECT_EQ(engine::measureText(c.text, "FZZhunYuan-M02S", c.fontSize, 0, c.box), c.expected);
}

INSTANTIATE_TEST_SUITE_P(All, TextMetricsTest, ::testing::ValuesIn(kCases));

// At size 10 each of these characters advances 5, so "aaa bbb" needs 7 * 5 = 35: it fits a width
// of 35 exactly and breaks at 34.
TEST(TextMetricsLines, GreedyWrap) {
    EXPECT_EQ(engine::wrappedLineCount("aaa bbb", 10, 35), 1);
    EXPECT_EQ(engine::wrappedLineCount("aaa bbb", 10, 34), 2);
    EXPECT_EQ(engine::wrappedLineCount("aaa bbb ccc", 10, 40), 2); // "aaa bbb" / "ccc"
    EXPECT_EQ(engine::wrappedLineCount("aaa bbb", 10, 0), 1);      // unconstrained
    EXPECT_EQ(engine::wrappedLineCount("a", 10, 1), 1);            // one code point per line at least
    // Each character is wider than the line, yet each line still takes one, so wrapping moves
    // forward and ends after three lines.
    EXPECT_EQ(engine::wrappedLineCount("abc", 10, 1), 3);
    EXPECT_EQ(engine::wrappedLineCount("", 10, 20), 0);
}

} // namespace
