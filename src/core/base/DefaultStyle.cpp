/*
 * Passes the font, size and colour through engine::create to init, which copies them into the
 * style and always reports success.
 */
#include "core/base/DefaultStyle.h"

#include "engine/Create.h"

DefaultStyle* DefaultStyle::create(const std::string& font, float fontSize, const engine::Color3B& color) {
    return engine::create<DefaultStyle>(&DefaultStyle::init, font, fontSize, color);
}

bool DefaultStyle::init(const std::string& font, float fontSize, const engine::Color3B& color) {
    m_font = font;
    m_fontSize = fontSize;
    m_color = color;
    return true;
}
