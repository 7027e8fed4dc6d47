/*
 * Combines a hidden button that takes the taps, a mark sprite that shows the state, and a text
 * label. A tap reaches clickHandler, which flips the selection, redraws the mark through the
 * setter for the current mode, and then calls the callback. m_mode picks the picture set: 2 means
 * the lock pictures, other values the check box ones. The setters redraw from m_bSelected and
 * m_bEnabled, so those fields hold the state and the mark only reflects it.
 */
#include "widgets/xCheckBox.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

xCheckBox* xCheckBox::create() {
    return engine::create<xCheckBox>(&xCheckBox::init);
}

xCheckBox* xCheckBox::create(int priority) {
    xCheckBox* box = create();
    if (box) box->setPriority(priority);
    return box;
}

bool xCheckBox::init() {
    if (!engine::Layer::init()) return false;
    m_pHitButton =
        XCustomButton::create(this, callfunc_selector(xCheckBox::clickHandler), "checkBoxUp.png",
                              "checkBoxSelected.png", "checkBoxDisable.png", "component.plist", -25);
    if (!m_pHitButton) return false;
    addChild(m_pHitButton);
    const engine::Size hit = m_pHitButton->getContentSize();
    m_pHitButton->setAnchorPoint(engine::Point(0, 0));
    // With the anchor at the lower left, moving back by half the size centres the hit area on the
    // box's origin.
    m_pHitButton->setPosition(engine::Point(-hit.width / 2, -hit.height / 2));
    // Hidden, it still takes the taps.
    m_pHitButton->setVisible(false);
    m_pHitButton->setHiddenHitArea(true);

    m_pMark = engine::Sprite::create();
    if (!m_pMark || !m_pMark->initWithSpriteFrameName("checkBoxUp.png")) return false;
    addChild(m_pMark);
    m_pMark->ignoreAnchorPointForPosition(false);
    m_pMark->setAnchorPoint(engine::Point(0, 0.5f));

    SystemStyle& style = *::style();
    const float size = static_cast<float>(style.getFontSize15());
    m_pTextLabel = engine::LabelTTF::create("", style.getDefaultFont(), size);
    addChild(m_pTextLabel);
    m_pTextLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_pTextLabel->setPosition(engine::Point(m_pMark->getContentSize().width / 2 + 10, 0));
    style.setDefaultFont(m_pTextLabel, size, 28, SystemStyle::kDefFontName);
    // The size is that of the mark alone; the text is not included, so a layout must allow for it
    // separately.
    setContentSize(m_pMark->getContentSize());
    return true;
}

void xCheckBox::showMark(const char* frame) {
    if (!m_pMark) return;
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    // Initialising a sprite again resets its anchor, so the anchor is saved here and put back
    // afterwards.
    const engine::Point anchor = m_pMark->getAnchorPoint();
    // Every new picture starts in colour, so a caller that wants grey must ask for it after
    // showMark.
    m_pMark->setGrey(false);
    if (!m_pMark->initWithSpriteFrameName(frame)) engine::log("xCheckBox: no picture %s", frame);
    m_pMark->setAnchorPoint(anchor);
}

void xCheckBox::setPriority(int priority) {
    m_priority = priority;
    if (m_pHitButton) m_pHitButton->setButtonPriority(priority, true);
}

void xCheckBox::setSelected(bool selected) {
    // Stored even while disabled: the mark then shows the disabled picture, and the selection
    // reappears once the box is enabled.
    m_bSelected = selected;
    if (!m_bEnabled)
        showMark("checkBoxDisable.png");
    else
        showMark(selected ? "checkBoxSelected.png" : "checkBoxUp.png");
}

void xCheckBox::setSelectedSealedBookBg(bool selected) {
    m_mode = 1;
    m_bSelected = selected;
    showMark(selected ? "checkBoxSelected.png" : "checkBoxUp.png");
    // Unlike setSelected, this keeps the selected or unselected picture and greys it, so the
    // choice stays readable while disabled.
    if (!m_bEnabled) setIconGray(true);
}

void xCheckBox::setRadioSelect(bool selected) {
    m_mode = 2;
    m_bSelected = selected;
    showMark(selected ? "EquipLock.png" : "EquipUnLock.png");
    if (!m_bEnabled) setIconGray(true);
}

void xCheckBox::setIconGray(bool grey) {
    if (m_pMark) m_pMark->setGrey(grey);
}

void xCheckBox::setEnable(bool enabled) {
    if (m_pHitButton) m_pHitButton->setEnabled(enabled);
    // Must be set before the redraw, because setSelected reads it to choose the picture.
    m_bEnabled = enabled;
    setSelected(m_bSelected);
}

void xCheckBox::setEnableParticBook(bool enabled) {
    if (m_pHitButton) m_pHitButton->setEnabled(enabled);
    m_bEnabled = enabled;
    // Any mode other than 2 becomes 1 here, since setSelectedSealedBookBg sets the mode itself.
    if (m_mode == 2)
        setRadioSelect(m_bSelected);
    else
        setSelectedSealedBookBg(m_bSelected);
}

// Switches only the taps. m_bEnabled is left alone, so an enabled box keeps its normal look while
// it does not react.
void xCheckBox::setIsTouchabled(bool touchable) {
    if (m_pHitButton) m_pHitButton->setEnabled(touchable);
    if (m_mode == 2)
        setRadioSelect(m_bSelected);
    else
        setSelected(m_bSelected);
}

void xCheckBox::setText(const char* text) {
    // Null is treated as empty text and clears the label.
    if (m_pTextLabel) m_pTextLabel->setString(text ? text : "");
}

void xCheckBox::setFun(engine::Object* target, engine::SEL_CallFunc selector) {
    m_toggle = engine::CallFunc(target, selector);
}

void xCheckBox::clickHandler() {
    if (m_mode == 2)
        setRadioSelect(!m_bSelected);
    else
        setSelected(!m_bSelected);
    // Called after the flip, so the receiver finds the new selection. The setters do not call it,
    // so changing the selection from code does not notify the target.
    m_toggle.invoke();
}
