/*
 * Makes a label behave as a link on top of BaseButton. init creates the label the other methods
 * use without a test, so it must have succeeded first, as create sees to. setStr fits the node to
 * the text and may add the underline. A press is tested against the label's box when it begins and
 * again when it ends, and only then does the callback run.
 */
#include "widgets/xLineLabel.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"

xLineLabel* xLineLabel::create() {
    return engine::create<xLineLabel>(&xLineLabel::init);
}

bool xLineLabel::init() {
    if (!BaseButton::init()) return false;
    PanelTouch::follow(this, kPriorityOffset);
    setTouchEnabled(true);
    // The leading :: is needed: the new variable already hides the function of the same name here.
    SystemStyle* style = ::style();
    m_pLabel =
        engine::LabelTTF::create("", style->getDefaultFont(), static_cast<float>(style->getFontSize15()));
    m_pLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_pLabel->setPosition(engine::Point(0, 0));
    addChild(m_pLabel);
    style->setDefaultFont(m_pLabel, static_cast<float>(style->getFontSize15()), kColor,
                          SystemStyle::kDefFontName);
    return true;
}

void xLineLabel::setStr(const std::string& text, bool underline) {
    m_pLabel->setString(text.c_str());
    // The label's size follows its string, so the string is set first and the underline, measured
    // from the label, comes last.
    setContentSize(m_pLabel->getContentSize());
    if (underline) drawUnderLine();
}

// Colours the label alone; drawUnderLine takes its colour from the style.
void xLineLabel::setStrColor(const engine::Color3B& color) {
    m_pLabel->setColor(color);
}

void xLineLabel::setClickFun(engine::Object* target, engine::SEL_CallFunc selector) {
    m_clickCallback = engine::CallFunc(target, selector);
}

void xLineLabel::drawUnderLine() {
    engine::Rect box = m_pLabel->boundingBox();
    box.origin.y -= 2;
    const float c = engine::Director::sharedDirector()->getContentScaleFactor();
    // Cut to whole pixels: a width of 50.3 at a scale factor of 2 gives 100 pixels, so the line is
    // 50 points wide.
    const int w = static_cast<int>(box.size.width * c);
    const engine::Color3B color = style()->getColorValue(kColor);
    // One pixel of the colour, stretched over the line.
    const unsigned char pixel[4] = {color.r, color.g, color.b, 255};
    engine::Texture2D* texture = engine::create<engine::Texture2D>([&](engine::Texture2D* t) {
        return t->initWithData(pixel, sizeof pixel, engine::Texture2D::PixelFormat::RGBA8888, 1, 1,
                               engine::Size(static_cast<float>(w) / c, 2 / c));
    });
    if (!texture) return;
    m_pUnderLine = engine::Sprite::createWithTexture(texture);
    if (!m_pUnderLine) return;
    m_pUnderLine->setAnchorPoint(engine::Point(0, 0));
    // Together with the 2 taken off above, this is 1 up: a label 20 high has its lower edge at
    // -10, and the line goes to -9.
    m_pUnderLine->setPosition(engine::Point(box.origin.x + 2.5f, box.origin.y + 3));
    addChild(m_pUnderLine);
}

bool xLineLabel::onText(engine::Touch* touch) const {
    if (!touch) return false;
    const engine::Rect box = m_pLabel->boundingBox();
    // An empty text can be hit nowhere.
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(convertTouchToNodeSpace(touch));
}

bool xLineLabel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Noted before the checks, so a touch that misses the text also counts as the last one.
    noteLastTouch(touch);
    if (!takesTouches() || !onText(touch)) {
        m_bPressed = false;
        return false;
    }
    dispatchTouchExit(touch);
    // Set after the exit notice, so a reaction to that notice cannot clear the new press.
    m_bPressed = true;
    return true;
}

void xLineLabel::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isLastTouch(touch) || !getParent()) return;
    // The callback may remove the link, and m_bPressed is written after it.
    engine::RefPtr<xLineLabel> hold(this);
    if (onText(touch)) m_clickCallback.invoke();
    m_bPressed = false;
}

void xLineLabel::ccTouchCancelled(engine::Touch*, engine::Event*) {
    m_bPressed = false;
}
