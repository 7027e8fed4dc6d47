#include "login/NoticePanel.h"

#include "engine/LabelTTF.h"
#include "login/NoticeBuild.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XScrollLabel.h"

bool NoticePanel::build(const Look& look, const std::string& title, const std::string& content,
                        const std::string& buttonText, engine::SEL_CallFunc action) {
    if (!Layer::init()) return false;
    engine::Node* layout =
        Singleton<PopUpViewManager>::instance()->openCcbiFile(look.file, "", nullptr, nullptr);
    if (!layout) return false;
    m_pRoot = layout->getChildByTag(0);
    if (!m_pRoot) return false;
    auto* titleLabel = dynamic_cast<engine::LabelTTF*>(m_pRoot->getChildByTag(0));
    NoticeBuild::styleTitle(titleLabel);
    if (titleLabel) titleLabel->setString(title.c_str());
    setContentSize(layout->getContentSize());
    addChild(layout);
    setTouchEnabled(true);
    m_pButton = NoticeBuild::addButton(m_pRoot, m_pRoot->getChildByTag(2), buttonText, this, action, 110,
                                       look.buttonLayout3, NoticeBuild::menuPriority() + look.buttonPriority);
    engine::Node* area = m_pRoot->getChildByTag(1);
    m_pScrollText = NoticeBuild::addScrollText(m_pRoot, area, look.styledContent ? "" : content);
    if (m_pScrollText && look.styledContent)
        m_pScrollText->updataText(content, 45, Singleton<SystemStyle>::instance()->getFontSize18());
    return true;
}

void NoticePanel::closePanel() {
    removeFromParentAndCleanup(true);
}
