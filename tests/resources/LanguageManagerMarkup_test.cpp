// Rich-text markup: font elements, the two-colour form, escaping of server and player text, and the
// rich-text label under a text label.
#include "GameHooks.h"
#include "engine/LabelTTF.h"
#include "resources/MarkupPort.h"
#include "resources/TextsTest.h"
#include "ui/HTMLLabelTTF.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Style-sheet colours: 32 is (255, 243, 140), 33 (112, 255, 112); 9999 is not in the table.
constexpr int kGold = 32;
constexpr int kGreen = 33;
constexpr int kUnknown = 9999;

// Writes the expected element by hand instead of through the manager, so the tests do not compare
// its output with itself. #fff38c is (255, 243, 140) in hex. The default sizes, 20 here and 24 for
// green, match those passed in the two-colour tests, so swapped sizes would show.
std::string gold(const std::string& text, int size = 20) {
    return "<font size=" + std::to_string(size) + " color='#fff38c'>" + text + "</font>";
}
std::string green(const std::string& text, int size = 24) {
    return "<font size=" + std::to_string(size) + " color='#70ff70'>" + text + "</font>";
}
// Counts the places where part starts in text. "<font" does not match inside "</font>" because of
// the slash, so opening and closing tags can be counted separately.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
} // namespace

class LanguageMarkupTest : public TextsTest {};

// A colour number missing from the style sheet falls back to black. The size is written as given,
// even 0 or -3, and empty text still gets its element.
TEST_F(LanguageMarkupTest, FontElementInTheStyleSheetColour) {
    EXPECT_EQ(lang()->getHTMLText("abc", kGold, 20), "<font size=20 color='#fff38c'>abc</font>");
    EXPECT_EQ(lang()->getHTMLText("", kGreen, 0), "<font size=0 color='#70ff70'></font>");
    EXPECT_EQ(lang()->getHTMLText("x", kUnknown, -3), "<font size=-3 color='#000000'>x</font>");
}

// The single-colour form does not escape its text, because table texts carry markup such as <br/>.
// Text from a player or server has to go through escapeMarkup before it is passed here.
TEST_F(LanguageMarkupTest, TableTextKeepsItsOwnMarkup) {
    EXPECT_EQ(lang()->getHTMLText("a<br/>b", kGold, 20), gold("a<br/>b"));
}

// The ampersands of the new entities must not be escaped again: "<" has to become "&lt;" and not
// "&amp;lt;". Multi-byte characters pass through unchanged.
TEST_F(LanguageMarkupTest, EscapeCoversTheFiveMarkupCharacters) {
    EXPECT_EQ(LanguageManager::escapeMarkup("<font color='#ff0000'>\"A&B\"</font>"),
              "&lt;font color=&#39;#ff0000&#39;&gt;&quot;A&amp;B&quot;&lt;/font&gt;");
    EXPECT_EQ(LanguageManager::escapeMarkup("plain \xE4\xB8\xAD 12"), "plain \xE4\xB8\xAD 12");
    EXPECT_EQ(LanguageManager::escapeMarkup(""), "");
}

namespace {
struct TwoColourCase {
    const char* name;
    std::string text;
    std::initializer_list<std::string> values;
    std::string want;
};
} // namespace

TEST_F(LanguageMarkupTest, TwoColourMarkupSetsValuesApart) {
    // The text is cut at the separator, and each piece becomes one element. A piece that is
    // exactly a placeholder with a value turns green: "Left,{S0},days" with "5" gives gold, green,
    // gold. Anything else stays gold as written, including {S3} when there are only two values and
    // "n={S0}", where the placeholder is just part of the piece. Empty pieces produce no element.
    const TwoColourCase cases[] = {
        {"value between texts", "Left,{S0},days", {"5"}, gold("Left") + green("5") + gold("days")},
        {"no separator, no placeholder", "plain text", {"5"}, gold("plain text")},
        {"placeholder beyond the values", "a,{S3},b", {"x", "y"}, gold("a") + gold("{S3}") + gold("b")},
        {"no values", "{S0},b", {}, gold("{S0}") + gold("b")},
        {"empty pieces dropped", ",,a,,{S1},", {"x", "y"}, gold("a") + green("y")},
        {"placeholder inside a piece stays", "n={S0},{S0}", {"7"}, gold("n={S0}") + green("7")},
        {"same value twice", "{S0},{S0}", {"7"}, green("7") + green("7")},
        {"empty text", "", {"7"}, ""},
    };
    for (const TwoColourCase& c : cases) {
        engine::Array* values = texts(c.values);
        EXPECT_EQ(lang()->getHTMLText(c.text, kGold, 20, values, kGreen, 24, ","), c.want) << c.name;
    }
    // Null instead of a value list behaves like an empty one: the placeholder stays as gold text.
    EXPECT_EQ(lang()->getHTMLText("a,{S0}", kGold, 20, nullptr, kGreen, 24, ","), gold("a") + gold("{S0}"));
}

// The value tries to close its element and open a larger red one. Since it is escaped when it is
// put in, the only tags left are the two pairs the method writes itself, for "Hi" and for the
// value.
TEST_F(LanguageMarkupTest, ServerTextCannotAddMarkupInTheTwoColourForm) {
    const std::string name = "</font><font size=99 color='#ff0000'>boss";
    const std::string markup = lang()->getHTMLText("Hi,{S0}", kGold, 20, texts({name}), kGreen, 24, ",");
    EXPECT_EQ(markup, gold("Hi") + green("&lt;/font&gt;&lt;font size=99 color=&#39;#ff0000&#39;&gt;boss"));
    EXPECT_EQ(count(markup, "<font"), 2);
    EXPECT_EQ(count(markup, "</font>"), 2);
}

// The first argument is a key, and its table text keeps its markup, while the value is escaped. A
// missing key is shown by its own name in the first colour. Both parts share one size.
TEST_F(LanguageMarkupTest, KeyTextFollowedByAValue) {
    writeLanguage(section("language", {{"owner", "Owner: <b>"}}));
    EXPECT_EQ(lang()->SpellHTMlLabel("owner", kGold, "Cao & <Sun>", kGreen, 18),
              gold("Owner: <b>", 18) + green("Cao &amp; &lt;Sun&gt;", 18));
    EXPECT_EQ(lang()->SpellHTMlLabel("missing", kGold, "v", kGreen, 18),
              gold("missing", 18) + green("v", 18));
}

// Neither string is looked up as a key here, and both are escaped.
TEST_F(LanguageMarkupTest, TwoStringsInTwoColours) {
    EXPECT_EQ(lang()->SpellHTMlLabelByTwoSpell("a'b", kGold, "\"c\"", kGreen, 16),
              gold("a&#39;b", 16) + green("&quot;c&quot;", 16));
}

TEST_F(LanguageMarkupTest, RichTextLabelHangsUnderTheLabel) {
    engine::LabelTTF* label = engine::LabelTTF::create("old text", "Arial", 20);
    // The anchor is set before createHTML because the new rich-text label is expected to have the
    // same one.
    label->setAnchorPoint(engine::Point(0, 1));
    auto* html = dynamic_cast<HTMLLabelTTF*>(lang()->createHTML(label));
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(html, nullptr);
    EXPECT_STREQ(label->getString(), "");
    EXPECT_EQ(html->getParent(), label);
    EXPECT_TRUE(html->isStrokeEnabled());
    EXPECT_EQ(html->getStrokeColor(), engine::Color3B(0, 34, 48));
    EXPECT_FLOAT_EQ(html->getStrokeSize(), 2.0f);
    EXPECT_TRUE(html->isShadowEnabled());
    EXPECT_EQ(html->getShadowOffset(), engine::Size(0, -2));
    EXPECT_FLOAT_EQ(html->getShadowOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(html->getShadowBlur(), 2.0f);
    EXPECT_EQ(html->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_STREQ(html->getString(), "");
}

TEST_F(LanguageMarkupTest, NoLabelNoRichText) {
    EXPECT_EQ(lang()->createHTML(nullptr), nullptr);
}

TEST_F(LanguageMarkupTest, WithoutTheUiNoRichTextAndTheLabelKeepsItsText) {
    // The port is shared by the whole program, so the destructor reinstalls the hooks however this
    // test ends; otherwise later tests would run without rich text.
    struct Restore {
        ~Restore() { installGameHooks(); }
    } restore;
    installMarkupPort(nullptr);
    engine::LabelTTF* label = engine::LabelTTF::create("old text", "Arial", 20);
    EXPECT_EQ(lang()->createHTML(label), nullptr);
    // The label may be emptied only once its rich-text child exists. Without the port, a label
    // cleared too early would show nothing at all.
    EXPECT_STREQ(label->getString(), "old text");
    EXPECT_EQ(label->getChildrenCount(), 0u);
}
