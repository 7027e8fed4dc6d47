/*
 * Fills a row from the friend record found under the row's index. initView() only builds the
 * layout and the fonts; setInfo() brings in the data, remembers the friend's id and ends with the
 * unread count, which refreshUnReadNum() can read again later by that id. The count also drives
 * the blinking: while it is above 0, a repeating action on the body node calls twinkle(), so
 * ending the blinking has to leave the body visible.
 */
#include "friends/FriendListCell.h"

#include "config/FriendConfigList.h"
#include "core/Global.h"
#include "core/model/FriendModel.h"
#include "engine/Application.h"
#include "engine/CallFuncAction.h"
#include "engine/DelayTime.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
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
    if (!CellView::init()) return false;
    Node* root = buildLayout(
        this, {"FriendListCell",
               "FriendListCell.ccbi",
               {node(m_pBody, "0"), node(this, &FriendListCell::setAvatar, "0/0"),
                label(this, &FriendListCell::setGrade, "0/7"), node(this, &FriendListCell::setnode, "0/8"),
                label(m_pUnread, "0/90"), label(this, &FriendListCell::setName, "1"), node(m_pHighlight, "2"),
                node(this, &FriendListCell::setFavorability, "4")}});
    if (!root) return false;
    SystemStyle* style = ::style();
    const bool small = Application::getTargetPlatform() == 4;
    const float level = static_cast<float>(small ? style->getFontSize12() : style->getLevelFontSize());
    if (m_pUnread) style->setDefaultFont(m_pUnread, level, 41, SystemStyle::kDefFontName);
    if (LabelTTF* name = getName())
        style->setDefaultFont(name, style->getLabelDefaultFontSize(), 28, SystemStyle::kDefFontName);
    if (LabelTTF* grade = getGrade()) style->setDefaultFont(grade, level, 41, SystemStyle::kDefFontName);
    setCellBg(false);
    return true;
}

void FriendListCell::setCellBg(bool on) {
    if (m_pHighlight) m_pHighlight->setVisible(on);
}

void FriendListCell::setInfo(int row) {
    if (m_pBody) m_pBody->setVisible(true);
    FriendModel* friendRecord = Singleton<FriendModelList>::instance()->getFriendInfo(std::to_string(row));
    // Without a record the row keeps the texts and the friend id it had.
    if (!friendRecord) return;
    m_friendId = friendRecord->getUserId();
    if (LabelTTF* name = getName()) name->setString(friendRecord->getNickName().c_str());
    if (LabelTTF* grade = getGrade()) grade->setString(std::to_string(friendRecord->getUserLevel()).c_str());
    const std::string grade =
        "favorability_" +
        std::to_string(Singleton<FriendConfigList>::instance()->getFriendGrade(friendRecord->getFavor())) +
        ".png";
    SpriteFrame* frame =
        frameWithSheet(grade, Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    if (Sprite* favorability = getFavorability(); frame && favorability) favorability->setDisplayFrame(frame);
    const std::string portrait =
        "logo/player/playerLogo_" + std::to_string(friendRecord->getUserIcon()) + ".jpg";
    const char* path = ResourcePath::getResourcePath(portrait.c_str());
    // The row may have shown an offline friend before: the grey copy is taken off first, and the
    // portrait it hid is made visible again below.
    if (m_pGrey) {
        m_pGrey->removeFromParentAndCleanup(true);
        m_pGrey = nullptr;
    }
    Sprite* avatar = getAvatar();
    if (avatar && avatar->initWithFile(path)) {
        // Fitted by width alone: a picture 120 wide in a frame 60 wide gets the scale 0.5. A width
        // of 0 leaves the scale as it was, which avoids a division by zero.
        const float w = avatar->getTextureRect().size.width;
        if (Node* frameNode = getnode(); w > 0 && frameNode)
            avatar->setScale(frameNode->getContentSize().width / w);
        avatar->setVisible(true);
        if (friendRecord->getIsOnline() == 0 && avatar->getParent()) {
            // Offline: the same portrait in grey in its place.
            m_pGrey = ZZ_GraySprite::createWithFileName(path);
            // Copies the portrait's scale, so it has to come after the fit above. If the grey
            // sprite could not be made, the coloured portrait stays visible.
            if (m_pGrey) {
                m_pGrey->setAnchorPoint(avatar->getAnchorPoint());
                m_pGrey->setPosition(avatar->getPosition());
                m_pGrey->setScale(avatar->getScale());
                avatar->getParent()->addChild(m_pGrey, avatar->getZOrder());
                avatar->setVisible(false);
            }
        }
    }
    setUnReadChat(global()->getUnReadFriChatCount(m_friendId));
}

// The old action is stopped first, as two at once would both toggle the body, and the body is
// shown again in case the blink stopped in its hidden half. With a count of 1 or more it changes
// every 0.5 s, a full blink each second; at 0 it stays visible and the number is hidden.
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
    setUnReadChat(global()->getUnReadFriChatCount(m_friendId));
}

void FriendListCell::twinkle() {
    if (m_pBody) m_pBody->setVisible(!m_pBody->isVisible());
}
