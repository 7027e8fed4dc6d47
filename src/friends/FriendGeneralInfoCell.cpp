#include "friends/FriendGeneralInfoCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "friends/model/FriendModelList.h"
#include "generals/model/GeneralModel.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

FriendGeneralInfoCell* FriendGeneralInfoCell::create(int index, bool flag) {
    return engine::create<FriendGeneralInfoCell>(&FriendGeneralInfoCell::initView, index, flag);
}

bool FriendGeneralInfoCell::initView(int, bool) {
    if (!BaseView::init()) return false;
    build({"FriendGeneralInfoCell",
           "FriendGeneralInfoCell.ccbi",
           {node(m_pLogo, "0"), label(m_pNameText, "1"), label(m_pLevel, "2"), node(m_pLogoBg, "3"),
            node(m_pLogoSelectBg, "4")}});
    SystemStyle* style = Singleton<SystemStyle>::instance();
    if (m_pNameText)
        style->setDefaultFont(m_pNameText, style->getLabelDefaultFontSize(), 28, "FZZhunYuan-M02S");
    if (m_pLevel)
        style->setDefaultFont(m_pLevel, static_cast<float>(style->getLevelFontSize()), 41, "FZZhunYuan-M02S");
    if (m_pLogoSelectBg) m_pLogoSelectBg->setVisible(false);
    return true;
}

void FriendGeneralInfoCell::updateInfo(int index) {
    m_pGeneral = Singleton<FriendModelList>::instance()->getFriendGeneralInfo(std::to_string(index));
    if (!m_pGeneral) return;
    const int type = m_pGeneral->getGeneralType();
    if (m_pNameText)
        m_pNameText->setString(Singleton<LanguageManager>::instance()->getGeneralNameByType(type).c_str());
    if (m_pLogo)
        m_pLogo->initWithFile(
            Singleton<PathManager>::instance()->getGeneralLogoFile(static_cast<short>(type), false));
    if (m_pLevel) m_pLevel->setString(std::to_string(m_pGeneral->getGeneralLevel()).c_str());
}

void FriendGeneralInfoCell::selectBg(bool selected) {
    if (m_pLogoSelectBg) m_pLogoSelectBg->setVisible(selected);
    if (m_pSelectEffect) {
        m_pSelectEffect->removeFromParentAndCleanup(true);
        m_pSelectEffect = nullptr;
    }
    if (!selected) return;
    m_pSelectEffect = Singleton<ParticleController>::instance()->createCellSelectedEffect();
    if (!m_pSelectEffect) return;
    if (m_pLogoSelectBg) m_pSelectEffect->setPosition(m_pLogoSelectBg->getPosition() - Point(0, 0.5f));
    m_pSelectEffect->setScale(0.98f);
    addChild(m_pSelectEffect);
}
