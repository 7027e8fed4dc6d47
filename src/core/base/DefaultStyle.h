// DefaultStyle: a font name, a font size and a colour as one value, which the style sheet hands to
// buttons and progress bars. A new style has the font "", size 0 and white.
#pragma once

#include "engine/Color.h"
#include "engine/Object.h"

#include <string>

class DefaultStyle : public engine::Object {
public:
    static DefaultStyle* create(const std::string& font, float fontSize, const engine::Color3B& color);
    bool init(const std::string& font, float fontSize, const engine::Color3B& color);

    std::string getDefaultFont() const { return m_font; }
    float getDefaultFontSize() const { return m_fontSize; }
    engine::Color3B getDefaultColor() const { return m_color; }

private:
    std::string m_font;
    engine::Color3B m_color{255, 255, 255};
    float m_fontSize = 0;
};
