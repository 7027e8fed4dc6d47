#include "ui/base/SystemStyle.h"

#include "engine/LabelTTF.h"

#include <initializer_list>

namespace {
struct ColourGroup {
    engine::Color3B rgb;
    std::initializer_list<int> ids;
};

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
} // namespace

engine::Color3B SystemStyle::getColorValue(DEFCOLOR id) {
    for (const ColourGroup& group : kColours)
        for (int member : group.ids)
            if (member == id) return group.rgb;
    return engine::colors::black;
}

void SystemStyle::setColor(engine::LabelTTF* label, DEFCOLOR color) {
    if (label) label->setColor(getColorValue(color));
}

void SystemStyle::setDefaultFont(engine::LabelTTF* label, float fontSize, DEFCOLOR color,
                                 const char* fontName) {
    if (!label) return;
    label->setFontName(fontName ? fontName : getDefaultFont());
    label->setFontSize(fontSize);
    setColor(label, color);
}
