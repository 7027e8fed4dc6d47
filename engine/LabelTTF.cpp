/*
 * Holds a label's text and style as plain fields and turns them into a content size; no glyphs are
 * drawn here. The create functions and initialisers fill the fields, and the setters change them
 * one at a time. Both lead to updateTexture, which counts a rebuild and measures the text anew.
 * The single-value setters return early when nothing changes, so the rebuild count follows real
 * changes.
 */
#include "engine/LabelTTF.h"

#include "engine/Create.h"

namespace engine {

LabelTTF* LabelTTF::create() {
    // A new label already is what init() makes: the empty text in Helvetica 12, which measures to the
    // zero size it has. Only its one build is counted, without measuring again.
    LabelTTF* label = engine::create<LabelTTF>();
    label->m_uRebuilds = 1;
    return label;
}

LabelTTF* LabelTTF::create(const char* text, const char* fontName, float fontSize) {
    return engine::create<LabelTTF>([&](LabelTTF* l) { return l->initWithString(text, fontName, fontSize); });
}

LabelTTF* LabelTTF::create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                           TextHAlignment hAlignment) {
    return engine::create<LabelTTF>([&](LabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, kVerticalTextAlignmentTop);
    });
}

LabelTTF* LabelTTF::create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                           TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return engine::create<LabelTTF>([&](LabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

LabelTTF* LabelTTF::createWithFontDefinition(const char* text, const FontDefinition& definition) {
    return engine::create<LabelTTF>(
        [&](LabelTTF* l) { return l->initWithStringAndTextDefinition(text, definition); });
}

// The anchor is set here and not in the initialisers, so a label that skips init() is centred too.
LabelTTF::LabelTTF() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool LabelTTF::init() {
    return initWithString("", "Helvetica", 12);
}

// The empty Size stands for no fixed dimensions given; text is centred across and placed at the
// top.
bool LabelTTF::initWithString(const char* text, const char* fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, Size(), kTextAlignmentCenter, kVerticalTextAlignmentTop);
}

// Writes the fields directly instead of through the setters, so the whole initialisation counts as
// one rebuild. Fill colour, stroke and shadow are left as they are. A null text or font name
// becomes the empty string.
bool LabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                              TextHAlignment hAlignment, TextVAlignment vAlignment) {
    m_string = text ? text : "";
    m_fontName = fontName ? fontName : "";
    m_fFontSize = fontSize;
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    return updateTexture();
}

// The definition carries the style only, so the text comes separately; both are in place before
// the one rebuild.
bool LabelTTF::initWithStringAndTextDefinition(const char* text, const FontDefinition& definition) {
    m_string = text ? text : "";
    applyDefinition(definition);
    return updateTexture();
}

void LabelTTF::setString(const char* text) {
    const char* t = text ? text : "";
    // Compares contents, not pointers, so a caller's reused buffer with new text is still noticed,
    // and null equals an empty text.
    if (m_string == t) return;
    m_string = t;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (m_fontName == fontName) return;
    m_fontName = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float fontSize) {
    if (m_fFontSize == fontSize) return;
    m_fFontSize = fontSize;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (m_tDimensions == dimensions) return;
    m_tDimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (m_hAlignment == alignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (m_vAlignment == alignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

// With mustUpdateTexture false only the field changes, and the rebuild count stays, so several
// style changes can share one later rebuild. The stroke and shadow methods work the same way.
void LabelTTF::setFontFillColor(const Color3B& color, bool mustUpdateTexture) {
    if (m_textFillColor == color) return;
    m_textFillColor = color;
    if (mustUpdateTexture) updateTexture();
}

void LabelTTF::enableStroke(const Color3B& color, float size, bool mustUpdateTexture) {
    // Must be worked out before the fields are overwritten. Turning the stroke on counts as a
    // change even when colour and size are the same as before.
    bool changed = !m_bStrokeEnabled || m_strokeColor != color || m_fStrokeSize != size;
    m_bStrokeEnabled = true;
    m_strokeColor = color;
    m_fStrokeSize = size;
    if (changed && mustUpdateTexture) updateTexture();
}

void LabelTTF::disableStroke(bool mustUpdateTexture) {
    if (!m_bStrokeEnabled) return;
    // Colour and size are kept, so getTextDefinition still reports them beside the cleared flag.
    m_bStrokeEnabled = false;
    if (mustUpdateTexture) updateTexture();
}

void LabelTTF::enableShadow(const Size& offset, float opacity, float blur, bool mustUpdateTexture) {
    // Taken before the assignments below, like the stroke's; a shadow that was off always counts
    // as changed.
    bool changed = !m_bShadowEnabled || !(m_shadowOffset == offset) || m_fShadowOpacity != opacity ||
                   m_fShadowBlur != blur;
    m_bShadowEnabled = true;
    m_shadowOffset = offset;
    m_fShadowOpacity = opacity;
    m_fShadowBlur = blur;
    if (changed && mustUpdateTexture) updateTexture();
}

void LabelTTF::disableShadow(bool mustUpdateTexture) {
    if (!m_bShadowEnabled) return;
    m_bShadowEnabled = false;
    if (mustUpdateTexture) updateTexture();
}

// Copies the same fields that applyDefinition writes back, so a definition read from one label
// gives another the same style. A style field added to one list must be added to the other, or it
// is lost on the way.
FontDefinition LabelTTF::getTextDefinition() const {
    FontDefinition d;
    d.m_fontName = m_fontName;
    d.m_fontSize = m_fFontSize;
    d.m_alignment = m_hAlignment;
    d.m_vertAlignment = m_vAlignment;
    d.m_dimensions = m_tDimensions;
    d.m_fontFillColor = m_textFillColor;
    d.m_shadowEnabled = m_bShadowEnabled;
    d.m_shadowOffset = m_shadowOffset;
    d.m_shadowOpacity = m_fShadowOpacity;
    d.m_shadowBlur = m_fShadowBlur;
    d.m_strokeEnabled = m_bStrokeEnabled;
    d.m_strokeColor = m_strokeColor;
    d.m_strokeSize = m_fStrokeSize;
    return d;
}

// Rebuilds once, however many fields differ, and also when none do: there is no comparison here.
// Changing font name, size and dimensions through their setters would count three rebuilds.
void LabelTTF::setTextDefinition(const FontDefinition& definition) {
    applyDefinition(definition);
    updateTexture();
}

// Only stores the fields; callers must run updateTexture afterwards, or the content size still
// belongs to the old style.
void LabelTTF::applyDefinition(const FontDefinition& d) {
    m_fontName = d.m_fontName;
    m_fFontSize = d.m_fontSize;
    m_hAlignment = d.m_alignment;
    m_vAlignment = d.m_vertAlignment;
    m_tDimensions = d.m_dimensions;
    m_textFillColor = d.m_fontFillColor;
    m_bShadowEnabled = d.m_shadowEnabled;
    m_shadowOffset = d.m_shadowOffset;
    m_fShadowOpacity = d.m_shadowOpacity;
    m_fShadowBlur = d.m_shadowBlur;
    m_bStrokeEnabled = d.m_strokeEnabled;
    m_strokeColor = d.m_strokeColor;
    m_fStrokeSize = d.m_strokeSize;
}

// Vertical alignment, colour, stroke and shadow are not passed to the measuring, so changing them
// raises the count but leaves the size alone. The result is always true, which makes the
// initialisers that return it succeed for any text and font name.
bool LabelTTF::updateTexture() {
    ++m_uRebuilds;
    setContentSize(measureText(m_string, m_fontName, m_fFontSize, m_hAlignment, m_tDimensions));
    return true;
}

} // namespace engine
