/*
 * Renders a text with its outline into an off-screen texture and shows the result as a child
 * sprite. The font values are settled first, then a temporary label is stamped repeatedly into the
 * canvas, outline before fill. The stored font and colour describe that one drawing; nothing here
 * redraws it.
 */
#include "widgets/XStrokeLabel.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/RenderTexture.h"

#include <cmath>

XStrokeLabel* XStrokeLabel::create(const std::string& text, float fontSize, DEFCOLOR color,
                                   const char* fontName) {
    return engine::create<XStrokeLabel>(
        [&](XStrokeLabel* l) { return l->initStroke(text, fontSize, color, fontName); });
}

XStrokeLabel::~XStrokeLabel() = default;

// Fails only when the base sprite does. Without a label or canvas it still succeeds, with
// m_pCanvas left null, so users of getCanvasSprite must allow for that.
bool XStrokeLabel::initStroke(const std::string& text, float fontSize, DEFCOLOR color, const char* fontName) {
    if (!engine::Sprite::init()) return false;
    SystemStyle& style = *::style();
    m_fontName = fontName ? fontName : style.getDefaultFont();
    m_fontSize = fontSize != 0 ? fontSize : style.getLabelDefaultFontSize();
    m_fillColor = style.getColorValue(color != 0 ? color : 28);

    engine::LabelTTF* label = engine::LabelTTF::create(text.c_str(), m_fontName.c_str(), m_fontSize);
    if (!label) return true;
    const engine::Size size = label->getContentSize();
    // The extra 2 leaves one point on either side for the outline; a text 50.5 wide gets a canvas
    // of 52.
    const int w = static_cast<int>(size.width + 2);
    const int h = static_cast<int>(size.height + 2);
    engine::RenderTexture* canvas = engine::RenderTexture::create(w, h);
    // An empty text has nothing to draw.
    if (!canvas) return true;
    label->setColor(engine::Color3B(0, 41, 59));
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    canvas->begin();
    // Steps of 15 degrees on a circle of radius 1: angle 0 shifts the copy one point up, angle 90
    // one point right.
    for (int angle = 0; angle < 360; angle += 15) {
        const double r = angle * M_PI / 180;
        label->setPosition(engine::Point(static_cast<float>(std::sin(r) + w / 2.0),
                                         static_cast<float>(std::cos(r) + h / 2.0)));
        label->visit();
    }
    label->setColor(m_fillColor);
    label->setOpacity(255);
    label->setPosition(engine::Point(w / 2.0f, h / 2.0f));
    // Drawn last, so the fill covers the middle of the outline copies.
    label->visit();
    canvas->end();
    canvas->getTexture()->setAliasTexParameters();

    m_pCanvas = engine::Sprite::createWithTexture(canvas->getTexture());
    if (!m_pCanvas) return true;
    setContentSize(m_pCanvas->getContentSize());
    m_pCanvas->setAnchorPoint(engine::Point(0, 0));
    m_pCanvas->setPosition(engine::Point(0, 0));
    // A render texture's rows run bottom to top, so unflipped the text would stand on its head.
    m_pCanvas->setFlipY(true);
    addChild(m_pCanvas);
    return true;
}
