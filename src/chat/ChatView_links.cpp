// The chat window's touches: closing the emoticon panel, and the links of a record (sender menu, medal
// tip, workshop pages).
#include "buildings/BuildingsViewIds.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatItem.h"
#include "chat/ChatView.h"
#include "chat/model/ChatLinkModel.h"
#include "chat/views/ChatIconTip.h"
#include "core/CityPort.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "legionhall/LegionHallViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/Menu.h"
#include "ui/NodeFit.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr int kAddFriendType = 19010;
// The item numbers below serve both to grey out entries and to attach callbacks in touchLink, so
// each must name the same menu entry in both uses.
constexpr int kMenuKind = 6;
constexpr int kItemLook = 1;
constexpr int kItemPrivate = 3;
constexpr int kItemAddFriend = 11;

// An integer box or a decimal text; 0 for anything else.
int idOf(Object* id) {
    if (auto* number = dynamic_cast<Integer*>(id)) return number->getValue();
    if (auto* text = dynamic_cast<String*>(id)) return ReplyNumber::intOf(text);
    return 0;
}

bool pad() {
    return style()->getTagPlatform() == 1;
}

} // namespace

// Notes whether the touch starts on the open emoticon panel, for ccTouchEnded to read. The flag is
// cleared first, so a touch never inherits the answer of the one before. The touch is claimed
// whenever the window is shown, wherever it lands.
bool ChatView::ccTouchBegan(Touch* touch, Event*) {
    m_bTouchOnExpress = false;
    if (!pad() && m_pExpressPanel && m_bExpressOpen) {
        Rect panel = screenBox(m_pExpressPanel);
        // The box is measured from the bottom of the screen, whatever height the panel has reached
        // in its slide.
        panel.origin.y = 0;
        if (panel.containsPoint(touch->getLocation())) m_bTouchOnExpress = true;
    }
    return m_bShown;
}

void ChatView::ccTouchEnded(Touch* touch, Event*) {
    const Point at = touch->getLocation();
    if (m_bShown && m_bExpressOpen && m_pExpressPanel) {
        Rect panel = screenBox(m_pExpressPanel);
        panel.origin.y = 0;
        // The input box where the open panel has lifted it: its resting place raised by the panel's
        // height, whether or not the slide has ended.
        Rect input;
        if (m_pInputBox) {
            // placeIn gives the box's place inside the root, and converting it from the window's
            // space instead of the root's leaves the root's own slide out. With a rest at y = 20,
            // a panel 200 high and a box 40 high, the input spans 220 to 260.
            const Point rest = convertToWorldSpace(placeIn(m_pRoot, m_pInputBox));
            const Size size = m_pInputBox->getContentSize();
            input = Rect(rest.x, rest.y + m_pExpressPanel->getContentSize().height, size.width, size.height);
        }
        // The panel closes only when the touch ends off both the panel and the input box and did
        // not start on the panel, so a scroll of the emoticon list that runs past its edge keeps
        // it open.
        if (!panel.containsPoint(at) && !input.containsPoint(at) && !m_bTouchOnExpress)
            clickExpressSwitch(true);
    }
    m_bTouchOnExpress = false;
    // Row -1 means no record is selected. The link test runs even when this same touch has just
    // closed the panel.
    if (m_selectedRow != -1) touchLink(m_selectedRow, at);
}

// Walks the record's links in order and acts on the first whose box holds the point; later ones
// are not tried. True means a link was hit, even if its command code has no action here.
bool ChatView::touchLink(int row, const Point& point) {
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    if (!chat || !chat->isInCity()) return false;
    ChatItem* item = getChatItemByIndex(row);
    std::vector<ChatLinkModel*>* links = item ? item->getTouchRect() : nullptr;
    if (!links) return false;
    for (ChatLinkModel* link : *links) {
        const Rect& r = link->getLinkRect();
        // Link boxes are kept in the record's own coordinates, so the origin is converted for each
        // tap and follows the record as the list scrolls.
        const Point origin = item->convertToWorldSpace(r.origin);
        if (!Rect(origin.x, origin.y, r.size.width, r.size.height).containsPoint(point)) continue;
        // The first three characters of the command choose the action: 100 and 101 open the sender
        // menu, 301 the medal tip, 501 the workshop.
        const std::string code = link->getCommand().substr(0, 3);
        engine::log("getCommand == %s", link->getCommand().c_str());
        if (code == "100" || code == "101") {
            Menu* menu = Singleton<Menu>::instance();
            menu->closeMenu();
            // Null disables nothing; the list is made only when the link carries the player's own
            // id.
            Array* disabled = nullptr;
            if (link->getPlayerID() == player()->getID()) {
                disabled = Array::create();
                disabled->addObject(Integer::create(kItemPrivate));
                disabled->addObject(Integer::create(kItemAddFriend));
            }
            menu->show(kMenuKind, point, disabled, 1);
            // Each entry carries what its handler needs: the name for private chat and for adding
            // a friend, the player id for looking.
            menu->setCBFun(kItemPrivate, this, callfuncO_selector(ChatView::clickMenuPriChat),
                           String::create(link->getLinkName()));
            menu->setCBFun(kItemLook, this, callfuncO_selector(ChatView::clickMenuLook),
                           Integer::create(link->getPlayerID()));
            menu->setCBFun(kItemAddFriend, this, callfuncO_selector(ChatView::clickMenuAddFriend),
                           String::create(link->getLinkName()));
        } else if (code == "301") {
            // The tip is placed at the corner of the link, not at the touch point.
            Singleton<ChatIconTip>::instance()->show(link->getLinkID(), origin);
        } else if (code == "501") {
            openWorkshop(link->getParamType(), link->getPlayerID());
        }
        return true;
    }
    return false;
}

void ChatView::openWorkshop(int paramType, int playerId) {
    // Only the workshop's three pages exist.
    if (paramType < 1 || paramType > 3) return;
    panels()->open(ViewIds::kArmsProduction, PanelArgs{.first = paramType, .second = playerId});
}

void ChatView::clickMenuPriChat(Object* name) {
    auto* text = dynamic_cast<String*>(name);
    if (!text) return;
    engine::log("点击私聊 %s", text->getString().c_str());
    setEntry(text->getString() + ":");
    // Index 3 is the private tab, as the array counts from 0. Event 0 keeps the typed text, so the
    // "name:" just placed survives the change of channel.
    changeChannel(m_pTabs[3], 0);
}

void ChatView::clickMenuLook(Object* id) {
    engine::log("点击查看");
    const int userId = idOf(id);
    // Checked before the chat closes, so an unreadable id leaves the window open.
    if (userId <= 0) return;
    closeChat(nullptr);
    // The player's own id opens the own info page, and the role menu item is removed only if that
    // page did open. Another id goes out as an event carrying the operation and the user id.
    if (userId == player()->getID()) {
        if (!panels()->open(ViewIds::kPlayerInfo)) return;
        cityPort().removeRoleButtomMenuItem();
        return;
    }
    Dictionary* card = Dictionary::create();
    card->setObject(Integer::create(kFriendCardOperation), "operateType");
    card->setObject(Integer::create(userId), "FriendUserId");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDCARD", card);
}

void ChatView::clickMenuAddFriend(Object* name) {
    auto* text = dynamic_cast<String*>(name);
    if (!text) return;
    engine::log("ChatView::clickMenuAddFriend %s", text->getString().c_str());
    if (text->getString().empty()) return;
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(text->getString()), "NickName");
    RequestOptions options;
    options.alongside = true;
    m_pDesk->request(kAddFriendType, params, callfuncO_selector(ChatView::addFriendBack), options);
}

// Only success is announced here; any other reply passes without a toast from this handler.
void ChatView::addFriendBack(Object* reply) {
    if (NetReply::succeeded(reply)) panelToast("friendRequestTip");
}
