// A text label. Font names are stored, never resolved; the text is measured with the engine's fixed
// metrics (engine/TextMetrics.h):
// - advance 0.5 x size for U+0020..U+007E, 1.0 x size for every other code point; "\n" breaks the line;
//   line height = size; results rounded up to whole points; greedy wrap at a space, between two
//   non-ASCII code points, or inside a word longer than the width.
// - Content size: no box (dimensions (0, 0)) -> the measured text; box (w, 0) -> w x (wrapped lines x
//   size); box (w, h) -> the box itself. Stroke and shadow do not change it.
// Every change of text, font, size, box or alignment rebuilds the label's texture at once (the count of
// rebuilds is readable); setting the same value again does nothing. Fill colour, stroke and shadow rebuild
// only when something changed and their update flag is true. The tint (setColor), the opacity and the
// blend pair (source alpha / one minus source alpha until set) are the node's display state and rebuild
// nothing.
// Headless: a rebuild only recomputes the content size; nothing is drawn. Anchor (0.5, 0.5).
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"
#include "engine/TextMetrics.h"

#include <string>

namespace engine {

enum TextVAlignment {
    kVerticalTextAlignmentTop = 0,
    kVerticalTextAlignmentCenter = 1,
    kVerticalTextAlignmentBottom = 2
};

// Everything that shapes a label's text, as one value.
struct FontDefinition {
    std::string m_fontName;
    float m_fontSize = 0;
    TextHAlignment m_alignment = kTextAlignmentCenter;
    TextVAlignment m_vertAlignment = kVerticalTextAlignmentTop;
    Size m_dimensions;
    Color3B m_fontFillColor = colors::white;
    bool m_shadowEnabled = false;
    Size m_shadowOffset;
    float m_shadowOpacity = 0;
    float m_shadowBlur = 0;
    bool m_strokeEnabled = false;
    Color3B m_strokeColor = colors::black;
    float m_strokeSize = 0;
    // Extra space between lines, for the markup renderer (plain labels do not use it).
    float m_lineSpacing = 0;
};

class LabelTTF : public Node, public RGBAProtocol {
public:
    static LabelTTF* create();
    static LabelTTF* create(const char* text, const char* fontName, float fontSize);
    static LabelTTF* create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                            TextHAlignment hAlignment);
    static LabelTTF* create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                            TextHAlignment hAlignment, TextVAlignment vAlignment);
    static LabelTTF* createWithFontDefinition(const char* text, const FontDefinition& definition);

    LabelTTF();

    // Empty text in "Helvetica" at size 12.
    bool init() override;
    bool initWithString(const char* text, const char* fontName, float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool initWithStringAndTextDefinition(const char* text, const FontDefinition& definition);

    // A null text counts as "".
    void setString(const char* text);
    const char* getString() const { return m_string.c_str(); }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fFontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_tDimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    void setFontFillColor(const Color3B& color, bool mustUpdateTexture = true);
    const Color3B& getFontFillColor() const { return m_textFillColor; }
    void enableStroke(const Color3B& color, float size, bool mustUpdateTexture = true);
    void disableStroke(bool mustUpdateTexture = true);
    bool isStrokeEnabled() const { return m_bStrokeEnabled; }
    const Color3B& getStrokeColor() const { return m_strokeColor; }
    float getStrokeSize() const { return m_fStrokeSize; }
    void enableShadow(const Size& offset, float opacity, float blur, bool mustUpdateTexture = true);
    void disableShadow(bool mustUpdateTexture = true);
    bool isShadowEnabled() const { return m_bShadowEnabled; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    float getShadowOpacity() const { return m_fShadowOpacity; }
    float getShadowBlur() const { return m_fShadowBlur; }

    FontDefinition getTextDefinition() const;
    void setTextDefinition(const FontDefinition& definition);

    // Rebuilds the texture now; true.
    bool updateTexture();
    unsigned int getTextureRebuildCount() const { return m_uRebuilds; }

    uint8_t getOpacity() const override { return m_cOpacity; }
    void setOpacity(uint8_t opacity) override { m_cOpacity = opacity; }
    const Color3B& getColor() const override { return m_tColor; }
    void setColor(const Color3B& color) override { m_tColor = color; }
    uint8_t getDisplayedOpacity() const override { return m_cOpacity; }
    void setBlendFunc(const BlendFunc& blend) { m_sBlendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_sBlendFunc; }

private:
    // A layout's loader reads an entry's texts straight into the label and builds it once.
    friend class LabelTTFLoader;
    void applyDefinition(const FontDefinition& definition);

    std::string m_string;
    std::string m_fontName = "Helvetica";
    float m_fFontSize = 12;
    Size m_tDimensions;
    TextHAlignment m_hAlignment = kTextAlignmentCenter;
    TextVAlignment m_vAlignment = kVerticalTextAlignmentTop;
    Color3B m_textFillColor = colors::white;
    bool m_bStrokeEnabled = false;
    Color3B m_strokeColor = colors::black;
    float m_fStrokeSize = 0;
    bool m_bShadowEnabled = false;
    Size m_shadowOffset;
    float m_fShadowOpacity = 0;
    float m_fShadowBlur = 0;
    unsigned int m_uRebuilds = 0;
    uint8_t m_cOpacity = 255;
    Color3B m_tColor = colors::white;
    BlendFunc m_sBlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
};

} // namespace engine
