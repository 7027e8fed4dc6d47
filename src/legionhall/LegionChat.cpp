/*
 * Runs the legion chat window: it lists pushed messages, sends the player's own and switches the
 * emoticon panel. Incoming text goes from listenerChat() through ChatTool into m_pMessages, and
 * the list view is then told to take it in. Outgoing text goes through sendChatInfo(), which
 * clears the entry as soon as the request is accepted; onSendFailed() undoes that if the message
 * does not arrive. m_lastSend carries the channel's wait between those two, and m_bExpressShown
 * ties the emoticon button to the touch handlers.
 */
#include "legionhall/LegionChat.h"

#include "chat/ChatBaseView.h"
#include "chat/ChatWindowParts.h"
#include "chat/ExpressingList.h"
#include "chat/model/ChatTool.h"
#include "config/ChatCfg.h"
#include "config/base/TableRow.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "legionhall/LegionChatMembers.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"

using namespace engine;

namespace {
constexpr int kChannel = 3;
constexpr int kNoticeChannel = 13;
// The bounding box is in the parent's coordinates; shift moves it to where the parent stands on
// screen. A missing node contains no point.
bool inside(Node* node, const Point& at, const Point& shift = Point()) {
    if (!node) return false;
    Rect box = node->boundingBox();
    box.origin = box.origin + shift;
    return box.containsPoint(at);
}
} // namespace

LegionChat* LegionChat::create(const std::string& title) {
    return engine::create<LegionChat>([&title](LegionChat* c) { return c->init(title); });
}

bool LegionChat::init(const std::string& title) {
    if (!BaseView::init()) return false;
    m_title = title;
    // Must exist before the list view is created below, which is given this array.
    m_pMessages = Array::create();
    Node *closePlace = nullptr, *memberPlace = nullptr, *sendPlace = nullptr, *expressPlace = nullptr,
         *spare = nullptr;
    m_pRoot = build(
        {"LegionChat",
         "LegionChat.ccbi",
         {node(m_pInputFrame, "1"), node(expressPlace, "2"), node(sendPlace, "3"), node(memberPlace, "4"),
          node(m_pMessageFrame, "5"), node(closePlace, "6"), label(m_pTitle, "7", nullptr, {28, 26}),
          node(m_pExpressHolder, "10"), node(m_pExpressFrame, "11"), node(spare, "12")}});
    if (!m_pRoot) return false;
    // The layout's placeholder is hidden only when the real button was made.
    if (ChatWindowParts::addCloseButton(closePlace, this, callfunc_selector(LegionChat::closeWindow)))
        closePlace->setVisible(false);
    if (m_pTitle) m_pTitle->setString(m_title.c_str());
    if (memberPlace) {
        // Remembered for ccTouchBegan(), which declines touches that start here.
        m_memberArea = Rect(memberPlace->getPosition(), memberPlace->getContentSize());
        if ((m_pMembers = LegionChatMembers::create(m_pRoot, memberPlace))) memberPlace->addChild(m_pMembers);
    }
    // The emoticon panel's height is how far showExpress() lifts the whole layout.
    if (m_pExpressHolder) m_raise = m_pExpressHolder->getContentSize().height;
    // The message list is built only on a frame that really is a Layer; the static_cast below
    // depends on this test. Without it m_pList stays null and listenerChat() still collects
    // messages.
    if (m_pMessageFrame && dynamic_cast<Layer*>(m_pMessageFrame)) {
        if ((m_pList = ChatBaseView::create(static_cast<Layer*>(m_pMessageFrame)))) {
            m_pMessageFrame->getParent()->addChild(m_pList);
            m_pList->show(m_pMessages.get(), kChannel, 0);
        }
    }
    m_pInput = ChatWindowParts::addEntry(m_pRoot, m_pInputFrame, kMaxBytes, true);
    if (m_pExpressHolder)
        if (ExpressingList* grid =
                ExpressingList::createOver(m_pExpressFrame, Point(0, 0), 3, getContentSize(), 0, this,
                                           callfuncO_selector(LegionChat::clickEpIphone)))
            m_pExpressHolder->addChild(grid);
    ChatWindowParts::addButtons(m_pRoot, this, callfunc_selector(LegionChat::sendChatInfo), sendPlace,
                                callfunc_selector(LegionChat::expressSwitch), expressPlace);
    ChatWindowParts::takeTouches(this);
    // Registered at the end, when the array and list that listenerChat() feeds are in place.
    on("110", callfuncO_selector(LegionChat::listenerChat));
    return true;
}

void LegionChat::listenerChat(Object* push) {
    Dictionary* body = TableRow::child(push, "body");
    if (!body) return;
    // A message that ChatTool turns into nothing is dropped here, before its channel is read.
    Dictionary* message = Singleton<ChatTool>::instance()->dealInfo(body, 1);
    if (!message) return;
    TableRow r(message);
    const int channel = ReplyNumber::intOf(r.dictionary(), "Channel");
    // Either field may name the legion channel. A notice of channel 13 therefore gets through only
    // with a ShowChannel of 3, and is then laid out at the wider 600.
    if (channel != kChannel && ReplyNumber::intOf(r.dictionary(), "ShowChannel") != kChannel) return;
    Array* lines = Array::create();
    // dealText() fills lines; a result of 0 means there is nothing to show, so no empty entry is
    // added.
    if (Singleton<ChatTool>::instance()->dealText(channel == kNoticeChannel ? 600.0f : 370.0f, message, lines,
                                                  channel) == 0)
        return;
    // The array is extended before the view is told, because insertData() is not handed the new
    // lines itself.
    inserData(lines);
    if (m_pList) m_pList->insertData();
}

void LegionChat::inserData(Array* lines) {
    m_pMessages->addObject(lines);
}

std::string LegionChat::emoticonCode(int number) {
    return ChatWindowParts::emoticonCode(number);
}

void LegionChat::clickEpIphone(Object* number) {
    if (auto* value = dynamic_cast<Integer*>(number))
        ChatWindowParts::appendEmoticon(m_pInput, value->getValue(), kMaxBytes);
}

void LegionChat::sendChatInfo() {
    const char* content = m_pInput ? m_pInput->getContentText() : nullptr;
    // Also covers a missing input field, so m_pInput can be used unchecked further down.
    if (!content || !*content) {
        toast("chatshurukongtip");
        return;
    }
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    // With the last message at 1000, now 1004 and an interval of 10, 4 seconds have passed and the
    // toast says 6. At exactly 10 the message goes out.
    const int elapsed = now - m_lastSend;
    const int interval = Singleton<ChatCfg>::instance()->getTimeByType(kChannel, player()->getLevel());
    if (elapsed < interval) {
        toast("chatshurupinfantip", {std::to_string(interval - elapsed)});
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(kChannel), "Channel");
    params->setObject(String::create(content), "Content");
    // What a message that does not arrive gives back: its text and the channel's wait before it.
    Dictionary* sent = Dictionary::create();
    sent->setObject(String::create(content), "Content");
    // The old time has to be saved before m_lastSend is overwritten below; onSendFailed() needs
    // both values to tell whether it may restore the wait.
    sent->setObject(Integer::create(m_lastSend), "LastSend");
    sent->setObject(Integer::create(now), "SentAt");
    // A message that did not go keeps its text and leaves the channel's wait where it was.
    if (!request(kSendType, params, callfuncO_selector(LegionChat::onSendBack),
                 {.data = sent, .failed = callfuncO_selector(LegionChat::onSendFailed)}))
        return;
    // Reached only when the request was accepted, so a message that did not go costs neither text
    // nor wait.
    m_lastSend = now;
    m_pInput->cleanContent();
    showExpress(false);
    m_pInput->closeIME();
}

// Suppose a message sent at 100 stored a LastSend of 40. If it fails while m_lastSend is still
// 100, the wait returns to 40; if another went at 130, m_lastSend stays 130 and only the text is
// offered back.
void LegionChat::onSendFailed(Object* reply) {
    auto* sent = NetReply::dataAs<Dictionary>(reply);
    if (!sent) return;
    // The wait goes back unless another message has gone since.
    if (m_lastSend == ReplyNumber::intOf(sent, "SentAt")) m_lastSend = ReplyNumber::intOf(sent, "LastSend");
    ChatWindowParts::giveBack(m_pInput, sent->valueForKey("Content")->getString());
}

void LegionChat::expressSwitch() {
    // The keyboard is closed before the layout moves for the emoticon panel.
    if (m_pInput) m_pInput->closeIME();
    showExpress(!m_bExpressShown);
}

void LegionChat::showExpress(bool show) {
    // Only the height changes: the layout sits at m_raise with the panel shown and at 0 without
    // it.
    if (m_pRoot) m_pRoot->setPosition(Point(m_pRoot->getPosition().x, show ? m_raise : 0));
    m_bExpressShown = show;
}

void LegionChat::closeWindow() {
    closePanel();
}

void LegionChat::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool LegionChat::ccTouchBegan(Touch* touch, Event*) {
    // Cleared at every new touch, so that the mark of an earlier one cannot keep the panel open.
    m_bBeganOnPanel = false;
    const Point at = touch->getLocation();
    if (style()->getTagPlatform() != 1) {
        // The window is centred, so its left edge is half the spare width: a 1136 wide screen and
        // a 960 wide window give 88.
        const float shift = (Director::sharedDirector()->getWinSize().width - getContentSize().width) / 2;
        if (m_bExpressShown && inside(m_pExpressHolder, at, Point(shift, 0))) m_bBeganOnPanel = true;
    }
    // A touch on the member list is the member table's.
    return !m_memberArea.containsPoint(at);
}

void LegionChat::ccTouchEnded(Touch* touch, Event*) {
    // The panel hides only if the touch ends off both it and the input frame and did not begin on
    // it; a drag that starts on the emoticons and slips off leaves them open.
    if (m_bExpressShown && m_pExpressHolder &&
        ChatWindowParts::missesEmoticons(m_pExpressHolder, m_pInputFrame, touch->getLocation()) &&
        !m_bBeganOnPanel)
        showExpress(false);
    m_bBeganOnPanel = false;
}
