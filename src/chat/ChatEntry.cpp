/*
 * Shows one chat line at a time in a small bar that opens the chat window. updataInfo swaps in the
 * new line, stops the running timer and calls show, which arms the hide timer afresh, so each line
 * gets its full time. A touch on the button hides the bar first and then raises
 * CHAT_SHOW_CHATVIEW; the bar never opens the window itself.
 */
#include "chat/ChatEntry.h"

#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatItem.h"
#include "core/base/GameEventListener.h"
#include "engine/ControlButton.h"
#include "engine/ControlEvent.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/PanelLayout.h"

using namespace engine;

ChatEntry::~ChatEntry() {
    if (!Singleton<ChatGlobal>::hasInstance()) return;
    // The controller's pointer is cleared only while it still names this bar, so a newer bar
    // registered meanwhile is not forgotten.
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
        chat && chat->getEntry() == this)
        chat->forgetEntry();
}

ChatEntry* ChatEntry::create() {
    return engine::create<ChatEntry>(&ChatEntry::init);
}

bool ChatEntry::init() {
    if (!Layer::init()) return false;
    m_pLayout = buildLayout(
        this,
        {"ChatEntry", "ChatEntry.ccbi", {node(m_pBar, "1"), node(m_pButton, "2"), node(m_pRecordArea, "3")}});
    if (m_pButton)
        m_pButton->addTargetWithActionForControlEvents(this, control_selector(ChatEntry::showChatView),
                                                       kControlEventTouchUpInside);
    return true;
}

void ChatEntry::hide(float) {
    // A scheduled selector repeats, so it is taken off here to fire once per show.
    unschedule(schedule_selector(ChatEntry::hide));
    m_bVisible = false;
    if (m_pLayout) m_pLayout->setVisible(false);
    if (m_pButton) m_pButton->setEnabled(false);
    cleanItem();
}

void ChatEntry::show() {
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    if (!chat || !chat->getWithEntry()) return;
    m_bVisible = true;
    if (m_pLayout) m_pLayout->setVisible(true);
    if (m_pButton) m_pButton->setEnabled(true);
    schedule(schedule_selector(ChatEntry::hide), kHideSeconds);
}

void ChatEntry::updataInfo(ChatText* line) {
    cleanItem();
    if (!line) return;
    unschedule(schedule_selector(ChatEntry::hide));
    ChatItem* item = ChatItem::create(-1);
    if (!item) return;
    item->setData(line, false);
    if (m_pRecordArea) item->setPosition(m_pRecordArea->getPosition());
    (m_pLayout ? m_pLayout : static_cast<Node*>(this))->addChild(item, 1, 1);
    m_items.push_back(item);
    show();
}

void ChatEntry::showChatView(Object*, unsigned int) {
    if (!m_bVisible) return;
    engine::log("ChatEntry::showChatView");
    hide();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHAT_SHOW_CHATVIEW", nullptr);
}

// The area's width less a margin of 20 divided by the content scale factor: 300 wide at factor 2
// gives 290.
float ChatEntry::getRecordW() const {
    const float width = m_pRecordArea ? m_pRecordArea->getContentSize().width : 0;
    return width - 20 / Director::sharedDirector()->getContentScaleFactor();
}

void ChatEntry::removeAllActionBeforeClose() {
    unschedule(schedule_selector(ChatEntry::hide));
    if (m_pLayout) m_pLayout->stopAllActions();
}

void ChatEntry::cleanItem() {
    // Removal from the parent may free the item, so the list is emptied right after.
    for (ChatItem* item : m_items)
        if (item->getParent()) item->removeFromParentAndCleanup(true);
    m_items.clear();
}
