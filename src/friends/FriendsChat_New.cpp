/*
 * Runs the private chat window: addData goes to the tab strip, which picks the tab and calls back
 * show(), and show() points the record view at that friend's list of messages. Pushed messages are
 * parsed in listenerChat, filed by friend, and drawn at once only when their conversation is on
 * display. Sending empties the entry once the request is accepted, and a failed send may refill
 * it. The emoticon panel is reached by raising the whole layout, so touch tests use positions on
 * the screen. The opened window is shared through one weak handle, and setOpened has to come
 * before show() for the friend to be recorded.
 */
#include "friends/FriendsChat_New.h"

#include "chat/ChatBaseView.h"
#include "chat/ChatWindowParts.h"
#include "chat/ExpressingList.h"
#include "chat/model/ChatTool.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "friends/FriendsChatTab.h"
#include "friends/model/FriendModelList.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"

using namespace engine;

namespace {
// One limit for both typed text and emoticons, so the grid is held to the same length as the
// keyboard.
constexpr int kMaxBytes = 60;

WeakPtr<FriendsChat_New>& openedWindow() {
    static WeakPtr<FriendsChat_New> window;
    return window;
}

// Records the friend on display, 0 meaning none. It asks hasInstance first, so with no
// FriendModelList nothing is recorded.
void recordShown(int friendId) {
    if (Singleton<FriendModelList>::hasInstance())
        Singleton<FriendModelList>::instance()->setChatFriendId(friendId);
}
} // namespace

// Covers a window destroyed without close(), which would otherwise leave its friend recorded as
// shown.
FriendsChat_New::~FriendsChat_New() {
    // The handle reads null already; it is still this window's when it was the opened one.
    if (openedWindow().raw() == this) setOpened(nullptr);
}

FriendsChat_New* FriendsChat_New::opened() {
    return openedWindow().get();
}

// The record is reset whatever window is passed, so this must come before show(): show(7) followed
// by setOpened(window) leaves 0 recorded, the other order leaves 7.
void FriendsChat_New::setOpened(FriendsChat_New* window) {
    openedWindow() = window;
    recordShown(0);
}

FriendsChat_New* FriendsChat_New::create() {
    return engine::create<FriendsChat_New>(&FriendsChat_New::init);
}

bool FriendsChat_New::init() {
    if (!BaseView::init()) return false;
    m_pConversations = Dictionary::create();
    Node *passThrough = nullptr, *closePlace = nullptr, *gridParent = nullptr, *sendPlace = nullptr,
         *expressPlace = nullptr;
    m_pRoot = buildLayout(
        this, {"FriendsChat_New",
               "FriendsChat_New.ccbi",
               {node(m_pInputBox, "1"), node(expressPlace, "2"), node(sendPlace, "3"), node(m_pTabArea, "4"),
                node(m_pRecordLayer, "5"), node(closePlace, "6"), node(m_pExpressPanel, "10"),
                node(m_pGridArea, "11"), node(gridParent, "12"), node(passThrough, "13")}});
    // Only the root is indispensable; the uses of the other nodes here and in the touch handlers
    // mostly allow for one that is absent.
    if (!m_pRoot) return false;
    setContentSize(m_pRoot->getContentSize());
    if (passThrough) m_passThrough = Rect(passThrough->getPosition(), passThrough->getContentSize());
    ChatWindowParts::addCloseButton(closePlace, this, callfunc_selector(FriendsChat_New::close));
    m_pTabs = FriendsChatTab::create(this, m_pRoot, m_pTabArea);
    if (m_pTabs && m_pTabArea) m_pTabArea->addChild(m_pTabs);
    // Kept negative and negated again in showExpress: a panel 200 high gives -200 here, and the
    // layout then rises to y = 200.
    if (m_pExpressPanel) m_fExpressLift = -m_pExpressPanel->getContentSize().height;
    if (m_pRecordLayer) {
        m_pRecordView = ChatBaseView::create(m_pRecordLayer);
        if (m_pRecordView) m_pRecordLayer->getParent()->addChild(m_pRecordView);
    }
    m_pText = ChatWindowParts::addEntry(m_pRoot, m_pInputBox, kMaxBytes, false);
    if (gridParent)
        if (ExpressingList* grid =
                ExpressingList::createOver(m_pGridArea, Point(0, 0), 3, getContentSize(), 0, this,
                                           callfuncO_selector(FriendsChat_New::clickEpIphone))) {
            gridParent->addChild(grid);
            m_pGrid = grid;
        }
    ChatWindowParts::addButtons(m_pRoot, this, callfunc_selector(FriendsChat_New::sendChatInfo), sendPlace,
                                callfunc_selector(FriendsChat_New::expressSwitch), expressPlace);
    ChatWindowParts::takeTouches(this);
    on("110", callfuncO_selector(FriendsChat_New::listenerChat));
    return true;
}

void FriendsChat_New::addData(int friendId) {
    if (m_pTabs) m_pTabs->addData(friendId);
}

// Makes the given conversation current. Its list is created empty on the first visit and found
// again under the decimal id later, which is also what lets pushes for that friend be kept from
// then on. Listeners are then told to clear the friend's unread mark.
void FriendsChat_New::show(int friendId) {
    m_curFriendId = friendId;
    if (opened() == this) recordShown(friendId);
    const std::string key = std::to_string(friendId);
    auto* list = dynamic_cast<Array*>(m_pConversations->objectForKey(key));
    if (!list) {
        list = Array::create();
        m_pConversations->setObject(list, key);
    }
    if (m_pRecordView) m_pRecordView->show(list, 12, friendId);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CLEAN_UNREAD_CHAT_TIP",
                                                                 String::create(key));
}

void FriendsChat_New::closeWhoChat(int friendId) {
    if (m_pTabs) m_pTabs->closeTab(Integer::create(friendId));
}

// The record view's own id comes first, as it says what is really displayed; m_curFriendId serves
// only when there is no such view.
int FriendsChat_New::getCurFriendId() const {
    return m_pRecordView ? m_pRecordView->getTalkID() : m_curFriendId;
}

Array* FriendsChat_New::getConversation(int friendId) const {
    return dynamic_cast<Array*>(m_pConversations->objectForKey(std::to_string(friendId)));
}

void FriendsChat_New::close() {
    // Requests are dropped before the window goes, the record view's as well as its own.
    forgetRequests();
    if (m_pRecordView) m_pRecordView->forgetRequests();
    if (opened() == this) setOpened(nullptr);
    // Removal may destroy this window, so it comes last.
    if (getParent()) removeFromParentAndCleanup(true);
}

// Files a pushed chat message. Anything without a body, from another channel, or for which
// dealText returns 0 is dropped. With 7 on display, a message for 9 is added to 9's list if there
// is one and appears when that tab is shown.
void FriendsChat_New::listenerChat(Object* push) {
    auto* reply = dynamic_cast<Dictionary*>(push);
    auto* body = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("body")) : nullptr;
    if (!body) return;
    Dictionary* message = Singleton<ChatTool>::instance()->dealInfo(body, 1);
    if (!message || ReplyNumber::intOf(message, "Channel") != 12) return;
    Array* lines = Array::create();
    if (Singleton<ChatTool>::instance()->dealText(370.0f, message, lines, 12) == 0) return;
    const int shown = getCurFriendId();
    const int talkId = ReplyNumber::intOf(message, "TalkID");
    inserData(lines, talkId);
    // The lines must already be filed, since insertData is not handed them.
    if (talkId == shown && m_pRecordView && getConversation(talkId)) m_pRecordView->insertData();
}

// Lists are not removed when a tab closes, so messages for a friend whose tab was closed are still
// added.
void FriendsChat_New::inserData(Array* lines, int talkId) {
    if (Array* list = getConversation(talkId)) list->addObject(lines);
}

void FriendsChat_New::sendChatInfo() {
    const char* text = m_pText ? m_pText->getContentText() : nullptr;
    if (!text || !*text) {
        panelToast("chatshurukongtip");
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(text), "Content");
    // The server reads the friend's id as decimal text.
    params->setObject(String::create(std::to_string(m_curFriendId)), "FriendId");
    // What a message that does not arrive gives back, to its own conversation.
    Dictionary* sent = Dictionary::create();
    sent->setObject(String::create(text), "Content");
    // Kept as a number, unlike the request's field, because onSendFailed compares it with
    // m_curFriendId.
    sent->setObject(Integer::create(m_curFriendId), "FriendId");
    // The message shows when the server pushes it back; the reply itself says nothing more.
    if (!request(kSendType, params, callfuncO_selector(FriendsChat_New::onSendBack),
                 {.data = sent, .failed = callfuncO_selector(FriendsChat_New::onSendFailed)}))
        return; // the text stays
    // Cleared only after the request was accepted, and after the text was put into both
    // dictionaries.
    m_pText->setContentText("");
    showExpress(false);
    m_pText->closeIME();
}

void FriendsChat_New::onSendBack(Object*) {}

// The text and friend come from the data attached in sendChatInfo, not from the present entry. If
// 7 was written to and 9 is on display when the failure arrives, the text is dropped.
void FriendsChat_New::onSendFailed(Object* reply) {
    auto* sent = NetReply::dataAs<Dictionary>(reply);
    // One entry serves every tab: the text goes back only to the conversation it was written in.
    if (!sent || ReplyNumber::intOf(sent, "FriendId") != m_curFriendId) return;
    ChatWindowParts::giveBack(m_pText, sent->valueForKey("Content")->getString());
}

void FriendsChat_New::expressSwitch() {
    if (m_pText) m_pText->closeIME();
    showExpress(!m_bExpressShown);
}

// Raises or lowers the whole layout, so the entry and the messages move with the panel. The layout
// must move before the grid's touch offset is computed, as that offset is a screen position.
void FriendsChat_New::showExpress(bool on) {
    m_bExpressShown = on;
    if (m_pRoot) m_pRoot->setPositionY(on ? -m_fExpressLift : 0);
    // A tap on the grid is told in the grid's own terms: where the lifted grid now stands on the
    // screen, wherever the window was placed.
    if (on && m_pGrid && m_pGridArea) {
        m_pGrid->setTouchOffset(m_pGrid->convertToWorldSpace(m_pGridArea->getPosition()));
        m_pGrid->setTouchCorrection(0);
    }
}

void FriendsChat_New::clickEpIphone(Object* index) {
    if (auto* n = dynamic_cast<Integer*>(index))
        ChatWindowParts::appendEmoticon(m_pText, n->getValue(), kMaxBytes);
}

void FriendsChat_New::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Returns false inside the pass-through area, which leaves the touch to what lies below. That area
// is stored in the window's own coordinates, hence the conversion. A touch that starts on the
// raised panel is remembered for ccTouchEnded; on platform 1 it is not, and only the end point
// counts there.
bool FriendsChat_New::ccTouchBegan(Touch* touch, Event*) {
    m_bTouchInExpress = false;
    const Point at = touch->getLocation();
    // The lifted panel where it stands on the screen (the window need not be centred).
    if (style()->getTagPlatform() != 1 && m_pExpressPanel && m_bExpressShown &&
        screenBox(m_pExpressPanel).containsPoint(at))
        m_bTouchInExpress = true;
    return !m_passThrough.containsPoint(convertToNodeSpace(at));
}

void FriendsChat_New::ccTouchEnded(Touch* touch, Event*) {
    const Point at = touch->getLocation();
    if (m_bExpressShown && m_pExpressPanel) {
        // The lifted panel and the lifted input box, as they stand on the screen.
        const Rect a = screenBox(m_pExpressPanel);
        const Rect b = screenBox(m_pInputBox);
        // A drag that began on the panel and ends outside it does not lower it; nor does a tap on
        // the input box.
        if (!a.containsPoint(at) && !b.containsPoint(at) && !m_bTouchInExpress) showExpress(false);
    }
    m_bTouchInExpress = false;
}
