/*
 * Plays announcements one after another on a banner, as a chain of timed steps. showAnnouncement
 * puts the text in the mask and starts the entry, finishShowCBFun sets the scroll and the stay,
 * hideAnnounceMent fades, and finishHideCBFun cleans up and lets checkAnnoQueue start the next
 * text. m_bShowing is true from the first step to the clean-up and keeps a second text from
 * breaking into the chain.
 */
#include "chat/ChatAnnouncement.h"

#include "chat/ChatBannerTiming.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatItem.h"
#include "chat/model/ChatModel.h"
#include "core/Global.h"
#include "engine/CallFuncAction.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/xMaskSprite.h"

using namespace engine;

// hasInstance is asked first so that a teardown doesn't create the singleton anew. The
// controller's pointer is cleared only if it still names this banner, so a newer one keeps its
// place.
ChatAnnouncement::~ChatAnnouncement() {
    if (!Singleton<ChatGlobal>::hasInstance()) return;
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
        chat && chat->getAnnouncement() == this)
        chat->forgetAnnouncement();
}

ChatAnnouncement* ChatAnnouncement::create(ChatModel* store) {
    return engine::create<ChatAnnouncement>([store](ChatAnnouncement* banner) {
        banner->m_pStore = store;
        return banner->init();
    });
}

bool ChatAnnouncement::init() {
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 0))) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("chatExpressions.plist"));
    m_bShowing = false;
    Node* root =
        buildLayout(this, {"ChatAnnouncement",
                           "ChatAnnouncement.ccbi",
                           {node(m_pContainer, "1"), node(m_pBackground, "1/1"), node(m_pTextArea, "1/2")}});
    if (!root || !m_pContainer || !m_pTextArea) return true; // a banner without its layout shows nothing
    // Kept because scrolling moves the item away; each text starts from here again. The mask takes
    // its view from the same spot and size, so text outside the strip is cut off.
    m_textStart = m_pTextArea->getPosition();
    const Size strip = m_pTextArea->getContentSize();
    m_pMask = xMaskSprite::create();
    m_pMask->setViewRect(Rect(m_textStart.x, m_textStart.y, strip.width, strip.height));
    m_pMask->setAnchorPoint(Point(0, 0));
    m_pMask->setPosition(Point(0, 0));
    m_pContainer->addChild(m_pMask);
    global()->setTaskAwardPos(static_cast<int>(m_textStart.y - 20));
    if (m_pBackground) m_pBackground->setVisible(false);
    return true;
}

void ChatAnnouncement::showAnnouncement(ChatText* text) {
    // A text that comes during another is refused here; later texts are fetched by checkAnnoQueue.
    // A null mask means init found no usable layout.
    if (m_bShowing || !text || !m_pMask) return;
    if (m_pItem) m_pItem->removeFromParentAndCleanup(true);
    SystemStyle* style = ::style();
    m_pItem = ChatItem::create(style->getTagPlatform() == 1 ? -1 : style->getFontSize19());
    if (!m_pItem) return;
    // Set only once the item exists, so a failed create leaves the banner free for the next text.
    m_bShowing = true;
    m_pItem->setData(text, false);
    m_pItem->setAnchorPoint(Point(0, 0));
    m_pMask->addChild(m_pItem, 0, 1);
    if (m_pBackground) {
        m_pBackground->setVisible(true);
        // The last fade left the background at opacity 0, so it must be made opaque again.
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pBackground)) rgba->setOpacity(255);
    }
    m_pItem->setVisible(true);
    m_pItem->setPosition(m_textStart);
    m_pContainer->setPosition(Point(0, 0));
    // The container already stands at (0, 0), so this move only serves as the entry's 0.2 s wait
    // before the callback.
    m_pContainer->runAction(Sequence::create(
        MoveTo::create(kEntrySeconds, Point(0, 0)),
        CallFuncAction::create(this, callfunc_selector(ChatAnnouncement::finishShowCBFun)), nullptr));
}

void ChatAnnouncement::finishShowCBFun() {
    if (m_pContainer) m_pContainer->stopAllActions();
    if (!m_pItem) return;
    const float strip = m_pTextArea ? m_pTextArea->getContentSize().width : 0;
    const float width = m_pItem->getWidth();
    m_showSeconds = chatbanner::showSeconds(width, strip, kLeastSeconds);
    scheduleOnce(schedule_selector(ChatAnnouncement::hideAnnounceMent), m_showSeconds);
    m_pItem->setPosition(m_textStart);
    // Only a text wider than the strip moves. It ends one full width left of its start: from x 100
    // with width 500 to -400, where its right edge is back at 100 and the strip is empty.
    if (width > strip)
        m_pItem->runAction(
            MoveTo::create(chatbanner::scrollSeconds(width), Point(m_textStart.x - width, m_textStart.y)));
}

// The item sits inside the mask, not directly in the container, so it gets its own fade.
// finishHideCBFun follows that fade, or an equal delay on the banner when there is no item that
// can fade, so the chain goes on either way.
void ChatAnnouncement::hideAnnounceMent(float) {
    if (m_pContainer) m_pContainer->stopAllActions();
    if (m_pItem) m_pItem->stopAllActions();
    chatbanner::eachChild(m_pContainer, [](Node* child) {
        if (dynamic_cast<RGBAProtocol*>(child)) child->runAction(FadeTo::create(kFadeSeconds, 0));
    });
    auto* endOfFade = CallFuncAction::create(this, callfunc_selector(ChatAnnouncement::finishHideCBFun));
    if (m_pItem && dynamic_cast<RGBAProtocol*>(m_pItem))
        m_pItem->runAction(Sequence::create(FadeTo::create(kFadeSeconds, 0), endOfFade, nullptr));
    else
        runAction(Sequence::create(DelayTime::create(kFadeSeconds), endOfFade, nullptr));
}

void ChatAnnouncement::finishHideCBFun() {
    chatbanner::eachChild(m_pContainer, [](Node* child) { child->stopAllActions(); });
    if (m_pItem) {
        chatbanner::eachChild(m_pItem, [](Node* child) { child->stopAllActions(); });
        m_pItem->removeFromParentAndCleanup(true);
        m_pItem = nullptr;
    }
    if (m_pBackground) m_pBackground->setVisible(false);
    // Must come before checkAnnoQueue, because showAnnouncement refuses a text while the flag is
    // set.
    m_bShowing = false;
    checkAnnoQueue();
}

void ChatAnnouncement::checkAnnoQueue() {
    if (!m_pStore) return;
    // The front entry is dropped before the next is read, or the same text would come up again.
    // With none left the chain ends, and the banner waits for a new call of showAnnouncement.
    m_pStore->delFirstAnno();
    if (ChatText* next = m_pStore->getFristAnno()) showAnnouncement(next);
}
