// The multi-line label: breaking a text with colour codes into lines of segments, its format errors, and
// the labels it lays out and colours.
#include "widgets/MultiLineLabel.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "ui/base/SystemStyle.h"
#include "widgets/CustomLabel.h"
#include "widgets/WidgetTest.h"
#include "widgets/labelMode.h"
#include "widgets/labelNodeMode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using Segment = std::pair<std::string, std::string>; // text, code
using Lines = std::vector<std::vector<Segment>>;

// A coded run is kStart, five bytes of code, the run's characters, then kEnd. convertText strips
// the markers and hands the code over beside the text, so "ab" + kStart + "10503" + "abc" + kEnd
// becomes (ab, no code) and (abc, 10503). The markers are strings of their own because a hex
// escape takes in the hex digits after it: \x01 and 10503 in one literal would read as a single
// escape.
const std::string kStart = "\x01";
const std::string kEnd = "\x02";

// Copies the converted lines into plain vectors that EXPECT_EQ can compare. converted is
// dereferenced at once, so callers rule out null first. A line without segments still adds an
// empty vector, which tells one empty line from no lines.
Lines linesOf(Array* converted) {
    Lines out;
    for (unsigned int i = 0; i < converted->count(); ++i) {
        auto* line = static_cast<labelMode*>(converted->objectAtIndex(i));
        out.emplace_back();
        for (unsigned int j = 0; j < line->count(); ++j)
            out.back().emplace_back(line->segmentAt(j)->getText(), line->segmentAt(j)->getCode());
    }
    return out;
}

class MultiLineLabelTest : public WidgetTest {
protected:
    // A width that holds `chars` ASCII characters and not one more.
    static float asciiWidth(float chars) {
        // An ASCII character counts for half the font size. At size 20 that is 10, so
        // asciiWidth(5) is 51: five characters take 50 and fit, the sixth reaches 60 and
        // overflows. The extra 1 keeps an exact fit from deciding a case.
        const float half = 0.5f * static_cast<float>(style()->getFontSize20());
        return chars * half + 1;
    }
};

} // namespace

TEST_F(MultiLineLabelTest, BreaksTextIntoLinesOfCodedAndPlainSegments) {
    struct Case {
        const char* what;
        std::string text;
        float chars;
        Lines lines;
    };
    // The overflowing character stays on the line it ends, so a width for 5 gives the six letters
    // abcdef, then gh. At font size 20 a Chinese character counts 20: in a width of 41 the third
    // reaches 60 and closes the line. A 101 run that does not fit after xyz moves down whole, but
    // one that already starts its line is split. A code cut short by the end of the text comes out
    // as plain text without its marker.
    const std::vector<Case> cases = {
        {"narrower than the width", "hello", 10, {{{"hello", ""}}}},
        {"a coded run after plain text",
         "ab" + kStart + "10503" + "abc" + kEnd,
         20,
         {{{"ab", ""}, {"abc", "10503"}}}},
        {"a coded run alone", kStart + "10503" + "abc" + kEnd + "de", 20, {{{"abc", "10503"}, {"de", ""}}}},
        {"the character that overflows ends the line", "abcdefgh", 5, {{{"abcdef", ""}}, {{"gh", ""}}}},
        {"a coded run goes on with its code",
         kStart + "10501" + "abcdefgh" + kEnd,
         5,
         {{{"abcdef", "10501"}}, {{"gh", "10501"}}}},
        {"a 101 run starts again on a new line",
         "xyz" + kStart + "10101" + "abcd" + kEnd,
         5,
         {{{"xyz", ""}}, {{"abcd", "10101"}}}},
        {"a 101 run wider than a line is split",
         kStart + "10101" + "abcdefgh" + kEnd,
         5,
         {{{"abcdef", "10101"}}, {{"gh", "10101"}}}},
        {"Chinese text at the maximum", "中文中文", 4, {{{"中文中", ""}}, {{"文", ""}}}},
        {"a cut character at the end", "ab\xe4", 10, {{{"ab\xe4", ""}}}},
        {"a code the text ends inside", "ab" + kStart + "10", 10, {{{"ab10", ""}}}},
        {"an empty text", "", 10, {{}}},
    };
    for (const Case& c : cases) {
        Array* converted = MultiLineLabel::convertText(c.text, asciiWidth(c.chars));
        ASSERT_NE(converted, nullptr) << c.what;
        EXPECT_EQ(linesOf(converted), c.lines) << c.what;
    }
}

// A failed conversion is null from convertText, but create still returns a label, one without
// children, so its callers get no null to test for.
TEST_F(MultiLineLabelTest, FormatErrorsAndTooNarrowWidthsGiveNothing) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        const char* logged;
    };
    // The first row puts a Chinese character third among the five code bytes, in a width of 400
    // that leaves ample room for the text. A width of 3 is below one ASCII character, which is 10
    // at font size 20.
    const std::vector<Case> cases = {
        {"a multi-byte character among the code bytes", kStart + "10" + "中" + "12abc" + kEnd, 400,
         "格式出错"},
        {"narrower than one character", "abc", 3, "可视区域宽度太小"},
        {"no width at all", "a", 0, "可视区域宽度太小"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_EQ(MultiLineLabel::convertText(c.text, c.width), nullptr) << c.what;
        // Checked before create runs, so the message found here was logged by convertText and not
        // by the label's creation.
        EXPECT_TRUE(capture.contains(c.logged)) << c.what;
        MultiLineLabel* label = MultiLineLabel::create(c.text, c.width);
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->getChildrenCount(), 0u) << c.what << ": nothing laid out";
    }
}

TEST_F(MultiLineLabelTest, CharacterLengthsComeFromTheLeadingOnes) {
    // The length is the number of leading one bits, held between 1 and 6. 0x41 has none and gives
    // 1; 0x80 and 0xBF, continuation bytes in UTF-8, have one; 0xE4 is 11100100 and gives 3; 0xFE
    // and 0xFF have seven and eight and stop at 6.
    const std::vector<std::pair<unsigned char, int>> cases = {{0x41, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1},
                                                              {0xC3, 2}, {0xE4, 3}, {0xF0, 4}, {0xF8, 5},
                                                              {0xFC, 6}, {0xFE, 6}, {0xFF, 6}};
    for (const auto& [lead, n] : cases)
        EXPECT_EQ(MultiLineLabel::charLength(lead), n) << static_cast<int>(lead);
}

TEST_F(MultiLineLabelTest, SegmentsAreAttachedLeftToRightAndLinesGoDown) {
    // ab, cd, ef and gh make eight characters; i and j fill the ten that fit, and k overflows and
    // ends the line. The plain tail is therefore split into ijk and lmnop, which makes six labels
    // in reading order.
    const std::string text = "ab" + kStart + "10503" + "cd" + kEnd + kStart + "12001" + "ef" + kEnd + kStart +
                             "10305" + "gh" + kEnd + "ijklmnop";
    MultiLineLabel* label = MultiLineLabel::create(text, asciiWidth(10));
    ASSERT_NE(label, nullptr);
    Array* children = label->getChildren();
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->count(), 6u);
    auto labelAt = [&](unsigned int i) { return static_cast<LabelTTF*>(children->objectAtIndex(i)); };
    const std::vector<std::string> texts = {"ab", "cd", "ef", "gh", "ijk", "lmnop"};
    for (unsigned int i = 0; i < texts.size(); ++i)
        EXPECT_STREQ(labelAt(i)->getString(), texts[i].c_str()) << i;

    // A label starts where the one before it ends, so the expected x is a running sum of measured
    // widths and holds for whatever widths the font gives.
    float x = 0;
    for (unsigned int i = 0; i < 5; ++i) {
        EXPECT_EQ(labelAt(i)->getPosition(), Point(x, 0)) << i;
        x += labelAt(i)->getContentSize().width;
    }
    EXPECT_EQ(labelAt(5)->getPosition(), Point(0, -30)) << "the second line, 30 below";

    // Inside its own initialiser the name style already means the new variable, so the function
    // has to be called as ::style().
    SystemStyle* style = ::style();
    // This label gets its font from the style by hand and supplies the colour expected for the
    // unknown kind 120.
    LabelTTF* styled = LabelTTF::create("", "Arial", 20);
    style->setDefaultFont(styled, static_cast<float>(style->getFontSize20()), 1000, "FZZhunYuan-M02S");
    EXPECT_EQ(labelAt(0)->getColor(), Color3B(250, 255, 0)) << "plain text";
    EXPECT_EQ(labelAt(1)->getColor(), Color3B(250, 255, 0)) << "kind 105";
    EXPECT_EQ(labelAt(2)->getColor(), styled->getColor()) << "an unknown kind keeps the style colour";
    // No equipment table here: award class 1 type 5 is of quality 1.
    EXPECT_EQ(labelAt(3)->getColor(), style->getColorValue(1001)) << "kind 103";
    EXPECT_FLOAT_EQ(labelAt(0)->getFontSize(), static_cast<float>(style->getFontSize20()));
}

TEST_F(MultiLineLabelTest, CodesOfUnknownGeneralsOrWithLettersKeepTheStyleColour) {
    for (const char* code : {"10899", "1a305", "abcde"}) {
        // The unusual starting colour shows whether colorForCode writes to its argument: on false
        // it has to leave the colour as it was.
        Color3B colour(1, 2, 3);
        EXPECT_FALSE(MultiLineLabel::colorForCode(code, colour)) << code;
        EXPECT_EQ(colour, Color3B(1, 2, 3)) << code;
    }
    Color3B colour;
    EXPECT_TRUE(MultiLineLabel::colorForCode("11701", colour));
    EXPECT_EQ(colour, Color3B(250, 255, 0));
    EXPECT_FALSE(MultiLineLabel::colorForCode("11801", colour));
}

TEST_F(MultiLineLabelTest, TheCustomLabelFactoryTakesTheDefaultSizeForZero) {
    LabelTTF* sized = CustomLabel::createLabel("a", "Arial", 18);
    EXPECT_FLOAT_EQ(sized->getFontSize(), 18);
    LabelTTF* fallback = CustomLabel::createLabel("a", "Arial", 0);
    EXPECT_FLOAT_EQ(fallback->getFontSize(), style()->getLabelDefaultFontSize());
    EXPECT_EQ(fallback->getFontName(), "Arial");
}
