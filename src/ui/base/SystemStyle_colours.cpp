// The colour half of the style sheet: the colour table, the label styles by colour id, the default
// text styles and the hexadecimal colour reader.
#include "ui/base/SystemStyle.h"

#include "core/base/DefaultStyle.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <cstdint>
#include <initializer_list>

using engine::Color3B;

namespace {
// The list does not own its numbers. They live as long as the static tables below, but a row
// assembled by assignment inside a function would be left pointing at a dead array.
struct ColourGroup {
    Color3B rgb;
    std::initializer_list<int> ids;
};

// Ids 0 to 25 and 27 are not listed here. The fills of 0 to 15 and 27 stand in kStyles, so
// getColorValue(1) is black although setDefaultFont paints id 1 in (255, 243, 140). Keep an id in
// one group only, as the first match wins.
const ColourGroup kColours[] = {
    {{0, 241, 221}, {26, 36, 1003, 1028}},
    {{154, 240, 255}, {28, 1012, 1032}},
    {{24, 236, 255}, {29, 30}},
    {{63, 153, 186}, {31}},
    {{255, 243, 140}, {32, 45, 47, 1005, 1018}},
    {{112, 255, 112}, {33, 38, 41, 1002, 1031}},
    {{0, 237, 195}, {34}},
    {{24, 206, 255}, {35}},
    {{180, 180, 180}, {37}},
    {{255, 219, 0}, {39}},
    {{0, 255, 0}, {40}},
    {{196, 196, 196}, {42, 43}},
    {{247, 247, 247}, {44, 1001}},
    {{74, 255, 163}, {46}},
    {{255, 141, 254}, {1004}},
    {{255, 113, 113}, {1006, 1017}},
    {{0, 0, 0}, {1007}},
    {{250, 230, 161}, {1008}},
    {{105, 227, 186}, {1009}},
    {{244, 190, 19}, {1010}},
    {{255, 50, 50}, {1011}},
    {{255, 246, 102}, {1013, 1027}},
    {{255, 176, 176}, {1014}},
    {{255, 123, 123}, {1015}},
    {{253, 206, 159}, {1019}},
    {{51, 134, 142}, {1020}},
    {{255, 198, 0}, {1021}},
    {{254, 221, 108}, {1022}},
    {{255, 143, 247}, {1023}},
    {{150, 255, 254}, {1024}},
    {{255, 217, 134}, {1025}},
    {{59, 239, 255}, {1029}},
    {{170, 255, 156}, {1030}},
};

// Outline width, shadow dy, shadow opacity, shadow blur.
struct Look {
    // dy is signed and goes to the engine as it stands: -2 puts the shadow 2 below the text.
    float width, dy, opacity, blur;
};

// With fillFromTable set, fill is ignored and the colour comes from kColours. The iPad has its own
// outline and look, but the fill is the same on both.
struct StyleRow {
    std::initializer_list<int> ids;
    bool fillFromTable;
    Color3B fill;
    Color3B outline;
    Color3B padOutline;
    Look standard;
    Look pad;
};

constexpr Color3B kTable{}; // placeholder where the fill comes from the colour table
constexpr Color3B kBrown{56, 22, 0};
constexpr Color3B kTeal{0, 34, 32};
constexpr Look kStd4{4, -2, 1, 1};
constexpr Look kPad2{2, -1, 1, 1};
// The two looks ending in b share a shadow 2 down with blur 2, and differ only in outline width.
constexpr Look kStd3b{3, -2, 1, 2};
constexpr Look kPad2b{2, -2, 1, 2};

// A row that takes its fill from the table needs each of its ids in kColours as well, or the text
// turns black. Ids 1024, 1025 and 1027 carry their fill here and also in kColours, so a change of
// colour has to be made in both places for labels and getColorValue to agree.
const StyleRow kStyles[] = {
    {{0}, false, {254, 225, 110}, kBrown, kBrown, kStd4, kPad2},
    {{1, 5, 11, 13}, false, {255, 243, 140}, kBrown, kBrown, kStd4, kPad2},
    {{6}, false, {255, 216, 80}, kBrown, kBrown, kStd4, kPad2},
    {{12}, false, {255, 189, 174}, kBrown, kBrown, kStd4, kPad2},
    {{14}, false, {255, 227, 73}, kBrown, kBrown, kStd4, kPad2},
    {{2}, false, {123, 255, 253}, kTeal, kTeal, kStd4, kPad2},
    {{3}, false, {121, 254, 177}, kTeal, kTeal, kStd4, kPad2},
    {{4}, false, {112, 255, 112}, kTeal, kTeal, kStd4, kPad2},
    {{7}, false, {77, 255, 255}, kTeal, kTeal, kStd4, kPad2},
    {{8}, false, {182, 255, 209}, kTeal, kTeal, kStd4, kPad2},
    {{9}, false, {45, 255, 238}, kTeal, kTeal, kStd4, kPad2},
    {{15}, false, {144, 217, 255}, kTeal, kTeal, kStd4, kPad2},
    {{10}, false, {154, 240, 255}, {0, 54, 64}, {0, 54, 64}, kStd4, kPad2},
    {{27}, false, {150, 255, 254}, {0, 54, 64}, {0, 54, 64}, {2, -1, 1, 1}, kPad2},
    {{26, 28, 1003}, true, kTable, {0, 34, 48}, {0, 34, 48}, kStd3b, kPad2b},
    {{29, 1020, 1021}, true, kTable, {0, 35, 51}, {0, 35, 51}, kStd4, kPad2},
    {{32, 45, 1005, 1018}, true, kTable, {44, 20, 0}, {44, 20, 0}, kStd3b, kPad2b},
    {{33, 38, 41, 1002}, true, kTable, {0, 32, 1}, {0, 32, 1}, kStd3b, kPad2b},
    {{43}, true, kTable, {0, 0, 0}, {0, 0, 0}, kStd4, kPad2b},
    {{44, 1001}, true, kTable, {28, 28, 28}, {28, 28, 28}, kStd3b, kPad2b},
    {{1004}, true, kTable, {46, 0, 41}, {46, 0, 41}, kStd3b, kPad2b},
    {{1006, 1014}, true, kTable, {40, 0, 0}, {40, 0, 0}, {4, -2, 1, 2}, kPad2b},
    {{1013}, true, kTable, kBrown, kBrown, {3, -1, 1, 2}, {2, -1, 1, 2}},
    {{1022}, true, kTable, {0, 0, 0}, {0, 0, 0}, kStd4, kPad2},
    {{1023}, true, kTable, {58, 0, 42}, {58, 0, 42}, {4, -1, 1, 1}, kPad2},
    {{1024}, false, {150, 255, 254}, kTeal, kTeal, {3, -3, 1, 2}, kPad2b},
    {{1025}, false, {255, 217, 134}, {55, 28, 0}, {39, 28, 0}, {3, -3, 1, 2}, kPad2b},
    {{1026}, false, {255, 246, 102}, {45, 20, 0}, {45, 20, 0}, {4, -2, 1, 3}, {4, -2, 1, 3}},
    {{1027}, false, {255, 246, 102}, {44, 20, 0}, {44, 20, 0}, {4, -2, 255, 3}, kPad2b},
    {{1028, 1029, 1032}, true, kTable, {0, 34, 48}, {0, 34, 48}, {4, -2, 255, 3}, kPad2b},
    {{1030}, true, kTable, {0, 32, 1}, {0, 32, 1}, {4, -2, 255, 3}, kPad2b},
    {{1031}, true, kTable, {0, 32, 1}, {0, 32, 1}, {2, -2, 255, 2}, kPad2b},
};
// Every id without a row of its own.
const StyleRow kOtherIds = {{}, true, kTable, {0, 0, 0}, {0, 0, 0}, kStd4, {2, -2, 1, 1}};

// Searches in table order and returns a reference to a static row, so the result stays valid. Id
// 34 has no row and gets kOtherIds: its table fill (0, 237, 195) with a black outline.
const StyleRow& styleOf(DEFCOLOR id) {
    for (const StyleRow& row : kStyles)
        for (int member : row.ids)
            if (member == id) return row;
    return kOtherIds;
}

constexpr const char* kStyledFace = SystemStyle::kDefFontName;

// Returns the digit's value, or -1 for any other character, which converHexToCCC3 takes as the end
// of the number.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// Item quality arrives here as 1000 + q: quality 3 looks up 1003 and gives (0, 241, 221), while
// quality 0 looks up 1000, which is not listed, and gives black.
Color3B SystemStyle::getColorValue(DEFCOLOR id) const {
    for (const ColourGroup& group : kColours)
        for (int member : group.ids)
            if (member == id) return group.rgb;
    return engine::colors::black;
}

void SystemStyle::setDefaultFont(engine::LabelTTF* label, float fontSize, DEFCOLOR color,
                                 const char* fontName) const {
    if (!label) return;
    // Only a negative size asks for the default, 23 on a phone and 18 on iPad; zero is passed on
    // unchanged.
    if (fontSize < 0) fontSize = static_cast<float>(m_labelFontSize);
    label->setFontName(fontName ? fontName : kStyledFace);
    label->setFontSize(fontSize);
    const StyleRow& row = styleOf(color);
    const bool pad = engine::Application::getTargetPlatform() == kIPad;
    // Id 1005 on iPhone gets fill (255, 243, 140), outline (44, 20, 0) 3 wide and a shadow 2 down;
    // on iPad the outline is 2 wide.
    const Look& look = pad ? row.pad : row.standard;
    // The false passed here and in the two calls below leaves the redraw to the caller, who calls
    // updateTexture once after all the changes, as setColor does.
    label->setFontFillColor(row.fillFromTable ? getColorValue(color) : row.fill, false);
    label->enableStroke(pad ? row.padOutline : row.outline, look.width, false);
    label->enableShadow(engine::Size(0, look.dy), look.opacity, look.blur, false);
}

void SystemStyle::setColor(engine::LabelTTF* label, DEFCOLOR color) const {
    // Needed although setDefaultFont checks too, because the label's size is read before that
    // call.
    if (!label) return;
    // The double cast drops the fraction, so a label at 18.7 is restyled at 18. The face is also
    // reset to the styled one, whatever the label had.
    setDefaultFont(label, static_cast<float>(static_cast<int>(label->getFontSize())), color, kStyledFace);
    label->updateTexture();
}

void SystemStyle::setDefaultFontEx(engine::LabelTTF* label, float fontSize, const Color3B& fill,
                                   const Color3B& outline, float outlineWidth, float shadowDown,
                                   const char* fontName) const {
    if (!label) return;
    label->setFontName(fontName ? fontName : kStyledFace);
    // A negative size is not replaced by the default here, unlike in setDefaultFont.
    label->setFontSize(fontSize);
    // This is the label's own tint, not SystemStyle::setColor. A fill colour set earlier by
    // setDefaultFont is not reset.
    label->setColor(fill);
    label->enableStroke(outline, outlineWidth, false);
    // shadowDown is a distance, so positive values move the shadow down; the looks in kStyles hold
    // the sign already.
    label->enableShadow(engine::Size(0, -shadowDown), 1, 1, false);
}

void SystemStyle::setDefaultFontExChat(engine::LabelTTF* label, float fontSize, const Color3B& fill,
                                       const Color3B& outline, float, float, const char* fontName) const {
    setDefaultFontEx(label, fontSize, fill, outline, 1, 1, fontName);
}

DefaultStyle* SystemStyle::getButtonDefaultStyle() const {
    // Nominal size 19, so 26 on a phone and 21 on iPad, in colour 35, (24, 206, 255).
    return DefaultStyle::create(getDefaultFont(), getDefaultButtonFontSize(), getColorValue(35));
}

DefaultStyle* SystemStyle::getProgressBarDefaultStyle() const {
    // Nominal size 16, so 23 on a phone and 18 on iPad, in colour 33, (112, 255, 112).
    return DefaultStyle::create(getDefaultFont(), static_cast<float>(getFontSize16()), getColorValue(33));
}

Color3B SystemStyle::converHexToCCC3(const std::string& text) const {
    // Read by hand rather than by "%x": an over-long text would overflow it.
    uint32_t value = 0;
    // The first character is skipped without being looked at, so the marker must be there:
    // "FF0000" would be read as F0000, giving (15, 0, 0).
    for (std::size_t i = 1; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        // The digits before a bad character still count: "#12G4" reads as 0x12, giving (0, 0, 18).
        if (digit < 0) break;
        // Unsigned shifting drops the oldest digits past eight. "#FF8040" gives (255, 128, 64),
        // and "#80FF8040" the same, as the top byte is not used.
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    engine::logDebug("%d\n", static_cast<int>(value));
    return Color3B(static_cast<uint8_t>((value >> 16) & 0xff), static_cast<uint8_t>((value >> 8) & 0xff),
                   static_cast<uint8_t>(value & 0xff));
}
