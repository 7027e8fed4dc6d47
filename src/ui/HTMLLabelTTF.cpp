/*
 * Keeps a text and its style, and renders both into the sprite's texture. The setters store a
 * value and, if it changed, call updateTexture, which takes a screen-scaled style from
 * _prepareTextDefinition, lays the markup out and replaces texture, rect and size. Nothing is
 * batched: each setter that renders does so before it returns, so several changes cost several
 * renderings unless they are made with the update flag off or through one FontDefinition.
 */
#include "ui/HTMLLabelTTF.h"

#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {
// Target platforms that store the line spacing as given and the one that doubles it.
constexpr int kAndroid = 3;
constexpr int kIPhone = 4;
constexpr int kIPad = 5;

// Larger renderings are refused (the label shows nothing): a text never needs more than a few screens.
constexpr long long kMaxTextPixels = 2048LL * 2048LL;

float contentScale() {
    return Director::sharedDirector()->getContentScaleFactor();
}

} // namespace

HTMLLabelTTF* HTMLLabelTTF::create() {
    return engine::create<HTMLLabelTTF>(&HTMLLabelTTF::init);
}

HTMLLabelTTF* HTMLLabelTTF::create(const char* text, const char* fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), kTextAlignmentCenter, kVerticalTextAlignmentTop);
}

HTMLLabelTTF* HTMLLabelTTF::create(const char* text, const char* fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, kVerticalTextAlignmentTop);
}

HTMLLabelTTF* HTMLLabelTTF::create(const char* text, const char* fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    // A lambda is used because initWithString is overloaded, so its bare member pointer could not
    // be deduced by the template.
    return engine::create<HTMLLabelTTF>([&](HTMLLabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

HTMLLabelTTF* HTMLLabelTTF::createWithFontDefinition(const char* text, const FontDefinition& definition) {
    return engine::create<HTMLLabelTTF>(
        [&](HTMLLabelTTF* l) { return l->initWithStringAndTextDefinition(text, definition); });
}

// The plain label stays as the parent and is emptied so that its own text does not show behind the
// rich one. Its anchor is copied once; later changes to it do not reach the new label. Each call
// adds another child, as an earlier one is not looked for.
HTMLLabelTTF* HTMLLabelTTF::createUnder(LabelTTF* label) {
    if (!label) return nullptr;
    label->setString("");
    HTMLLabelTTF* html = create();
    if (!html) return nullptr;
    // Stroke and shadow each render at once, even for the empty text, so the label comes back with
    // three rebuilds counted: one from init and one from each of these calls.
    html->enableStroke(Color3B(0, 34, 48), 2.0f, true);
    html->enableShadow(Size(0, -2), 1.0f, 2.0f, true);
    html->ignoreAnchorPointForPosition(false);
    html->setAnchorPoint(label->getAnchorPoint());
    label->addChild(html);
    return html;
}

HTMLLabelTTF::HTMLLabelTTF() {
    m_hAlignment = kTextAlignmentCenter;
}

HTMLLabelTTF::~HTMLLabelTTF() = default;

bool HTMLLabelTTF::init() {
    return initWithString("", "Helvetica", 12);
}

bool HTMLLabelTTF::initWithString(const char* text, const char* fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, Size(), kTextAlignmentLeft, kVerticalTextAlignmentTop);
}

bool HTMLLabelTTF::initWithString(const char* text, const char* fontName, float fontSize,
                                  const Size& dimensions, TextHAlignment hAlignment) {
    return initWithString(text, fontName, fontSize, dimensions, hAlignment, kVerticalTextAlignmentTop);
}

bool HTMLLabelTTF::initWithString(const char* text, const char* fontName, float fontSize,
                                  const Size& dimensions, TextHAlignment hAlignment,
                                  TextVAlignment vAlignment) {
    // The call must name Sprite: a plain init() would come back here through HTMLLabelTTF::init
    // and never end.
    if (!Sprite::init()) return false;
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_pFontName = fontName ? fontName : "";
    m_fFontSize = fontSize;
    // Comes last because it renders at once, with the fields set above. Those are written
    // directly, not through the setters, so a new label is rendered once.
    setString(text);
    return true;
}

bool HTMLLabelTTF::initWithStringAndTextDefinition(const char* text, const FontDefinition& definition) {
    if (!Sprite::init()) return false;
    // The flag is off because setString does the rendering, after the style is in place.
    _updateWithTextDefinition(definition, false);
    setString(text);
    return true;
}

void HTMLLabelTTF::setColor(const Color3B& color) {
    setFontFillColor(color, true);
}

void HTMLLabelTTF::setString(const char* text) {
    // The former text and texture stay as they were.
    if (!text) {
        ENGINE_ASSERT(false, "Invalid string");
        return;
    }
    // A first empty text still renders, so a fresh label holds its (empty) rendering.
    if (m_string == text && m_rebuilds > 0) return;
    m_string = text;
    updateTexture();
}

void HTMLLabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    // While the text is empty the new value is only stored; the next setString with a text renders
    // with it. The same holds for the vertical alignment, box, font size and font name.
    if (!m_string.empty()) updateTexture();
}

void HTMLLabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    if (!m_string.empty()) updateTexture();
}

void HTMLLabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_tDimensions) return;
    m_tDimensions = dimensions;
    if (!m_string.empty()) updateTexture();
}

void HTMLLabelTTF::setFontSize(float fontSize) {
    if (fontSize == m_fFontSize) return;
    m_fFontSize = fontSize;
    if (!m_string.empty()) updateTexture();
}

void HTMLLabelTTF::setFontName(const char* fontName) {
    // A null name counts as the empty name, so setting null twice changes nothing the second time.
    const char* name = fontName ? fontName : "";
    if (m_pFontName == name) return;
    m_pFontName = name;
    if (!m_string.empty()) updateTexture();
}

void HTMLLabelTTF::enableShadow(const Size& shadowOffset, float shadowOpacity, float shadowBlur,
                                bool mustUpdateTexture) {
    // Compared before the fields are overwritten. Values passed with the flag off are stored all
    // the same, so repeating the call with the flag on finds no change and renders nothing; some
    // other rebuild has to bring them to the screen.
    bool changed = !m_shadowEnabled || !(m_shadowOffset == shadowOffset) ||
                   m_shadowOpacity != shadowOpacity || m_shadowBlur != shadowBlur;
    m_shadowEnabled = true;
    m_shadowOffset = shadowOffset;
    m_shadowOpacity = shadowOpacity;
    m_shadowBlur = shadowBlur;
    if (changed && mustUpdateTexture) updateTexture();
}

void HTMLLabelTTF::disableShadow(bool mustUpdateTexture) {
    if (!m_shadowEnabled) return;
    // Only the switch is cleared. Offset, opacity and blur are kept, and the getters still return
    // them.
    m_shadowEnabled = false;
    if (mustUpdateTexture) updateTexture();
}

void HTMLLabelTTF::enableStroke(const Color3B& strokeColor, float strokeSize, bool mustUpdateTexture) {
    bool changed = !m_strokeEnabled || m_strokeColor != strokeColor || m_strokeSize != strokeSize;
    m_strokeEnabled = true;
    m_strokeColor = strokeColor;
    m_strokeSize = strokeSize;
    if (changed && mustUpdateTexture) updateTexture();
}

void HTMLLabelTTF::disableStroke(bool mustUpdateTexture) {
    if (!m_strokeEnabled) return;
    m_strokeEnabled = false;
    if (mustUpdateTexture) updateTexture();
}

void HTMLLabelTTF::setFontFillColor(const Color3B& tintColor, bool mustUpdateTexture) {
    if (m_textFillColor == tintColor) return;
    m_textFillColor = tintColor;
    if (mustUpdateTexture) updateTexture();
}

// Unlike enableStroke this does not switch the outline on, yet a changed colour renders even while
// the outline is off.
void HTMLLabelTTF::setStrokeColor(const Color3B& color) {
    if (m_strokeColor == color) return;
    m_strokeColor = color;
    updateTexture();
}

void HTMLLabelTTF::setStrokWidth(float width) {
    if (m_strokeWidth == width) return;
    m_strokeWidth = width;
    updateTexture();
}

void HTMLLabelTTF::setLineSpace(float spacing) {
    if (spacing == m_lineSpacing) return;
    const int platform = Application::getTargetPlatform();
    if (platform == kAndroid || platform == kIPad)
        m_lineSpacing = spacing;
    else if (platform == kIPhone)
        m_lineSpacing = spacing * 2;
    updateTexture();
}

void HTMLLabelTTF::setTextDefinition(const FontDefinition& definition) {
    _updateWithTextDefinition(definition, true);
}

FontDefinition HTMLLabelTTF::getTextDefinition() const {
    return _prepareTextDefinition(false);
}

void HTMLLabelTTF::_updateWithTextDefinition(const FontDefinition& d, bool mustUpdateTexture) {
    m_tDimensions = d.m_dimensions;
    m_hAlignment = d.m_alignment;
    m_vAlignment = d.m_vertAlignment;
    m_pFontName = d.m_fontName;
    m_fFontSize = d.m_fontSize;
    // Shadow and stroke are touched only when the definition enables them; otherwise the label
    // keeps what it had. The flags are off so that the whole definition costs one rendering, at
    // the end.
    if (d.m_shadowEnabled) enableShadow(d.m_shadowOffset, d.m_shadowOpacity, d.m_shadowBlur, false);
    if (d.m_strokeEnabled) enableStroke(d.m_strokeColor, d.m_strokeSize, false);
    setFontFillColor(d.m_fontFillColor, false);
    if (mustUpdateTexture) updateTexture();
}

// Turns the fields into a FontDefinition. With adjustForResolution, lengths given in points become
// pixels for the renderer; without it they are returned as set. Line spacing, shadow blur and
// opacity are passed on unscaled in both cases.
FontDefinition HTMLLabelTTF::_prepareTextDefinition(bool adjustForResolution) const {
    const float scale = adjustForResolution ? contentScale() : 1.0f;
    FontDefinition d;
    d.m_lineSpacing = m_lineSpacing;
    // Only the scaled size is cut to a whole number: 13 at a scale of 1.5 is 19.5 and becomes 19,
    // while the unscaled 13.5 stays 13.5.
    d.m_fontSize = adjustForResolution ? std::trunc(m_fFontSize * scale) : m_fFontSize;
    d.m_fontName = m_pFontName;
    d.m_alignment = m_hAlignment;
    d.m_vertAlignment = m_vAlignment;
    d.m_dimensions = Size(m_tDimensions.width * scale, m_tDimensions.height * scale);
    d.m_strokeEnabled = m_strokeEnabled;
    d.m_strokeColor = m_strokeColor;
    d.m_strokeSize = m_strokeSize * scale;
    d.m_shadowEnabled = m_shadowEnabled;
    d.m_shadowBlur = m_shadowBlur;
    d.m_shadowOpacity = m_shadowOpacity;
    d.m_shadowOffset = Size(m_shadowOffset.width * scale, m_shadowOffset.height * scale);
    d.m_fontFillColor = m_textFillColor;
    return d;
}

// Renders the text anew and returns true in every case, also when there is nothing to show.
// Callers can tell an empty result by the empty texture rect.
bool HTMLLabelTTF::updateTexture() {
    ++m_rebuilds;
    const FontDefinition d = _prepareTextDefinition(true);
    m_rendered = layoutMarkup(m_string, d);
    // Rounded up so that a partly covered pixel still fits: a layout 100.2 wide needs 101 pixels.
    // The 64-bit type keeps the product below from overflowing an int.
    const long long wide = static_cast<long long>(std::ceil(m_rendered.size.width));
    const long long high = static_cast<long long>(std::ceil(m_rendered.size.height));
    RefPtr<Texture2D> texture;
    if (wide > 0 && high > 0) {
        // Tested before the buffer is allocated, at 4 bytes a pixel. Exactly 2048 x 2048 still
        // passes the first limit.
        if (wide * high <= kMaxTextPixels && ImageCodec::sizeAccepted(wide, high)) {
            // Headless: the pixels stay clear; the runs are the rendering.
            const std::vector<unsigned char> clear(static_cast<std::size_t>(wide * high * 4), 0);
            // Falls back to 1 so that the division to points below never divides by zero.
            const float scale = contentScale() > 0 ? contentScale() : 1.0f;
            auto* t = new Texture2D();
            texture = t;
            // Gives up the reference from new, leaving the RefPtr as owner; setting it to null
            // after a failed initWithData then frees the texture.
            t->release();
            if (!t->initWithData(clear.data(), clear.size(), Texture2D::PixelFormat::RGBA8888,
                                 static_cast<int>(wide), static_cast<int>(high),
                                 Size(m_rendered.size.width / scale, m_rendered.size.height / scale)))
                texture = nullptr;
        } else {
            log("HTMLLabelTTF: text too large to render (%lld x %lld)", wide, high);
            // The layout is emptied too, so getRenderedText agrees with the blank sprite.
            m_rendered = MarkupLayout();
        }
    }
    setTexture(texture.get());
    // Without a texture the size is zero, so the rect of the previous text does not linger.
    Size points = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(Point(), points));
    return true;
}
