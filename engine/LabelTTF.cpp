#include "engine/LabelTTF.h"

#include "engine/TextMetrics.h"

namespace engine {

namespace {
LabelTTF* finish(LabelTTF* label, bool ok) {
    if (!ok) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}
} // namespace

LabelTTF* LabelTTF::create() {
    auto* label = new LabelTTF();
    return finish(label, label->init());
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* label = new LabelTTF();
    return finish(label, label->initWithString(text, fontName, fontSize, Size(), kTextAlignmentCenter));
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, int hAlignment) {
    auto* label = new LabelTTF();
    return finish(label, label->initWithString(text, fontName, fontSize, dimensions, hAlignment));
}

LabelTTF::LabelTTF() = default;

bool LabelTTF::init() {
    return initWithString("", "Helvetica", 12, Size(), kTextAlignmentCenter);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, int hAlignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    m_string = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_string) return;
    m_string = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& name) {
    if (name == m_fontName) return;
    m_fontName = name;
    updateTexture();
}

void LabelTTF::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(int alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void LabelTTF::enableStroke(const Color3B& color, float width, bool updateTextureNow) {
    bool changed = !m_strokeEnabled || m_strokeColor != color || m_strokeSize != width;
    m_strokeEnabled = true;
    m_strokeColor = color;
    m_strokeSize = width;
    if (changed && updateTextureNow) updateTexture();
}

void LabelTTF::disableStroke(bool updateTextureNow) {
    if (!m_strokeEnabled) return;
    m_strokeEnabled = false;
    if (updateTextureNow) updateTexture();
}

void LabelTTF::enableShadow(const Size& offset, float opacity, float blur, bool updateTextureNow) {
    bool changed =
        !m_shadowEnabled || m_shadowOffset != offset || m_shadowOpacity != opacity || m_shadowBlur != blur;
    m_shadowEnabled = true;
    m_shadowOffset = offset;
    m_shadowOpacity = opacity;
    m_shadowBlur = blur;
    if (changed && updateTextureNow) updateTexture();
}

void LabelTTF::disableShadow(bool updateTextureNow) {
    if (!m_shadowEnabled) return;
    m_shadowEnabled = false;
    if (updateTextureNow) updateTexture();
}

void LabelTTF::updateTexture() {
    Size box = m_dimensions.width > 0 ? m_dimensions : Size(-1, -1);
    setContentSize(measureText(m_string, m_fontName, m_fontSize, m_hAlignment, box));
    ++m_rebuilds;
}

} // namespace engine
