#include "chat/ChatHorn.h"

#include "chat/ChatBannerTiming.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatItem.h"
#include "chat/model/ChatModel.h"
#include "core/base/TimerManager.h"
#include "engine/CallFuncAction.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "widgets/xMaskSprite.h"

using namespace engine;

ChatHorn::~ChatHorn() {
    if (!Singleton<ChatGlobal>::hasInstance()) return;
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
        chat && chat->getHorn() == this)
        chat->forgetHorn();
}

ChatHorn* ChatHorn::create(ChatModel* store) {
    return engine::create<ChatHorn>([store](ChatHorn* banner) {
        banner->m_pStore = store;
        return banner->init();
    });
}

bool ChatHorn::init() {
    if (!Layer::init()) return false;
    Node* root =
        buildLayout(this, {"ChatHorn",
                           "ChatHorn.ccbi",
                           {node(m_pBackground, "1"), node(m_pTextArea, "3"), node(m_pHornMark, "2")}});
    if (!root) return true; // a banner without its layout shows nothing
    m_bShowing = false;
    m_startTime = 0;
    if (m_pHornMark) m_pHornMark->setVisible(false);
    if (m_pBackground) m_pBackground->setVisible(false);
    if (!m_pTextArea) return true;
    const Size win = Director::sharedDirector()->getWinSize();
    const float offset = (win.width - getContentSize().width) / 2;
    const Point at = m_pTextArea->getPosition();
    const Size strip = m_pTextArea->getContentSize();
    m_pMask = xMaskSprite::create();
    m_pMask->setViewRect(Rect(at.x - offset, at.y, strip.width, strip.height));
    m_pMask->setAnchorPoint(Point(0, 0));
    m_pMask->setPosition(Point(0, 0));
    addChild(m_pMask);
    m_pItem = ChatItem::create(-1);
    m_startPos = Point(at.x, at.y + 6 / Director::sharedDirector()->getContentScaleFactor());
    m_pItem->setPosition(m_startPos);
    m_pMask->addChild(m_pItem);
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("chatExpressions.plist"));
    return true;
}

void ChatHorn::showWord(ChatText* text) {
    if (!m_pItem) return;
    m_pItem->setData(text, false);
    m_pItem->setPosition(m_startPos);
}

void ChatHorn::showHorn(ChatText* text) {
    if (m_bShowing || !text) return;
    showWord(text);
    if (m_pBackground) {
        m_pBackground->setVisible(true);
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pBackground)) {
            rgba->setOpacity(0);
            m_pBackground->runAction(FadeTo::create(0.04f, 255));
        }
    }
    m_bShowing = true;
    m_startTime = Singleton<TimerManager>::instance()->getServerTime();
    const float strip = m_pTextArea ? m_pTextArea->getContentSize().width : 0;
    const float width = m_pItem ? m_pItem->getWidth() : 0;
    m_showSeconds = chatbanner::showSeconds(width, strip, kLeastSeconds);
    // The text slides in with the light, then scrolls.
    if (m_pMask) {
        m_pMask->stopAllActions();
        m_pMask->setPosition(Point(getContentSize().width, 0));
        m_pMask->runAction(Sequence::create(
            MoveTo::create(0.2f, Point(0, 0)),
            CallFuncAction::create(this, callfunc_selector(ChatHorn::removeWordAnim)), nullptr));
    }
    scheduleOnce(schedule_selector(ChatHorn::hideHorn), m_showSeconds);
}

void ChatHorn::removeWordAnim() {
    if (m_pMask) m_pMask->stopAllActions();
    if (!m_pItem) return;
    m_pItem->setPosition(m_startPos);
    const float strip = m_pTextArea ? m_pTextArea->getContentSize().width : 0;
    const float width = m_pItem->getWidth();
    if (width > strip)
        m_pItem->runAction(Sequence::create(
            MoveTo::create(chatbanner::scrollSeconds(width), Point(m_startPos.x - width, m_startPos.y)),
            CallFuncAction::create(this, callfunc_selector(ChatHorn::rescrollWord)), nullptr));
}

void ChatHorn::rescrollWord() {
    if (m_pItem) m_pItem->stopAllActions();
}

void ChatHorn::hideHorn(float) {
    if (m_pBackground && dynamic_cast<RGBAProtocol*>(m_pBackground))
        m_pBackground->runAction(FadeTo::create(kFadeSeconds, 0));
    runAction(Sequence::create(DelayTime::create(kFadeSeconds),
                               CallFuncAction::create(this, callfunc_selector(ChatHorn::hideHornCallBack)),
                               nullptr));
}

void ChatHorn::hideHornCallBack() {
    m_bShowing = false;
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pBackground)) rgba->setOpacity(0);
    if (m_pItem) {
        m_pItem->stopAllActions();
        m_pItem->cleanAll();
    }
    stopAllActions();
    checkHorn();
}

void ChatHorn::checkHorn() {
    if (!m_pStore) return;
    m_pStore->delFirstHonor();
    if (ChatText* next = m_pStore->getFirstHonor()) showHorn(next);
}

void ChatHorn::removeAllActionBeforeClose() {
    unschedule(schedule_selector(ChatHorn::hideHorn));
    if (m_pItem) m_pItem->stopAllActions();
    if (m_pMask) m_pMask->stopAllActions();
    stopAllActions();
}
