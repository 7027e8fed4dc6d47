// CustomLabel: a plain text label class; its factory makes an engine label with the text, face and size,
// the style sheet's default label size when the size is 0.
#pragma once

#include "engine/LabelTTF.h"

#include <cstdint>
#include <string>

class CustomLabel : public engine::LabelTTF {
public:
    static engine::LabelTTF* createLabel(const std::string& text, const std::string& fontName,
                                         uint16_t fontSize);
};
