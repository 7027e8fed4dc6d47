// The markup renderer: font runs, dropped tags, decoded entities, and the layout on the fixed metrics.
#include "engine/LabelTTF.h"
#include "engine/MarkupText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {
const Color3B kFill(255, 255, 255);
const Color3B kRed(255, 0, 0);
const Color3B kGreen(0x70, 0xff, 0x70);

struct RunCase {
    const char* name;
    std::string markup;
    std::vector<MarkupRun> want;
};

// Builds the base style that text outside font tags takes. The default box sets no limits, so
// lines break only where the text says so.
FontDefinition definition(float size, Size box = Size(), float spacing = 0) {
    FontDefinition d;
    d.m_fontName = "Arial";
    d.m_fontSize = size;
    d.m_dimensions = box;
    d.m_fontFillColor = kFill;
    d.m_lineSpacing = spacing;
    return d;
}
} // namespace

TEST(MarkupTextTest, RunsTakeTheirSizeAndColour) {
    // Each row is parsed with base size 20 and white. Neighbouring text of one style becomes one
    // run: dropping the b and img tags leaves "bold!" whole. A font tag takes whatever it does not
    // set, or sets badly, from its surroundings. Text from decoded entities is not read again as
    // markup, so an escaped tag stays text. Markup without any text gives no runs.
    const RunCase cases[] = {
        {"plain text", "abc", {{"abc", 20, kFill}}},
        {"one run", "<font size=16 color='#ff0000'>ab</font>", {{"ab", 16, kRed}}},
        {"runs in a row",
         "<font size=16 color='#ff0000'>a</font><font size=24 color='#70ff70'>b</font>",
         {{"a", 16, kRed}, {"b", 24, kGreen}}},
        {"plain around a run",
         "x<font color=\"#FF0000\">y</font>z",
         {{"x", 20, kFill}, {"y", 20, kRed}, {"z", 20, kFill}}},
        {"nested runs inherit",
         "<font size=10><font color='#ff0000'>a</font>b</font>",
         {{"a", 10, kRed}, {"b", 10, kFill}}},
        {"malformed attributes inherit", "<font size=abc color='#12'>a</font>", {{"a", 20, kFill}}},
        {"negative size inherits", "<font size=-3>a</font>", {{"a", 20, kFill}}},
        {"huge size capped", "<font size=1e9>a</font>", {{"a", kMaxMarkupFontSize, kFill}}},
        {"unknown tags dropped", "<b>bold</b><img src='x.png'/>!", {{"bold!", 20, kFill}}},
        {"unmatched close dropped", "a</font></font>b", {{"ab", 20, kFill}}},
        {"tag names ignore case", "<FONT SIZE=12>a</FONT>b", {{"a", 12, kFill}, {"b", 20, kFill}}},
        {"line breaks", "a<br/>b<BR>c", {{"a\nb\nc", 20, kFill}}},
        {"an open '<' is text", "a < b", {{"a < b", 20, kFill}}},
        {"entities decoded", "&lt;&gt;&amp;&quot;&#39;", {{"<>&\"'", 20, kFill}}},
        {"unknown entity kept", "&nbsp;&x", {{"&nbsp;&x", 20, kFill}}},
        {"escaped markup stays text", "&lt;font size=99&gt;", {{"<font size=99>", 20, kFill}}},
        {"empty", "", {}},
        {"only tags", "<font size=3></font><b>", {}},
    };
    for (const RunCase& c : cases) {
        std::vector<MarkupRun> got = parseMarkup(c.markup, 20, kFill);
        // Fatal, since the loop below indexes both lists by the length of got.
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.want[i].text) << c.name << " run " << i;
            EXPECT_FLOAT_EQ(got[i].fontSize, c.want[i].fontSize) << c.name << " run " << i;
            EXPECT_EQ(got[i].color, c.want[i].color) << c.name << " run " << i;
        }
    }
}

namespace {
struct LayoutCase {
    const char* name;
    std::string markup;
    // A side of 0 is not limited.
    Size box;
    float spacing;
    Size want;
    int lines;
};
} // namespace

// The fixed metrics give a Latin letter half the font size in width, a Chinese character the
// whole, and a line the height of its largest run. Two letters at 10 and two at 30 are 10 + 30 =
// 40 wide and 30 high. With a break and spacing 4, the heights add up to 10 + 4 + 30 = 44. In a
// width of 50, five letters of 10 fit, so "aaaa bbbb cc" takes three lines.
TEST(MarkupTextTest, EachRunIsMeasuredAtItsSize) {
    const LayoutCase cases[] = {
        {"plain like a label", "abcd", Size(), 0, Size(40, 20), 1},
        {"two sizes on a line", "<font size=10>ab</font><font size=30>cd</font>", Size(), 0, Size(40, 30), 1},
        {"wide code points a whole size", "<font size=16>三国</font>", Size(), 0, Size(32, 16), 1},
        {"lines add up with spacing", "<font size=10>ab</font><br/><font size=30>c</font>", Size(), 4,
         Size(15, 44), 2},
        {"spacing only between lines", "abc", Size(), 7, Size(30, 20), 1},
        {"empty line takes the base size", "a\n\nb", Size(), 0, Size(10, 60), 3},
        {"a width wraps", "aaaa bbbb cc", Size(50, 0), 0, Size(50, 60), 3},
        {"a box is the box", "abcdefgh", Size(15, 50), 0, Size(15, 50), 8},
        {"entities measure as one character", "&lt;&gt;", Size(), 0, Size(20, 20), 1},
        {"empty markup has no size", "", Size(), 3, Size(), 0},
    };
    for (const LayoutCase& c : cases) {
        MarkupLayout layout = layoutMarkup(c.markup, definition(20, c.box, c.spacing));
        // For the full box, eight lines of one letter would be 160 high, yet the size returned is
        // the box, 15 by 50; the line count still gives all eight.
        EXPECT_EQ(layout.size, c.want) << c.name;
        EXPECT_EQ(layout.lines, c.lines) << c.name;
    }
}

TEST(MarkupTextTest, PlainTextMeasuresAsTheLabelDoes) {
    for (const char* text : {"abc def", "三国演义 ab", "a\nbcd", "x  "}) {
        // Width 0 lays the text out without wrapping; 25 at size 10 holds five half-width letters
        // or two wide characters, so wrapping is compared too.
        for (float width : {0.0f, 25.0f}) {
            MarkupLayout layout = layoutMarkup(text, definition(10, Size(width, 0)));
            EXPECT_EQ(layout.size, measureText(text, "Arial", 10, 0, Size(width, 0))) << text << " " << width;
        }
    }
}

TEST(MarkupTextTest, BadSpacingAndSizesGiveFiniteSizes) {
    // A spacing that is not a number counts as 0: two lines of 10 are 20 high, and one letter is 5
    // wide. A negative base size gives an empty size.
    MarkupLayout a = layoutMarkup("a<br>b", definition(10, Size(), std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(a.size, Size(5, 20));
    MarkupLayout b = layoutMarkup("ab", definition(-5));
    EXPECT_EQ(b.size, Size());
}
