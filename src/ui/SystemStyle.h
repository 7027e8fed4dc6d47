// SystemStyle: the style sheet's colour table and quality colours.
// Colour ids (DEFCOLOR): 0 to 47 interface colours, 1000 + q the colour of item quality q (1 to 6).
#pragma once

#include "engine/Color.h"

using DEFCOLOR = int;

class SystemStyle {
public:
    // The RGB of a colour id; black for an id the table does not list.
    static engine::Color3B getColorValue(DEFCOLOR id);
    static DEFCOLOR getQualityDefColor(int quality) { return 1000 + quality; }
    static engine::Color3B getQualityCCColor(int quality) { return getColorValue(1000 + quality); }
};
