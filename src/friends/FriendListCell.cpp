#include "friends/FriendListCell.h"

#include "config/FriendConfigList.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/CallFuncAction.h"
#include "engine/DelayTime.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "friends/model/FriendModel.h"
#include "friends/model/FriendModelList.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_GraySprite.h"

using namespace engine;

FriendListCell* FriendListCell::create(int row, bool flag) {
    return engine::create<FriendListCell>([&](FriendListCell* cell) { return cell->initView(row, flag); });
}

bool FriendListCell::initView(int, bool) {
    if (!BaseView::init()) return false;
    Node* root = buildLayout(this, {"FriendListCell",
                                    "FriendListCell.ccbi",
                                    {node(m_pBody, "0"), node(m_pAvatar, "0/0"), label(m_pGrade, "0/7"),
                                     node(m_pNode, "0/8"), label(m_pUnread, "0/90"), label(m_pName, "1"),
                                     node(m_pHighlight, "2"), node(m_pFavorability, "4")}});
    if (!root) return false;
    SystemStyle* style = Singleton<SystemStyle>::instance();
    const bool small = Application::getTargetPlatform() == 4;
    const float level = static_cast<float>(small ? style->getFontSize12() : style->getLevelFontSize());
    if (m_pUnread) style->setDefaultFont(m_pUnread, level, 41, SystemStyle::kDefFontName);
    if (m_pName)
        style->setDefaultFont(m_pName, style->getLabelDefaultFontSize(), 28, SystemStyle::kDefFontName);
    if (m_pGrade) style->setDefaultFont(m_pGrade, level, 41, SystemStyle::kDefFontName);
    setCellBg(false);
    return true;
}

void FriendListCell::setCellBg(bool on) {
    if (m_pHighlight) m_pHighlight->setVisible(on);
}

void FriendListCell::setInfo(int row) {
    if (m_pBody) m_pBody->setVisible(true);
    FriendModel* friendRecord = Singleton<FriendModelList>::instance()->getFriendInfo(std::to_string(row));
    if (!friendRecord) return;
    m_friendId = friendRecord->getUserId();
    if (m_pName) m_pName->setString(friendRecord->getNickName().c_str());
    if (m_pGrade) m_pGrade->setString(std::to_string(friendRecord->getUserLevel()).c_str());
    const std::string grade =
        "favorability_" +
        std::to_string(Singleton<FriendConfigList>::instance()->getFriendGrade(friendRecord->getFavor())) +
        ".png";
    SpriteFrame* frame =
        frameWithSheet(grade, Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    if (frame && m_pFavorability) m_pFavorability->setDisplayFrame(frame);
    const std::string portrait =
        "logo/player/playerLogo_" + std::to_string(friendRecord->getUserIcon()) + ".jpg";
    const char* path = ResourcePath::getResourcePath(portrait.c_str());
    if (m_pGrey) {
        m_pGrey->removeFromParentAndCleanup(true);
        m_pGrey = nullptr;
    }
    if (m_pAvatar && m_pAvatar->initWithFile(path)) {
        const float w = m_pAvatar->getTextureRect().size.width;
        if (w > 0 && m_pNode) m_pAvatar->setScale(m_pNode->getContentSize().width / w);
        m_pAvatar->setVisible(true);
        if (friendRecord->getIsOnline() == 0) {
            // Offline: the same portrait in grey in its place.
            m_pGrey = ZZ_GraySprite::createWithFileName(path);
            if (m_pGrey) {
                m_pGrey->setAnchorPoint(m_pAvatar->getAnchorPoint());
                m_pGrey->setPosition(m_pAvatar->getPosition());
                m_pGrey->setScale(m_pAvatar->getScale());
                m_pAvatar->getParent()->addChild(m_pGrey, m_pAvatar->getZOrder());
                m_pAvatar->setVisible(false);
            }
        }
    }
    setUnReadChat(Singleton<Global>::instance()->getUnReadFriChatCount(m_friendId));
}

void FriendListCell::setUnReadChat(int count) {
    if (!m_pBody) return;
    m_pBody->setVisible(true);
    m_pBody->stopAllActions();
    if (count >= 1) {
        m_pBody->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(kBlinkSeconds),
            CallFuncAction::create(this, callfunc_selector(FriendListCell::twinkle)), nullptr)));
        if (m_pUnread) m_pUnread->setString(std::to_string(count).c_str());
    }
    if (m_pUnread) m_pUnread->setVisible(count > 0);
}

void FriendListCell::refreshUnReadNum() {
    setUnReadChat(Singleton<Global>::instance()->getUnReadFriChatCount(m_friendId));
}

void FriendListCell::twinkle() {
    if (m_pBody) m_pBody->setVisible(!m_pBody->isVisible());
}
