/*
 * Builds a tab button in two stages: the base button's own initialisation, then a title label laid
 * over the button's face. One private styling step chooses the title's font, size and colour, both
 * at creation and when the text or size is changed later; the other setters change one property of
 * the label. The public setters do nothing while there is no label.
 */
#include "widgets/XmyButton.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr const char* kTitleFace = SystemStyle::kDefFontName;
constexpr DEFCOLOR kTitleColor = 28;

} // namespace

XmyButton* XmyButton::create(std::string title, engine::Object* target, engine::SEL_CallFuncO selector,
                             std::string normal, std::string selected, std::string disabled,
                             std::string sheet, int priorityValue) {
    return engine::create<XmyButton>([&](XmyButton* b) {
        return b->initTab(title, target, selector, normal, selected, disabled, sheet, priorityValue);
    });
}

XmyButton::~XmyButton() = default;

bool XmyButton::initTab(const std::string& title, engine::Object* target, engine::SEL_CallFuncO selector,
                        std::string normal, std::string selected, std::string disabled, std::string sheet,
                        int priorityValue) {
    // The sender form fills empty selected and disabled names with the normal one.
    if (!initButton(target, selector, std::move(normal), std::move(selected), std::move(disabled),
                    std::move(sheet), priorityValue))
        return false;
    m_pTitle = engine::LabelTTF::create("", style()->getDefaultFont(), style()->getDefaultTabMenuFontSize());
    // Without a label the initialisation fails as a whole, so a button that did initialise has a
    // title.
    if (!m_pTitle) return false;
    applyTitleStyle(style()->getDefaultTabMenuFontSize());
    m_pTitle->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pTitle->setPosition(getFace()->getPosition());
    m_pTitle->enableStroke(engine::Color3B(4, 43, 59), m_pTitle->getStrokeSize(), false);
    m_pTitle->setString(title.c_str());
    addChild(m_pTitle, 1);
    return true;
}

void XmyButton::applyTitleStyle(float size) {
    // The size loses its fraction, so 21.8 becomes 21. The tab colour is passed again each time,
    // so a colour of the caller's own belongs after setTitleScale or setProFileScale.
    style()->setDefaultFont(m_pTitle, static_cast<float>(static_cast<int>(size)), kTitleColor, kTitleFace);
}

// The point replaces the position taken from the face and is not added to it; (0, 0) does not
// bring the title back to the middle.
void XmyButton::setTitleOffset(const engine::Point& point) {
    if (m_pTitle) m_pTitle->setPosition(point);
}

void XmyButton::setTitleColor(DEFCOLOR color) {
    setTitleColor(style()->getColorValue(color));
}

void XmyButton::setTitleColor(const engine::Color3B& color) {
    if (m_pTitle) m_pTitle->setFontFillColor(color, true);
}

void XmyButton::setTitleStroke(const engine::Color3B& color) {
    if (m_pTitle) m_pTitle->enableStroke(color, m_pTitle->getStrokeSize(), true);
}

// Colour and width are handed over together, so this setter and setTitleStroke each read the other
// value back from the label.
void XmyButton::setTitleStrokeWidth(float width) {
    if (m_pTitle) m_pTitle->enableStroke(m_pTitle->getStrokeColor(), width, true);
}

void XmyButton::setTitleScale(const std::string& text) {
    if (!m_pTitle) return;
    applyTitleStyle(style()->getDefaultTabMenuFontSize());
    m_pTitle->setString(text.c_str());
}

void XmyButton::setProFileScale() {
    if (!m_pTitle) return;
    applyTitleStyle(static_cast<float>(style()->getFontSize18()));
    m_pTitle->updateTexture();
}
