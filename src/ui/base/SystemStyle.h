// SystemStyle: the style sheet: the default font, font sizes by role, the colour table and quality colours.
// Colour ids (DEFCOLOR): 0 to 47 interface colours, 1000 + q the colour of item quality q (1 to 6).
// Labels that want the game's own font name "FZZhunYuan-M02S" explicitly; the default font is "Arial".
#pragma once

#include "engine/Color.h"

namespace engine {
class LabelTTF;
}

using DEFCOLOR = int;

class SystemStyle {
public:
    // The RGB of a colour id; black for an id the table does not list.
    static engine::Color3B getColorValue(DEFCOLOR id);
    static DEFCOLOR getQualityDefColor(int quality) { return 1000 + quality; }
    static engine::Color3B getQualityCCColor(int quality) { return getColorValue(1000 + quality); }

    static const char* getDefaultFont() { return "Arial"; }
    // The font sizes named 22, 20, 16 and 15, at the design resolution.
    static int getFontSize22() { return 22; }
    static int getFontSize16() { return 16; }
    static int getFontSize20() { return 20; }
    static int getFontSize15() { return 15; }
    // The label's text colour becomes the colour of the id; a null label is ignored.
    static void setColor(engine::LabelTTF* label, DEFCOLOR color);
    // Font name, size and colour at once; a null label is ignored.
    static void setDefaultFont(engine::LabelTTF* label, float fontSize, DEFCOLOR color, const char* fontName);
};
