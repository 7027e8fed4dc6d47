// Element texts as they stand in an XML file the game reads with XmlText, and what each reads as: the
// one table for every such reader (the settings file, the resource map), so that they read alike.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct XmlTextCase {
    const char* label;
    std::string xml; // the element's text as it stands in the file
    bool reads;      // false: the file is damaged
    std::string value;
    friend void PrintTo(const XmlTextCase& c, std::ostream* os) { *os << c.label; }
};

inline std::vector<XmlTextCase> xmlTextCases() {
    return {
        {"emptyReference", "a&#;b", false, ""},
        {"zero", "&#0;", false, ""},
        {"hexZero", "x&#x0;", false, ""},
        {"longZero", "&#00000000;", false, ""},
        {"emptyHex", "&#x;", false, ""},
        {"unclosed", "&#65", false, ""},
        {"surrogate", "&#xD800;", false, ""},
        {"beyondUnicode", "&#1114112;", false, ""},
        {"overflowing", "&#18446744073709551681;", false, ""},
        {"upperX", "&#X41;", false, ""},
        {"decimalAndHex", "&#65;&#x42;&#x10FFFF;", true, "AB\xF4\x8F\xBF\xBF"},
        {"twoAndThreeBytes", "&#xE9;&#x4E2D;", true, "\xC3\xA9\xE4\xB8\xAD"},
        {"named", "&lt;&gt;&amp;&apos;&quot;", true, "<>&'\""},
        {"unknownNamed", "&foo; &amp &", true, "&foo; &amp &"},
        {"spaceReference", "&#32;", true, " "},
        {"blankMix", " &#9;&#10;&#13; ", true, " \t\n\r "},
        {"rawBlank", " \t ", true, ""},
        {"spacesAround", "  a b\r ", true, "  a b\r "},
        {"control", "&#1;\x02", true, "\x01\x02"},
    };
}

} // namespace testsupport
