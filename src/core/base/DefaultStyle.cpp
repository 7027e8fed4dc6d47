#include "core/base/DefaultStyle.h"

DefaultStyle* DefaultStyle::create(const std::string& font, float fontSize, const engine::Color3B& color) {
    auto* style = new DefaultStyle();
    style->init(font, fontSize, color);
    style->autorelease();
    return style;
}

bool DefaultStyle::init(const std::string& font, float fontSize, const engine::Color3B& color) {
    m_font = font;
    m_fontSize = fontSize;
    m_color = color;
    return true;
}
