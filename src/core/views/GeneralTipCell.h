// GeneralTipCell: one paragraph of a text tip: a bullet ("promptItemBg.png" of the component skin sheet)
// at the first line beside a label wrapped to the rest of the width (style size 15, colour 28, font
// SystemStyle::kDefFontName). Its size is (width, the label's height). Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

class GeneralTipCell : public engine::Node {
public:
    static constexpr float kBulletGap = 10;

    // Null when the skin sheet or its bullet frame is missing.
    static GeneralTipCell* create(const std::string& text, float width);
    bool initCell(const std::string& text, float width);
};
