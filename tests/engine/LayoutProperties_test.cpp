// Typed reads of a layout entry's keys: well-typed values are read, ill-typed ones warned about.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LayoutProperties.h"
#include "engine/Log.h"
#include "engine/String.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct ReadCase {
    std::string text;
    bool ok;
    std::string expected; // the value read, printed
};

class LayoutPropertiesTest : public EngineTest {
protected:
    // An entry with one key "k" holding text.
    LayoutProperties entry(const std::string& text) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(text), "k");
        return LayoutProperties(d, "panel.ccbi", "Sprite", Size(200, 80));
    }

    // Each case read from key "k": whether it reads, whether it warns, and the value it leaves.
    template <typename T, typename Print>
    void check(const char* what, const std::vector<ReadCase>& cases,
               std::function<bool(const LayoutProperties&, T&)> read, Print print, const T& initial) {
        for (const ReadCase& c : cases) {
            LogCapture capture;
            T value = initial;
            const bool ok = read(entry(c.text), value);
            EXPECT_EQ(ok, c.ok) << what << " " << c.text;
            EXPECT_EQ(capture.contains("panel.ccbi: Sprite \"k\""), !c.ok) << what << " " << c.text;
            EXPECT_EQ(print(value), c.ok ? c.expected : print(initial)) << what << " " << c.text;
        }
    }
};

std::string show(const Point& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}
std::string show(const Size& s) {
    return std::to_string(s.width) + "," + std::to_string(s.height);
}

TEST_F(LayoutPropertiesTest, NumbersAndSwitches) {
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
        [](const LayoutProperties& p, int& v) { return p.readInt("k", v); },
        [](int v) { return std::to_string(v); }, -1);
    check<float>(
        "number",
        {{"1.5", true, "1.500000"},
         {"-2", true, "-2.000000"},
         {"1e2", true, "100.000000"},
         {"abc", false, ""},
         {"inf", false, ""},
         {"nan", false, ""},
         {"1.5x", false, ""}},
        [](const LayoutProperties& p, float& v) { return p.readFloat("k", v); },
        [](float v) { return std::to_string(v); }, 7.0f);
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
        [](const LayoutProperties& p, bool& v) { return p.readBool("k", v); },
        [](bool v) { return std::to_string(v); }, false);
}

TEST_F(LayoutPropertiesTest, PointsSizesRectanglesAndColours) {
    check<Point>(
        "relative point",
        {{"{10,20}", true, show(Point(10, 20))},
         {" { 10 , -20.5 } ", true, show(Point(10, -20.5f))},
         {"{50%,25%}", true, show(Point(100, 20))},
         {"{50%,4}", true, show(Point(100, 4))},
         {"{1,2,3}", false, ""},
         {"{1,2", false, ""},
         {"10,20", false, ""},
         {"{a,b}", false, ""},
         {"{%,1}", false, ""}},
        [](const LayoutProperties& p, Point& v) { return p.readPoint("k", v, true); },
        [](const Point& v) { return show(v); }, Point(-1, -1));
    check<Point>(
        "plain point", {{"{0.5,1}", true, show(Point(0.5f, 1))}, {"{50%,1}", false, ""}},
        [](const LayoutProperties& p, Point& v) { return p.readPoint("k", v, false); },
        [](const Point& v) { return show(v); }, Point(-1, -1));
    check<Size>(
        "relative size",
        {{"{300,40}", true, show(Size(300, 40))},
         {"{100%,100%}", true, show(Size(200, 80))},
         {"{{1,2}}", false, ""}},
        [](const LayoutProperties& p, Size& v) { return p.readSize("k", v, true); },
        [](const Size& v) { return show(v); }, Size(-1, -1));
    check<Rect>(
        "rectangle",
        {{"{{1,2},{3,4}}", true, "1,2,3,4"},
         {" { { 1 , 2 } , { 3 , 4 } } ", true, "1,2,3,4"},
         {"{{1,2},{3}}", false, ""},
         {"{1,2,3,4}", false, ""},
         {"{{1,2},{3,4}", false, ""}},
        [](const LayoutProperties& p, Rect& v) { return p.readRect("k", v); },
        [](const Rect& r) {
            char text[64];
            std::snprintf(text, sizeof text, "%g,%g,%g,%g", static_cast<double>(r.origin.x),
                          static_cast<double>(r.origin.y), static_cast<double>(r.size.width),
                          static_cast<double>(r.size.height));
            return std::string(text);
        },
        Rect(9, 9, 9, 9));
    check<Color3B>(
        "colour",
        {{"{255,0,300}", true, "255,0,255"},
         {"{-1,2,3}", true, "0,2,3"},
         {"{1,2}", false, ""},
         {"{1.5,2,3}", false, ""},
         {"#ff0000", false, ""}},
        [](const LayoutProperties& p, Color3B& v) { return p.readColor("k", v); },
        [](const Color3B& c) {
            return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
        },
        Color3B(7, 7, 7));
}

TEST_F(LayoutPropertiesTest, AMissingKeyIsSilentAndAContainerIsNoText) {
    Dictionary* d = Dictionary::create();
    d->setObject(Array::create(), "list");
    LayoutProperties p(d, "panel.ccbi", "LabelTTF", Size(1, 1));
    LogCapture capture;
    int i = 4;
    std::string s = "kept";
    EXPECT_FALSE(p.readInt("missing", i));
    EXPECT_FALSE(p.readString("missing", s));
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(p.has("missing"));
    EXPECT_TRUE(p.has("list"));
    EXPECT_FALSE(p.readString("list", s));
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(i, 4);
    EXPECT_TRUE(capture.contains("panel.ccbi: LabelTTF \"list\" is not a text; default kept"));
    EXPECT_EQ(p.getParentSize(), Size(1, 1));
}

} // namespace
