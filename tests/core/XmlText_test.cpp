/*
 * Checks that XmlText escapes text for a file and decodes it back unchanged, using a table of its
 * own for escaping and the shared table of element texts for decoding.
 */
#include "core/XmlTextCases.h"
#include "core/base/XmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XmlTextTest, EscapesTheFiveCharactersBlankTextAndLeavesOutZeroBytes) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Texts with a zero byte are given with their length, since a string built from the bare
    // literal would end at that byte.
    const Case cases[] = {
        {"", ""},
        {"plain/path.png", "plain/path.png"},
        {"<a href='x'>&\"", "&lt;a href=&apos;x&apos;&gt;&amp;&quot;"},
        {" a\t", " a\t"},
        {" \t\n\r", "&#32;&#9;&#10;&#13;"},
        {std::string(" \0 ", 3), "&#32;&#32;"},
        {std::string("a\0b", 3), "ab"},
        {std::string(1, '\0'), ""},
        {"\x01\xE4\xB8\xAD", "\x01\xE4\xB8\xAD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(XmlText::escaped(c.text), c.escaped);
        // Starts from a filled string to show that appendEscaped adds to it and does not replace
        // it.
        std::string out = "kept";
        XmlText::appendEscaped(out, c.text);
        EXPECT_EQ(out, "kept" + c.escaped);
    }
}

// Every text the file readers take (the shared table, raw text aside, which a parser drops) decodes to
// its value, and the escaped value decodes back to it.
TEST(XmlTextTest, DecodesReferencesStrictlyAndWhatIsEscapedDecodesBack) {
    for (const testsupport::XmlTextCase& c : testsupport::xmlTextCases()) {
        SCOPED_TRACE(c.label);
        std::string out;
        const bool parserDropsIt = c.xml.find_first_not_of(" \t\n\r") == std::string::npos;
        // The table expects rawBlank to read as empty, but decode itself keeps blanks, as the
        // checks after the loop show.
        if (parserDropsIt) continue;
        ASSERT_EQ(XmlText::decode(c.xml, out), c.reads);
        if (!c.reads) continue;
        EXPECT_EQ(out, c.value);
        std::string back;
        ASSERT_TRUE(XmlText::decode(XmlText::escaped(c.value), back));
        EXPECT_EQ(back, c.value);
    }
    std::string out;
    EXPECT_TRUE(XmlText::decode(" \t ", out));
    EXPECT_EQ(out, " \t ");
    EXPECT_TRUE(XmlText::decode("", out));
    EXPECT_EQ(out, "");
}

} // namespace
