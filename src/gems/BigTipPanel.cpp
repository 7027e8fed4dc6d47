#include "gems/BigTipPanel.h"

#include "core/Global.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kTitleColour = 44;
constexpr int kDescColour = 1002;
} // namespace

BigTipPanel::BigTipPanel(BigTipModelType type, int groupNumber, engine::Dictionary*, engine::Object* target,
                         engine::SEL_CallFunc selector)
    : m_type(type), m_groupNumber(groupNumber), m_close(target, selector) {
    engine::Layer::init();
    PanelTouch::follow(this, 1);
    setTouchEnabled(true);
    m_pRoot = buildLayout(this, {"BigTipPanel",
                                 "rewardPanel1.ccbi",
                                 {
                                     node(m_pListArea, "6"),
                                     node(m_pIcon, "5"),
                                     label(m_pTitle, "2", nullptr, {16, kTitleColour}),
                                     label(m_pDesc, "3", nullptr, {16, kDescColour}),
                                     node(m_pBackground, "7"),
                                 }});
    // No size of its own: the layout sits at the panel's origin, so a caller that anchors the panel at
    // its centre places the layout by its own position.
    setContentSize(engine::Size());
    if (m_pRoot) m_pRoot->setTag(1);
}

void BigTipPanel::setTitle(const std::string& text, int colour) {
    if (!m_pTitle) return;
    Singleton<SystemStyle>::instance()->setColor(m_pTitle, colour);
    m_pTitle->setString(text.c_str());
}

void BigTipPanel::setDesc(const std::string& text) {
    if (m_pDesc) m_pDesc->setString(text.c_str());
}

void BigTipPanel::setIconByPath(const std::string& path, float scale) {
    if (!m_pIcon || !m_pIcon->initWithFile(path)) return;
    m_pIcon->setScale(scale);
}

engine::Size BigTipPanel::getCurPanelContentSize() const {
    return m_pRoot ? m_pRoot->getContentSize() : engine::Size();
}

void BigTipPanel::setOtherBut(const std::vector<engine::Object*>& buttons) {
    m_otherButtons.clear();
    for (engine::Object* object : buttons)
        if (auto* button = dynamic_cast<XCustomButton*>(object)) m_otherButtons.emplace_back(button);
}

bool BigTipPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Point at = convertTouchToNodeSpace(touch);
    if (!m_pRoot || !m_pRoot->boundingBox().containsPoint(at)) closeMyself();
    return true;
}

void BigTipPanel::closeMyself() {
    engine::RefPtr<BigTipPanel> hold(this);
    for (const engine::WeakPtr<XCustomButton>& button : m_otherButtons)
        if (XCustomButton* live = button.get()) live->setEnabled(true);
    m_otherButtons.clear();
    removeFromParentAndCleanup(true);
    m_close.invoke();
}
