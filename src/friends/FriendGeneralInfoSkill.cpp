#include "friends/FriendGeneralInfoSkill.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "generals/SkillcfgInfo.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

FriendGeneralInfoSkill* FriendGeneralInfoSkill::create(int index, bool flag) {
    return engine::create<FriendGeneralInfoSkill>(&FriendGeneralInfoSkill::initView, index, flag);
}

bool FriendGeneralInfoSkill::initView(int, bool) {
    if (!BaseView::init()) return false;
    build({"FriendGeneralInfoSkill",
           "FriendGeneralInfoSkill.ccbi",
           {node(m_pLogo, "0"), label(m_pNameText, "1"), node(m_pNode, "4")}});
    SystemStyle* style = Singleton<SystemStyle>::instance();
    if (m_pNameText)
        style->setDefaultFont(m_pNameText, static_cast<float>(style->getFontSize15()), 28, "FZZhunYuan-M02S");
    return true;
}

void FriendGeneralInfoSkill::updateInfo(SkillcfgInfo* record) {
    if (!record) return;
    if (m_pNameText) m_pNameText->setString(record->getSkillName().c_str());
    if (!m_pLogo || !m_pLogo->initWithFile(record->getIconPath())) return;
    fitWidth(m_pLogo, m_pNode);
}
