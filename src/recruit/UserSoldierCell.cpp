#include "recruit/UserSoldierCell.h"

#include "academy/TechEffectLines.h"
#include "core/SoldierBase.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

#include <algorithm>

using namespace engine;

UserSoldierCell* UserSoldierCell::create(int index) {
    return engine::create<UserSoldierCell>(&UserSoldierCell::initView, index);
}

bool UserSoldierCell::initView(int) {
    if (!Layer::init()) return false;
    const LabelLook look{0, 28};
    if (!buildLayout(this, {"UserSoldierCell",
                            "UserSoldierCell.ccbi",
                            {node(m_pBg, "0"), node(m_pHead, "1"), label(m_pName, "2", nullptr, look),
                             label(m_pValues[0], "3", nullptr, look), label(m_pValues[1], "4", nullptr, look),
                             label(m_pValues[2], "5", nullptr, look), label(m_pValues[3], "6", nullptr, look),
                             node(m_pHeadRef, "7"), node(m_pLevel, "8")}}))
        return false;
    setIsSelected(false);
    return true;
}

void UserSoldierCell::UpdateSoldierBase(SoldierBase* record) {
    if (!record) return;
    m_type = static_cast<int>(record->getsoldierType());
    if (m_pName) m_pName->setString((panelText("BarrackNewScienceName") + std::to_string(m_type)).c_str());
    const std::string values[4] = {std::to_string(record->getsoldierLife()),
                                   std::to_string(record->getsoldierAttack()),
                                   std::to_string(record->getsoldierdefense()),
                                   StringUtils::floatToString(record->getsoldierMoveSpeed())};
    for (int i = 0; i < 4; ++i)
        if (m_pValues[i]) m_pValues[i]->setString(values[i].c_str());
    if (m_pHead) {
        if (Sprite* picture =
                Sprite::create(Singleton<PathManager>::instance()->getBarrcksSciencePath(m_type, 1))) {
            m_pHead->setTexture(picture->getTexture());
            m_pHead->setTextureRect(picture->getTextureRect());
        }
        const float width = m_pHead->getContentSize().width;
        if (m_pHeadRef && width > 0) m_pHead->setScale(m_pHeadRef->getContentSize().width / width);
    }
    if (m_pLevel) {
        TechEffectLines::loadSheet();
        const unsigned shown = 2 * std::min(record->getsoldierLevel(), 10u);
        m_levelFrame = "Level3_" + std::to_string(shown) + ".png";
        if (SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(m_levelFrame))
            m_pLevel->setDisplayFrame(frame);
    }
}

void UserSoldierCell::setIsSelected(bool selected) {
    if (m_pBg) m_pBg->setVisible(selected);
}

bool UserSoldierCell::isSelected() const {
    return m_pBg && m_pBg->isVisible();
}
