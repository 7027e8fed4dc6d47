// XStrokeLabel: a label drawn once, at creation, into a render texture with a one-point outline
// (24 copies in RGB (0, 41, 59) around the centre, then the fill colour over them). The canvas is the
// text's size plus 2 each way, whole pixels; the label shows it through a flipped sprite at (0, 0).
// Defaults: the style sheet's default font, label font size (for 0) and colour id 28 (for 0).
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "ui/base/SystemStyle.h"

#include <string>

class XStrokeLabel : public engine::Sprite {
public:
    static XStrokeLabel* create(const std::string& text, float fontSize, DEFCOLOR color,
                                const char* fontName);
    ~XStrokeLabel() override;

    bool initStroke(const std::string& text, float fontSize, DEFCOLOR color, const char* fontName);
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    const engine::Color3B& getFillColor() const { return m_fillColor; }
    engine::Sprite* getCanvasSprite() const { return m_pCanvas; }

private:
    std::string m_fontName;
    float m_fontSize = 0;
    engine::Color3B m_fillColor;
    engine::Sprite* m_pCanvas = nullptr; // a child
};
