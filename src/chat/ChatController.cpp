/*
 * Connects chat pushes to the chat window, the horn and announcement banners, and the unread
 * marks. A push enters through listenerChat, is stored as lines in the model by addChatText and,
 * on the banner channels, is joined into one text that is queued and shown. The model outlives a
 * change of scene while the views do not: detachAll takes the old ones down, and placeBanners
 * makes new banners that start from the model's queues. init subscribes to the events and cleanUp
 * ends that, so the two must stay matched.
 */
#include "chat/ChatController.h"

#include "chat/ChatAnnouncement.h"
#include "chat/ChatEntry.h"
#include "chat/ChatHorn.h"
#include "chat/ChatView.h"
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "chat/model/ChatTool.h"
#include "chat/views/ChatViewIds.h"
#include "core/CityPort.h"
#include "core/FriendPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
// cleanUp unsubscribes by this list, while init subscribes name by name; an event added to one has
// to be added to the other.
const char* const kEvents[] = {"CHAT_SHOW_CHATVIEW", "CHAT_SHOW_CHATENTRY", "110", "GAME_START_EVENT",
                               "CLOSE_CHAT_ENTER_EVENT"};

GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}

void markUnread(int on) {
    bus()->dispatcherEvent("CHAR_ENTRANCE_ICON", Integer::create(on));
}

// The style sheet's chat metrics, for the markup layer below it.
void installMetrics() {
    SystemStyle* style = ::style();
    ChatTool::Metrics m;
    m.font = style->getDefaultFont();
    m.measureFont = "Arial";
    m.fontSize = static_cast<float>(style->getFontSize20());
    m.expressionWidth = style->getChatExpreePicW();
    m.medalWidth = style->getMedalW();
    ChatTool::setMetrics(m);
}
} // namespace

ChatController::ChatController() = default;

ChatController::~ChatController() {
    cleanUp();
}

ChatController* ChatController::create() {
    return engine::create<ChatController>(&ChatController::init);
}

bool ChatController::init() {
    if (!Node::init()) return false;
    m_bChatOpen = false;
    m_bWithEntry = false;
    m_bDetach = false;
    m_pView = nullptr;
    m_pHorn = nullptr;
    m_pAnnouncement = nullptr;
    m_pEntry = nullptr;
    m_pModel = ChatModel::create();
    // Set before the subscriptions below, so the metrics are in place when the first push is
    // broken into lines.
    installMetrics();
    // A second init on the same object must not subscribe again, or each event would be handled
    // twice.
    if (!m_bSubscribed) {
        bus()->addEventListener(this, callfuncO_selector(ChatController::onShowChat), "CHAT_SHOW_CHATVIEW",
                                nullptr);
        bus()->addEventListener(this, callfuncO_selector(ChatController::showChatEntry),
                                "CHAT_SHOW_CHATENTRY", nullptr);
        bus()->addEventListener(this, callfuncO_selector(ChatController::listenerChat), "110", nullptr);
        bus()->addEventListener(this, callfuncO_selector(ChatController::startGame), "GAME_START_EVENT",
                                nullptr);
        bus()->addEventListener(this, callfuncO_selector(ChatController::closeChatEnter),
                                "CLOSE_CHAT_ENTER_EVENT", nullptr);
        m_bSubscribed = true;
    }
    return true;
}

ChatView* ChatController::getChatView() const {
    return m_pView.get();
}

void ChatController::setChatView(ChatView* view) {
    m_pView = view;
}

void ChatController::setChatModel(ChatModel* model) {
    m_pModel = model;
}

ChatHorn* ChatController::getHorn() const {
    return m_pHorn.get();
}

ChatAnnouncement* ChatController::getAnnouncement() const {
    return m_pAnnouncement.get();
}

ChatEntry* ChatController::getEntry() const {
    return m_pEntry.get();
}

void ChatController::startGame(Object*) {
    engine::log("ChatController::startGame");
}

// Takes a dictionary with a "body" and ignores anything else. The body decides marks and counts;
// the message dealInfo makes from it is what gets stored, and a null one is not stored.
void ChatController::listenerChat(Object* push) {
    auto* reply = dynamic_cast<Dictionary*>(push);
    auto* body = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("body")) : nullptr;
    if (!body) return;
    const int channel = ReplyNumber::intOf(body, "Channel");
    engine::log("chat push 110 channel %d", channel);
    Dictionary* message = Singleton<ChatTool>::instance()->dealInfo(body, 0);
    // With the chat closed a message lights the entrance icon, except on channels 3, 12 and 13.
    if (!m_bChatOpen && channel != 3 && channel != 12 && channel != 13) markUnread(1);
    if (channel == 12 && player()->getCurrScene() == PlayerInfo::kSceneCity) {
        const int sender = ReplyNumber::intOf(body, "PlayerId");
        // The private chat window shows it itself when it is on that friend.
        const int shown = friendPort().chatFriendId();
        // Returning here skips the unread count, and addChatText as well, so the message does not
        // enter this model. A friend id of 0 means no private chat is shown and must not match a
        // sender of 0.
        if (shown != 0 && shown == sender) return;
        // Counting dispatches "REFRESH_FRI_CELL_UNREAD", on which the friend rows refresh.
        global()->setUnReadFriChat(sender, 1);
        cityPort().refreshLordBubbles();
    }
    if (message) addChatText(message);
    if (ChatView* view = getChatView(); view && m_bChatOpen) view->refreshRecordView();
}

// Returns the number of lines the message was broken into, or 0 without a message or model.
// Channel 6 also feeds the horn and channels 7 to 10 the announcement, provided there was at least
// one line.
int ChatController::addChatText(Dictionary* message) {
    if (!message || !m_pModel) return 0;
    const int channel = ReplyNumber::intOf(message, "Channel");
    ChatText* content = ChatText::create(message->valueForKey("Content")->getString());
    const float margin = style()->getTagPlatform() == 1 ? 70 : 45;
    // Until a receive rectangle with a width is set, the default width stands in. A width of 400
    // leaves 330 for text on tag platform 1 and 355 on others.
    const float recordWidth = m_receiveRect.size.width > 0 ? m_receiveRect.size.width : kDefaultRecordWidth;
    const int n = m_pModel->convertText(content, channel, Size(recordWidth - margin, 0), message);
    const bool horn = channel == 6;
    const bool announcement = channel >= 7 && channel <= 10;
    if ((horn || announcement) && n > 0) {
        // The message's lines, the last n of its list, joined into one banner text.
        const int list = horn ? 6 : 5;
        ChatText* joined = ChatText::create(std::string());
        joined->setObjInfo(message);
        joined->setIsFirstLine(true);
        const int c = static_cast<int>(m_pModel->getRecordNum(list));
        // Counts back from the end of the list so the lines join in reading order: with 12 records
        // and n = 3 it takes 9, 10 and 11. The check on c - i skips lines the list no longer
        // holds.
        for (int i = n; i >= 1; --i)
            if (c - i >= 0)
                joined->connectChatText(m_pModel->getRecord(list, static_cast<unsigned int>(c - i)));
        if (horn) {
            // The text goes into the model's queue even when no banner exists, so that one made
            // later by placeBanners can still pick it up.
            m_pModel->addHonorRecord(joined);
            if (ChatHorn* banner = getHorn()) banner->showHorn(joined);
        } else {
            m_pModel->addAnnoRecord(joined);
            if (ChatAnnouncement* banner = getAnnouncement()) banner->showAnnouncement(joined);
        }
    }
    return n;
}

void ChatController::showChat() {
    ++m_chatShows;
    tasks()->removeAndUpdate();
    cityPort().closeFriendList();
    // Set before the view opens, so a push that comes from now on refreshes the records and no
    // longer lights the icon cleared below.
    m_bChatOpen = true;
    markUnread(0);
    if (ChatView* view = getChatView()) view->showChat();
}

void ChatController::closeChat() {
    // Cleared even if there is no view, so pushes light the entrance icon again.
    m_bChatOpen = false;
    if (ChatView* view = getChatView()) {
        view->closeKeyBoard();
        view->closeChat(nullptr);
    }
}

void ChatController::privateChat(const std::string& name) {
    // The chat has to be open before the view is told whom to talk to.
    showChat();
    if (ChatView* view = getChatView()) view->privateChat(name);
}

void ChatController::setShowHorn() {
    if (ChatView* view = getChatView()) view->setHorn();
}

void ChatController::showChatEntry(Object*) {
    ++m_entryShows;
    bus()->dispatcherEvent("EXIT_BATTLE_CHAT", nullptr);
}

void ChatController::closeChatEnter(Object*) {
    if (ChatEntry* entry = getEntry()) entry->hide();
}

// The entry is built hidden: hide comes after showChatEntry, so it has the last word. Without an
// entry layer it is still kept in m_pEntry, just not on screen.
void ChatController::initChatEntry() {
    ChatEntry* entry = ChatEntry::create();
    if (!entry) return;
    if (Layer* layer = global()->getChatEntryLayer()) layer->addChild(entry, kEntryZOrder);
    m_pEntry = entry;
    showChatEntry();
    entry->hide();
}

// Builds the chat for a scene: old views go, then the chat view, the optional entry and the
// banners come. detach also picks the banners' layer: the top layer when true, the battle extra
// layer when false.
void ChatController::initChatView(bool withEntry, bool detach) {
    ++m_chatViewInits;
    // Must precede detachAll, which reads the flag to decide whether the old view leaves its
    // parent.
    m_bDetach = detach;
    detachAll();
    ChatView* view = panels()->lay<ChatView>(ViewIds::kChatView);
    if (view) setChatView(view);
    m_bWithEntry = withEntry;
    if (withEntry)
        initChatEntry();
    else
        m_pEntry = nullptr;
    if (view) view->refreshRecordView();
    if (detach)
        backToCity();
    else
        backToCityEx();
}

// Replaces m_pHorn and m_pAnnouncement without removing the banners they pointed to, so detachAll
// has to run first or the old ones stay in their layer. Does nothing without a model.
void ChatController::placeBanners(Layer* layer) {
    if (!m_pModel) return;
    const Size win = Director::sharedDirector()->getWinSize();
    ChatHorn* horn = ChatHorn::create(m_pModel.get());
    ChatAnnouncement* announcement = ChatAnnouncement::create(m_pModel.get());
    if (layer && horn) {
        layer->addChild(horn);
        // Centres the banner: one 600 wide in a window of 960 stands at 180. The width is read
        // from the banner itself, so it must already have its size.
        horn->setPositionX((win.width - horn->getContentSize().width) / 2);
        m_pHorn = horn;
        // A new banner starts at the head of its queue: the text the last scene was showing is not lost.
        horn->showHorn(m_pModel->getFirstHonor());
    }
    if (layer && announcement) {
        layer->addChild(announcement);
        announcement->setPositionX((win.width - announcement->getContentSize().width) / 2);
        m_pAnnouncement = announcement;
        // As with the horn, the announcement resumes from the head of its own queue.
        announcement->showAnnouncement(m_pModel->getFristAnno());
    }
}

void ChatController::backToCity() {
    placeBanners(global()->getTopLayer());
}

void ChatController::backToCityEx() {
    placeBanners(global()->getBattleExtraLayer());
}

// Forgets the view and entry without taking them off a layer; that is the part of
// changeSceneBefore, which has to come first.
void ChatController::changeSceneInit(Layer* layer) {
    m_pView = nullptr;
    m_pEntry = nullptr;
    placeBanners(layer);
}

void ChatController::changeSceneBefore() {
    ++m_sceneChanges;
    detachAll();
}

void ChatController::detachAll() {
    // With m_bDetach false the view stays with its parent and only the reference is dropped.
    if (ChatView* view = getChatView(); view && m_bDetach && view->getParent())
        view->removeFromParentAndCleanup(true);
    m_pView = nullptr;
    if (ChatHorn* horn = getHorn()) {
        // The horn's actions are stopped while it is still in its layer, before it is removed; the
        // entry below is treated the same way.
        horn->removeAllActionBeforeClose();
        if (horn->getParent()) horn->removeFromParentAndCleanup(true);
    }
    if (ChatAnnouncement* announcement = getAnnouncement(); announcement && announcement->getParent())
        announcement->removeFromParentAndCleanup(true);
    if (ChatEntry* entry = getEntry()) {
        entry->removeAllActionBeforeClose();
        if (entry->getParent()) entry->removeFromParentAndCleanup(true);
    }
    m_pHorn = nullptr;
    m_pAnnouncement = nullptr;
    m_pEntry = nullptr;
}

void ChatController::receiveProcess(Dictionary* message) {
    if (!message) return;
    auto* body = dynamic_cast<Dictionary*>(message->objectForKey("body"));
    ++m_received;
    // A message without a body still counts as received and empties the last text.
    m_lastMsg = body ? body->valueForKey("Msg")->getString() : std::string();
}

// Builds the text that stands before a message. For "Ann" with VIP 3 it is "10000Ann" between the
// characters 1 and 2, then the "chatSystemVIP" text with {S0} replaced by 3, then a colon; with
// VIP 0 the middle part is left out.
std::string ChatController::insertPlayerName(Dictionary* message) const {
    if (!message) return std::string();
    std::string prefix = std::string(1, '\x01') + "10000" +
                         ChatTool::stripControl(message->valueForKey("PlayerName")->getString()) +
                         std::string(1, '\x02');
    const int vip = ReplyNumber::intOf(message, "VIP");
    if (vip > 0) {
        Array* keys = Array::create();
        keys->addObject(String::create("{S0}"));
        Array* values = Array::create();
        values->addObject(String::create(std::to_string(vip)));
        prefix += texts()->getCCStringByKeyChar("chatSystemVIP", keys, values);
    }
    return prefix + ":";
}

void ChatController::cleanUp() {
    // Without the model, addChatText and placeBanners return at once, so nothing is stored or
    // built after this.
    m_pModel = nullptr;
    if (ChatHorn* horn = getHorn(); horn && horn->getParent()) horn->removeFromParentAndCleanup(true);
    if (ChatAnnouncement* announcement = getAnnouncement(); announcement && announcement->getParent())
        announcement->removeFromParentAndCleanup(true);
    m_pHorn = nullptr;
    m_pAnnouncement = nullptr;
    // The bus was given this object as its target and must not call it once it is destroyed.
    // Clearing the flag makes a repeated cleanUp harmless and lets init subscribe anew.
    if (m_bSubscribed) {
        for (const char* name : kEvents)
            bus()->removeEventListener(this, name);
        m_bSubscribed = false;
    }
}
