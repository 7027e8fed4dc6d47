// HTMLLabelTTF: a sprite whose texture is its text rendered as font markup
// ("<font size=N color='#rrggbb'>text</font>" runs, as LanguageManager::getHTMLText writes them); the
// label never parses the markup, it hands the whole string to the engine's markup renderer
// (engine/MarkupText.h) with its style and a line spacing.
//
// Rebuilds: every change of what is drawn renders the whole text at once into a new texture whose size
// is the laid-out text (or the box); the texture rect and content size follow it. Font, size, box and
// alignments rebuild only when the value changed and the text is not empty; shadow, outline and fill
// only when something changed and their update flag is set. setColor is the fill colour: the node colour
// recolours the text itself (runs without a colour of their own), it is not a tint.
// Text from the server or players must be escaped (LanguageManager::escapeMarkup) before it is put in.
// Main thread only.
#pragma once

#include "engine/LabelProtocol.h"
#include "engine/LabelTTF.h"
#include "engine/MarkupText.h"
#include "engine/Sprite.h"

#include <string>

class HTMLLabelTTF : public engine::Sprite, public engine::LabelProtocol {
public:
    // Empty text in "Helvetica" 12, no box, left and top alignment.
    static HTMLLabelTTF* create();
    // No box, centre and top alignment.
    static HTMLLabelTTF* create(const char* text, const char* fontName, float fontSize);
    static HTMLLabelTTF* create(const char* text, const char* fontName, float fontSize,
                                const engine::Size& dimensions, engine::TextHAlignment hAlignment);
    static HTMLLabelTTF* create(const char* text, const char* fontName, float fontSize,
                                const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                engine::TextVAlignment vAlignment);
    static HTMLLabelTTF* createWithFontDefinition(const char* text, const engine::FontDefinition& definition);
    // Empties label and hangs a new outlined, shadowed rich-text label under it, at its anchor; null
    // without a label. LanguageManager::createHTML reaches it through the markup port.
    static HTMLLabelTTF* createUnder(engine::LabelTTF* label);

    HTMLLabelTTF();
    ~HTMLLabelTTF() override;

    bool init() override;
    // No box, left and top alignment.
    bool initWithString(const char* text, const char* fontName, float fontSize);
    // Top alignment.
    bool initWithString(const char* text, const char* fontName, float fontSize,
                        const engine::Size& dimensions, engine::TextHAlignment hAlignment);
    bool initWithString(const char* text, const char* fontName, float fontSize,
                        const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                        engine::TextVAlignment vAlignment);
    bool initWithStringAndTextDefinition(const char* text, const engine::FontDefinition& definition);

    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const override { return m_textFillColor; }
    // A null text is refused with an assertion; the same text rebuilds nothing.
    void setString(const char* text) override;
    const char* getString() const override { return m_string.c_str(); }

    void setHorizontalAlignment(engine::TextHAlignment alignment);
    engine::TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(engine::TextVAlignment alignment);
    engine::TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setDimensions(const engine::Size& dimensions);
    const engine::Size& getDimensions() const { return m_tDimensions; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fFontSize; }
    void setFontName(const char* fontName);
    const char* getFontName() const { return m_pFontName.c_str(); }

    void enableShadow(const engine::Size& shadowOffset, float shadowOpacity, float shadowBlur,
                      bool mustUpdateTexture = true);
    void disableShadow(bool mustUpdateTexture = true);
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const engine::Size& getShadowOffset() const { return m_shadowOffset; }
    float getShadowOpacity() const { return m_shadowOpacity; }
    float getShadowBlur() const { return m_shadowBlur; }
    void enableStroke(const engine::Color3B& strokeColor, float strokeSize, bool mustUpdateTexture = true);
    void disableStroke(bool mustUpdateTexture = true);
    bool isStrokeEnabled() const { return m_strokeEnabled; }
    const engine::Color3B& getStrokeColor() const { return m_strokeColor; }
    float getStrokeSize() const { return m_strokeSize; }
    void setFontFillColor(const engine::Color3B& tintColor, bool mustUpdateTexture = true);
    const engine::Color3B& getFontFillColor() const { return m_textFillColor; }
    void setStrokeColor(const engine::Color3B& color);
    // Kept, not drawn (the outline drawn is the stroke size).
    void setStrokWidth(float width);
    float getStrokWidth() const { return m_strokeWidth; }
    // Stored as given on the shipping phone platform and the tablet, doubled on the other phone
    // platform, left as it was elsewhere; rebuilds whenever it differs from the stored value.
    void setLineSpace(float spacing);
    float getLineSpace() const { return m_lineSpacing; }

    void setTextDefinition(const engine::FontDefinition& definition);
    // The style as set, not scaled for the screen.
    engine::FontDefinition getTextDefinition() const;

    // What the last rebuild rendered, and how many rebuilds there were.
    const engine::MarkupLayout& getRenderedText() const { return m_rendered; }
    unsigned int getTextureRebuildCount() const { return m_rebuilds; }

protected:
    bool updateTexture();
    void _updateWithTextDefinition(const engine::FontDefinition& definition, bool mustUpdateTexture);
    engine::FontDefinition _prepareTextDefinition(bool adjustForResolution) const;

private:
    engine::Size m_tDimensions;
    engine::TextHAlignment m_hAlignment = engine::kTextAlignmentCenter;
    engine::TextVAlignment m_vAlignment = engine::kVerticalTextAlignmentTop;
    std::string m_pFontName;
    float m_fFontSize = 0;
    std::string m_string;
    bool m_shadowEnabled = false;
    engine::Size m_shadowOffset;
    float m_shadowOpacity = 0;
    float m_shadowBlur = 0;
    bool m_strokeEnabled = false;
    engine::Color3B m_strokeColor{0, 0, 0};
    float m_strokeSize = 0;
    engine::Color3B m_textFillColor{255, 255, 255};
    float m_strokeWidth = 0;
    float m_lineSpacing = 0;

    engine::MarkupLayout m_rendered;
    unsigned int m_rebuilds = 0;
};
