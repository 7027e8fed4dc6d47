// A text label: text, font name and size, fill colour, opacity, outline and shadow.
//
// Headless: nothing is drawn. The content size is the text's measure (engine/TextMetrics.h): the
// measured text without dimensions, the dimensions' width by the wrapped lines with a zero height, the
// dimensions themselves otherwise; outline and shadow do not change it. Setting the same text again
// does nothing. Outline and shadow rebuild the texture (counted) only when something changed and the
// caller asks for it. Font names are stored, never resolved. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <string>

namespace engine {

class LabelTTF : public Node, public RGBAProtocol {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, int hAlignment);
    LabelTTF();

    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, int hAlignment);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return m_string; }

    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(int alignment);
    int getHorizontalAlignment() const { return m_hAlignment; }

    uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(uint8_t opacity) override { m_opacity = opacity; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }
    uint8_t getDisplayedOpacity() const override { return m_opacity; }

    void enableStroke(const Color3B& color, float width, bool updateTexture);
    void disableStroke(bool updateTexture);
    bool isStrokeEnabled() const { return m_strokeEnabled; }
    const Color3B& getStrokeColor() const { return m_strokeColor; }
    float getStrokeSize() const { return m_strokeSize; }

    void enableShadow(const Size& offset, float opacity, float blur, bool updateTexture);
    void disableShadow(bool updateTexture);
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    float getShadowOpacity() const { return m_shadowOpacity; }
    float getShadowBlur() const { return m_shadowBlur; }

    // How many times the texture was rebuilt (text, font and outline or shadow changes).
    int getTextureRebuildCount() const { return m_rebuilds; }

protected:
    // Measures the text again and counts a texture rebuild.
    virtual void updateTexture();

private:
    std::string m_string;
    std::string m_fontName;
    float m_fontSize = 0;
    Size m_dimensions;
    int m_hAlignment = 0;
    Color3B m_color{255, 255, 255};
    uint8_t m_opacity = 255;
    bool m_strokeEnabled = false;
    Color3B m_strokeColor{0, 0, 0};
    float m_strokeSize = 0;
    bool m_shadowEnabled = false;
    Size m_shadowOffset;
    float m_shadowOpacity = 0;
    float m_shadowBlur = 0;
    int m_rebuilds = 0;
};

} // namespace engine
