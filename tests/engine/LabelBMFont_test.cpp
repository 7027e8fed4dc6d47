// The bitmap-font label: the description format, metrics from advances and the line height, unknown
// characters skipped, the cache, colour and opacity for fades, and bad descriptions.
#include "engine/LabelBMFont.h"

#include "engine/FadeOut.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Ids are decimal code points: 48 is '0', 43 is '+' and 27979 is '测'. The text also holds a quoted
// file name with a space and one record ending in "\r\n", both of which the parser must cope with.
// The size cases below never put '0' directly before '+' on one line, so the kerning record has no
// bearing on their widths.
const char* const kFont = "info face=\"t\" size=20\n"
                          "common lineHeight=22 base=18 scaleW=64 scaleH=32 pages=1\n"
                          "page id=0 file=\"t font.png\"\n"
                          "chars count=3\n"
                          "char id=48 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12 page=0\n"
                          "char id=43 x=10 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=9 page=0\r\n"
                          "char id=27979 x=20 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n"
                          "kerning first=48 second=43 amount=-1\n";

class LabelBMFontTest : public EngineTest {
protected:
    // Returns the path to hand to the label. The default name is the same on each call, so a
    // second call replaces the content behind a path already in use; the cache test depends on
    // that.
    std::string font(const std::string& content, const std::string& name = "t.fnt") {
        return writeTempFile(name, content);
    }
};

TEST_F(LabelBMFontTest, ParsesLineHeightPageAndGlyphs) {
    auto config = BMFontConfiguration::parse(kFont);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->lineHeight, 22);
    EXPECT_EQ(config->pageFile, "t font.png");
    // One glyph for each char record; the "chars" and "kerning" lines must not be taken for
    // glyphs.
    ASSERT_EQ(config->glyphs.size(), 3u);
    const BMFontGlyph& zero = config->glyphs.at('0');
    EXPECT_EQ(zero.rect, Rect(0, 0, 10, 20));
    EXPECT_EQ(zero.offset, Point(1, 2));
    EXPECT_EQ(zero.advance, 12);
    EXPECT_EQ(config->glyphs.at(U'测').advance, 20);
}

TEST_F(LabelBMFontTest, ContentSizeIsTheWidestLineOfAdvancesByLinesTimesLineHeight) {
    LabelBMFont* label = LabelBMFont::create("0", font(kFont));
    ASSERT_NE(label, nullptr);
    struct Case {
        const char* text;
        Size size;
    };
    // With advances '0' 12, '+' 9 and '测' 20: "+00" is 9 + 12 + 12 = 33, "0a?0" is 12 + 12 = 24
    // and "测0" is 20 + 12 = 32. "00\n+" takes the wider line, 24 against 9, and two lines of 22.
    // Empty text still counts as one line, so it is 0 wide and 22 high.
    const Case cases[] = {
        {"0", {12, 22}},   {"+00", {33, 22}},   {"0a?0", {24, 22}}, // unknown characters skipped
        {"测0", {32, 22}}, {"00\n+", {24, 44}}, {"", {0, 22}},
    };
    for (const Case& c : cases) {
        label->setString(c.text);
        // The text comes back whole, including the characters that add no width.
        EXPECT_STREQ(label->getString(), c.text);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
    }
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
}

TEST_F(LabelBMFontTest, MissingOrBadDescriptionsGiveNoLabel) {
    EXPECT_EQ(LabelBMFont::create("0", tempPath("none.fnt")), nullptr);
    // The char record is fine, but without a "common" line there is no line height, and the
    // description is refused.
    EXPECT_EQ(LabelBMFont::create("0", font("char id=48 xadvance=3\n", "bad.fnt")), nullptr);
    EXPECT_EQ(LabelBMFont::create("0", font("common lineHeight=-4\n", "neg.fnt")), nullptr);
    EXPECT_EQ(BMFontConfiguration::parse(""), nullptr);
    // Ill-formed records are skipped, never crash.
    auto config = BMFontConfiguration::parse(
        "common lineHeight=5\nchar id=\"\nchar id=-4 xadvance=2\nchar =3\npage file=\"x");
    // The usable line height is enough for a configuration, even though the records after it are
    // damaged. The page name's quote is not closed, so the name runs to the end of the text.
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->pageFile, "x");
    EXPECT_EQ(config->glyphs.size(), 1u) << "id \"\" reads 0; -4 is refused";
}

TEST_F(LabelBMFontTest, DescriptionsAreCachedUntilPurged) {
    const std::string path = font(kFont);
    auto first = LabelBMFont::configurationFor(path);
    ASSERT_NE(first, nullptr);
    // Replaces the file behind the same path; the next lookup must still give the first object,
    // since the cache goes by path and does not notice the new content.
    font("common lineHeight=40\n");
    EXPECT_EQ(LabelBMFont::configurationFor(path), first);
    LabelBMFont::purgeCachedData();
    auto second = LabelBMFont::configurationFor(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->lineHeight, 40);
}

TEST_F(LabelBMFontTest, FadesReachItsOpacity) {
    Scene* scene = runEmptyScene();
    LabelBMFont* label = LabelBMFont::create("0", font(kFont));
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    label->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(label->getColor(), Color3B(1, 2, 3));
    label->runAction(FadeOut::create(0.5f));
    // One frame of zero time starts the action, then five frames of 0.1 add up to the fade's 0.5.
    stepFrames(1, 0);
    stepFrames(5, 0.1f);
    EXPECT_EQ(label->getOpacity(), 0);
}

} // namespace
