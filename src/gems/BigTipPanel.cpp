#include "gems/BigTipPanel.h"

#include "core/Global.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kTitleColour = 44;
constexpr int kDescColour = 1002;
const char* const kFont = SystemStyle::kDefFontName;
} // namespace

BigTipPanel::BigTipPanel(BigTipModelType type, int groupNumber, engine::Dictionary*, engine::Object* target,
                         engine::SEL_CallFunc selector)
    : m_type(type), m_groupNumber(groupNumber), m_close(target, selector) {
    engine::Layer::init();
    // No size of its own: the layout sits at the panel's origin, so a caller that anchors the panel at
    // its centre places the layout by its own position.
    setContentSize(engine::Size());
    setTouchEnabled(true);
    m_pRoot =
        Singleton<PopUpViewManager>::instance()->openCcbiFile("rewardPanel1.ccbi", "", nullptr, nullptr);
    if (!m_pRoot) return;
    m_pRoot->setTag(1);
    addChild(m_pRoot);
    m_pListArea = m_pRoot->getChildByTag(6);
    m_pIcon = dynamic_cast<engine::Sprite*>(m_pRoot->getChildByTag(5));
    m_pTitle = dynamic_cast<engine::LabelTTF*>(m_pRoot->getChildByTag(2));
    m_pDesc = dynamic_cast<engine::LabelTTF*>(m_pRoot->getChildByTag(3));
    m_pBackground = dynamic_cast<engine::Sprite*>(m_pRoot->getChildByTag(7));
    SystemStyle* style = Singleton<SystemStyle>::instance();
    if (m_pTitle) style->setDefaultFont(m_pTitle, style->getFontSize16(), kTitleColour, kFont);
    if (m_pDesc) style->setDefaultFont(m_pDesc, style->getFontSize16(), kDescColour, kFont);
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

void BigTipPanel::registerWithTouchDispatcher() {
    const int priority =
        Singleton<Global>::instance()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + 1;
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, priority, true);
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
