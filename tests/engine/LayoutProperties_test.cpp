// Typed reads of a layout entry's keys: well-typed values are read, ill-typed ones warned about.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LayoutProperties.h"
#include "engine/Log.h"
#include "engine/String.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One text and what reading it should give. When ok is false, expected is not looked at: the value
// must then stay as it was and a warning must appear.
struct ReadCase {
    std::string text;
    bool ok;
    std::string expected; // the value read, printed
};

class LayoutPropertiesTest : public EngineTest {
protected:
    // An entry with one key holding text, among keys the reads do not ask for.
    static LayoutProperties entry(const std::string& key, const std::string& text) {
        // "tagged" and "Text" are near misses of "tag" and "text", so a match by prefix or without
        // regard to case would show up as a wrong value.
        Dictionary* d = Dictionary::create();
        d->setObject(String::create("1"), "tagged");
        d->setObject(String::create(text), key);
        d->setObject(String::create("2"), "Text");
        // Percentages are worked out from this 200 x 80 parent size, and the file and class names
        // are the ones check() looks for in the warnings.
        return LayoutProperties(d, "panel.ccbi", "Sprite", Size(200, 80));
    }

    // Each case read three ways: a key of a game loader by name ("k"), a built-in key by name ("text")
    // and the same by its LayoutKey; each checks whether it reads, whether it warns, and the value left.
    template <typename T, typename Read, typename Print>
    void check(const char* what, const std::vector<ReadCase>& cases, Read read, Print print,
               const T& initial) {
        for (const ReadCase& c : cases) {
            for (int way = 0; way < 3; ++way) {
                SCOPED_TRACE(std::string(what) + " " + c.text + " way " + std::to_string(way));
                LogCapture capture;
                // Each way starts again from initial, so a value left over from an earlier read
                // cannot pass for a new one.
                T value = initial;
                const char* name = way == 0 ? "k" : "text";
                const LayoutProperties p = entry(name, c.text);
                // The key is a C string in two ways and a LayoutKey in the third, which is why the
                // read lambdas take it as auto.
                const bool ok = way == 2 ? read(p, LayoutKey::Text, value) : read(p, name, value);
                EXPECT_EQ(ok, c.ok);
                // A warning must appear exactly when the read fails; for the first way it starts
                // with panel.ccbi: Sprite "k".
                EXPECT_EQ(capture.contains(std::string("panel.ccbi: Sprite \"") + name + "\""), !c.ok);
                // Values are compared in printed form, so T needs no equality operator. A failed
                // read has to leave initial untouched.
                EXPECT_EQ(print(value), c.ok ? c.expected : print(initial));
            }
        }
    }
};

// Prints six decimals, so Point(10, -20.5) becomes "10.000000,-20.500000". Expected texts are
// built with the same function and need not spell that out.
std::string show(const Point& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}
std::string show(const Size& s) {
    return std::to_string(s.width) + "," + std::to_string(s.height);
}

TEST_F(LayoutPropertiesTest, NumbersAndSwitches) {
    // Spaces around the number and a plus sign are allowed. A fraction is refused, not cut to 7,
    // and 99999999999 is refused because it does not fit a 32-bit int. An empty text counts as
    // ill-typed, not as missing.
    check<int>(
        "integer",
        {{"12", true, "12"},
         {"-3", true, "-3"},
         {"+4", true, "4"},
         {" 5 ", true, "5"},
         {"7.9", false, ""},
         {"12abc", false, ""},
         {"", false, ""},
         {"99999999999", false, ""}},
        [](const LayoutProperties& p, auto key, int& v) { return p.readInt(key, v); },
        [](int v) { return std::to_string(v); }, -1);
    // "inf" and "nan" are refused although the C library's float parsing accepts them, so a layout
    // cannot put a non-finite number into a node.
    check<float>(
        "number",
        {{"1.5", true, "1.500000"},
         {"-2", true, "-2.000000"},
         {"1e2", true, "100.000000"},
         {"abc", false, ""},
         {"inf", false, ""},
         {"nan", false, ""},
         {"1.5x", false, ""}},
        [](const LayoutProperties& p, auto key, float& v) { return p.readFloat(key, v); },
        [](float v) { return std::to_string(v); }, 7.0f);
    // Words are read without regard to case. Of the numbers only 0 and 1 are switches; "2" is
    // refused, not taken as true.
    check<bool>(
        "bool",
        {{"1", true, "1"},
         {"0", true, "0"},
         {"true", true, "1"},
         {"FALSE", true, "0"},
         {"yes", true, "1"},
         {"No", true, "0"},
         {"2", false, ""},
         {"maybe", false, ""}},
        [](const LayoutProperties& p, auto key, bool& v) { return p.readBool(key, v); },
        [](bool v) { return std::to_string(v); }, false);
}

// Decimals read to the nearest float, as the compiler reads the same text: the bits are compared, so a
// rounding one step off (or a lost sign of zero) fails. Long, exponent and odd forms are among them.
TEST_F(LayoutPropertiesTest, DecimalsReadToTheNearestFloat) {
    // 16777217 is 2^24 + 1, which a float cannot hold; it lies halfway between two floats and
    // rounds to the even one, 16777216. The other long forms likewise test rounding after more
    // digits than a float keeps.
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"0.1", 0.1f},
        {"-0.3", -0.3f},
        {"0.7", 0.7f},
        {"123.456", 123.456f},
        {"9.999999", 9.999999f},
        {"0.333333333", 0.333333333f},
        {"16777216", 16777216.0f},
        {"16777217", 16777217.0f},
        {"123456789", 123456789.0f},
        {"1234567890", 1234567890.0f},
        {"0.0000001", 0.0000001f},
        {"0.00000000001", 0.00000000001f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-0", -0.0f},
        {"+2.5", 2.5f},
        {"007.25", 7.25f},
        {" 18 ", 18.0f},
        {"2.5e1", 25.0f},
        {"-.75", -0.75f},
        {"3.14159265358979", 3.14159265358979f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // 42 is none of the expected values, so a read that returns true without storing anything
        // still fails.
        float value = 42.0f;
        EXPECT_TRUE(entry("k", c.text).readFloat("k", value));
        // Comparing the floats directly would let 0 pass for -0, as the two are equal; their bits
        // differ.
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(c.expected));
    }
    // Spaces are dropped at the ends only, so "1 2" fails while " 18 " above reads. Hexadecimal
    // and a decimal comma are refused as well.
    for (const char* text : {"1.2.3", "-", ".", "--1", "1-", "1 2", "0x10", "1,5"}) {
        SCOPED_TRACE(text);
        LogCapture capture;
        float value = 42.0f;
        EXPECT_FALSE(entry("k", text).readFloat("k", value));
        EXPECT_EQ(value, 42.0f);
        EXPECT_TRUE(capture.contains("is not a number"));
    }
}

TEST_F(LayoutPropertiesTest, PointsSizesRectanglesAndColours) {
    // With the 200 x 80 parent, {50%,25%} is (100, 20) and -12.5% of 200 is -25. Each side is
    // relative or plain on its own, but one bad side, a missing brace or a third number rejects
    // the whole point.
    check<Point>(
        "relative point",
        {{"{10,20}", true, show(Point(10, 20))},
         {" { 10 , -20.5 } ", true, show(Point(10, -20.5f))},
         {"{50%,25%}", true, show(Point(100, 20))},
         {"{50%,4}", true, show(Point(100, 4))},
         {"{-12.5%,1.}", true, show(Point(-25, 1))},
         {"{1e1,2}", true, show(Point(10, 2))},
         {"{1,2}}", false, ""},
         {"{1%%,2}", false, ""},
         {"{1,,2}", false, ""},
         {"{1,2,3}", false, ""},
         {"{1,2", false, ""},
         {"10,20", false, ""},
         {"{a,b}", false, ""},
         {"{%,1}", false, ""}},
        [](const LayoutProperties& p, auto key, Point& v) { return p.readPoint(key, v, true); },
        [](const Point& v) { return show(v); }, Point(-1, -1));
    // With the last argument false a percentage is an error, not a plain 50, and the good second
    // side is not stored either.
    check<Point>(
        "plain point", {{"{0.5,1}", true, show(Point(0.5f, 1))}, {"{50%,1}", false, ""}},
        [](const LayoutProperties& p, auto key, Point& v) { return p.readPoint(key, v, false); },
        [](const Point& v) { return show(v); }, Point(-1, -1));
    // 100% of each side gives the parent's 200 x 80. A doubly braced pair is refused, so a size is
    // not picked out of a rectangle's form.
    check<Size>(
        "relative size",
        {{"{300,40}", true, show(Size(300, 40))},
         {"{100%,100%}", true, show(Size(200, 80))},
         {"{{1,2}}", false, ""}},
        [](const LayoutProperties& p, auto key, Size& v) { return p.readSize(key, v, true); },
        [](const Size& v) { return show(v); }, Size(-1, -1));
    // A rectangle needs exactly two inner pairs and accepts no percentages. Spaces may stand
    // between any of its parts.
    check<Rect>(
        "rectangle",
        {{"{{1,2},{3,4}}", true, "1,2,3,4"},
         {" { { 1 , 2 } , { 3 , 4 } } ", true, "1,2,3,4"},
         {"{{-0.5,2.25},{1e1,+4}}", true, "-0.5,2.25,10,4"},
         {"{{1,2},{3}}", false, ""},
         {"{{1,2}},{{3,4}}", false, ""},
         {"{{1,2},{3,4},{5,6}}", false, ""},
         {"{{1,2},{3,4%}}", false, ""},
         {"{1,2,3,4}", false, ""},
         {"{{1,2},{3,4}", false, ""}},
        [](const LayoutProperties& p, auto key, Rect& v) { return p.readRect(key, v); },
        [](const Rect& r) {
            // Four numbers in %g form take at most about a dozen characters each, so 64 bytes hold
            // them with their commas and the closing zero.
            char text[64];
            std::snprintf(text, sizeof text, "%g,%g,%g,%g", static_cast<double>(r.origin.x),
                          static_cast<double>(r.origin.y), static_cast<double>(r.size.width),
                          static_cast<double>(r.size.height));
            return std::string(text);
        },
        Rect(9, 9, 9, 9));
    // Whole numbers outside 0 to 255 are clamped without a warning: 300 becomes 255 and -1 becomes
    // 0. A fraction, a missing channel or the # form is refused.
    check<Color3B>(
        "colour",
        {{"{255,0,300}", true, "255,0,255"},
         {"{-1,2,3}", true, "0,2,3"},
         {"{1,2}", false, ""},
         {"{1.5,2,3}", false, ""},
         {"#ff0000", false, ""}},
        [](const LayoutProperties& p, auto key, Color3B& v) { return p.readColor(key, v); },
        [](const Color3B& c) {
            return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
        },
        Color3B(7, 7, 7));
}

// Separates two kinds of failure: an absent key is normal and logs nothing, while a key holding
// something other than text is reported.
TEST_F(LayoutPropertiesTest, AMissingKeyIsSilentAndAContainerIsNoText) {
    Dictionary* d = Dictionary::create();
    d->setObject(Array::create(), "list");
    LayoutProperties p(d, "panel.ccbi", "LabelTTF", Size(1, 1));
    LogCapture capture;
    int i = 4;
    std::string s = "kept";
    EXPECT_FALSE(p.readInt("missing", i));
    EXPECT_FALSE(p.readString("missing", s));
    // This has to come before the read of "list", which does log.
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(p.has("missing"));
    // has() asks only whether the key is there, so it is true for an array that no text read can
    // use.
    EXPECT_TRUE(p.has("list"));
    EXPECT_FALSE(p.readString("list", s));
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(i, 4);
    EXPECT_TRUE(capture.contains("panel.ccbi: LabelTTF \"list\" is not a text; default kept"));
    EXPECT_EQ(p.getParentSize(), Size(1, 1));
}

// The one pass that gathers the built-in keys must find what a look-up by name finds, for every key.
TEST_F(LayoutPropertiesTest, EveryBuiltInKeyReadsAsItsNameDoes) {
    // Relies on the key values running from 0 without gaps and on Count staying last; a key added
    // before it is covered without touching the test.
    for (int k = 0; k < static_cast<int>(LayoutKey::Count); ++k) {
        const auto key = static_cast<LayoutKey>(k);
        const std::string name = layoutKeyName(key);
        SCOPED_TRACE(name);
        // Catches a key that was added to the enumeration without a name.
        ASSERT_FALSE(name.empty());
        Dictionary* d = Dictionary::create();
        // The real name sits between two neighbours, one letter longer and one shorter, holding
        // "x" and "y". A match on only part of the name would return one of those instead of "7".
        d->setObject(String::create("x"), name + "x");
        d->setObject(String::create("7"), name);
        d->setObject(String::create("y"), name.substr(0, name.size() - 1));
        const LayoutProperties p(d, "panel.ccbi", "Node", Size());
        std::string byKey, byName;
        EXPECT_TRUE(p.readString(key, byKey));
        EXPECT_TRUE(p.readString(name.c_str(), byName));
        EXPECT_EQ(byKey, "7");
        EXPECT_EQ(byName, "7");
        // The stored object itself is handed back, not a copy.
        EXPECT_EQ(p.object(key), d->objectForKey(name));
        // Only this key is there.
        for (int other = 0; other < static_cast<int>(LayoutKey::Count); ++other) {
            const std::string otherName = layoutKeyName(static_cast<LayoutKey>(other));
            // The shortened name may be a built-in key in its own right and is then rightly
            // present, so it is skipped. The loop also counts on no built-in name being another
            // one plus a lower-case x, since that key would be found too.
            if (other == k || otherName == name.substr(0, name.size() - 1)) continue;
            EXPECT_FALSE(p.has(static_cast<LayoutKey>(other))) << otherName;
        }
    }
}

// Covers what the gathered built-in keys must not disturb: keys that differ only in case, a game's
// own keys, values of the wrong type, copies, and dictionaries without text keys.
TEST_F(LayoutPropertiesTest, GameKeysAndOddEntriesReadAsBefore) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("5"), "tag");
    d->setObject(String::create("9"), "TAG");
    d->setObject(String::create("{1,2}"), "gameOffset");
    // A dictionary under a built-in key makes the read of "position" below fail by type, although
    // the key is present.
    d->setObject(Dictionary::create(), "position");
    LayoutProperties p(d, "panel.ccbi", "GameLayer", Size(10, 10));
    LogCapture capture;
    int tag = 0;
    EXPECT_TRUE(p.readInt(LayoutKey::Tag, tag));
    EXPECT_EQ(tag, 5) << "keys are case-sensitive";
    // "TAG" is no built-in name, so it is looked up as a game key and finds its own value.
    EXPECT_TRUE(p.readInt("TAG", tag));
    EXPECT_EQ(tag, 9);
    Point offset;
    EXPECT_TRUE(p.readPoint("gameOffset", offset, false)) << "a game loader's own key";
    EXPECT_EQ(offset, Point(1, 2));
    // The odd starting value shows that the failed read leaves it alone.
    Point position(3, 3);
    EXPECT_FALSE(p.readPoint(LayoutKey::Position, position, true));
    EXPECT_EQ(position, Point(3, 3));
    EXPECT_TRUE(capture.contains("panel.ccbi: GameLayer \"position\" is not a text; default kept"));

    // A copy reads the same and names the same file and class, whatever becomes of the original.
    LayoutProperties copy = p;
    // Overwriting p gives it another file, class and dictionary. The copy must still find its own
    // tag, so it cannot lean on p for any of them.
    p = LayoutProperties(Dictionary::create(), "other.ccbi", "Node", Size());
    EXPECT_EQ(copy.getFile(), "panel.ccbi");
    EXPECT_EQ(copy.getClassName(), "GameLayer");
    EXPECT_TRUE(copy.readInt(LayoutKey::Tag, tag));
    EXPECT_FALSE(p.has(LayoutKey::Tag));

    // A dictionary of integer keys has no text keys to read.
    Dictionary* numbered = Dictionary::create();
    // The intptr_t type picks the integer-key form of setObject. The number 12 is not the text
    // "12", so the look-up below finds nothing.
    numbered->setObject(String::create("5"), intptr_t{12});
    const LayoutProperties none(numbered, "panel.ccbi", "Node", Size());
    EXPECT_FALSE(none.has("12"));
    EXPECT_FALSE(none.has(LayoutKey::Tag));
    // A null dictionary is allowed and acts as an empty one, both by LayoutKey and by name.
    const LayoutProperties null(nullptr, "panel.ccbi", "Node", Size());
    EXPECT_FALSE(null.has(LayoutKey::Tag));
    EXPECT_FALSE(null.has("tag"));
}

} // namespace
