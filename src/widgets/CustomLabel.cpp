/*
 * Turns a size of 0 into the style sheet's default; the result is a plain engine label, not a
 * CustomLabel.
 */
#include "widgets/CustomLabel.h"

#include "ui/base/SystemStyle.h"

engine::LabelTTF* CustomLabel::createLabel(const std::string& text, const std::string& fontName,
                                           uint16_t fontSize) {
    const float size = fontSize == 0 ? style()->getLabelDefaultFontSize() : static_cast<float>(fontSize);
    return engine::LabelTTF::create(text.c_str(), fontName.c_str(), size);
}
