/*
 * Assembles a notice panel: build loads the layout, then fills the title, the button and the
 * scrolling text from the root's children. Without a root it fails; a missing title, button or
 * text leaves a gap and build still returns true, so the getters can give null.
 */
#include "login/NoticePanel.h"

#include "engine/LabelTTF.h"
#include "login/NoticeBuild.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScrollLabel.h"

bool NoticePanel::build(const Look& look, const std::string& title, const std::string& content,
                        const std::string& buttonText, engine::SEL_CallFunc action) {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, look.panelPriority);
    engine::LabelTTF* titleLabel = nullptr;
    if (!buildLayout(this, {"NoticePanel", look.file, {node(m_pRoot, "0"), label(titleLabel, "0/0")}}) ||
        !m_pRoot)
        return false;
    NoticeBuild::styleTitle(titleLabel);
    if (titleLabel) titleLabel->setString(title.c_str());
    setTouchEnabled(true);
    m_pButton = NoticeBuild::addButton(m_pRoot, m_pRoot->getChildByTag(2), buttonText, this, action, 110,
                                       look.buttonLayout3, NoticeBuild::menuPriority() + look.buttonPriority);
    engine::Node* area = m_pRoot->getChildByTag(1);
    // Styled content starts empty here and is filled through updataText below, which takes its
    // colour and size along with the text.
    m_pScrollText = NoticeBuild::addScrollText(m_pRoot, area, look.styledContent ? "" : content);
    if (m_pScrollText && look.styledContent) m_pScrollText->updataText(content, 45, style()->getFontSize18());
    return true;
}

// The parent's reference may be the last one, so nothing of the panel should be used after this
// call.
void NoticePanel::closePanel() {
    removeFromParentAndCleanup(true);
}
