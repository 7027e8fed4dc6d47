/*
 * Plays one horn text as a chain of timed steps, each started by the callback that ends the one
 * before. showHorn sets the text and starts the background, the light, the sliding mask and the
 * particles together, and schedules hideHorn for the end. The light's end starts the looping horn,
 * and the mask's end starts the scroll. hideHorn fades everything, then hideHornCallBack clears
 * the banner and checkHorn takes the next text from the store, which closes the loop.
 */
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
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/FrameAnimation.h"
#include "ui/PanelLayout.h"
#include "widgets/xMaskSprite.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kBackgroundFadeIn = 0.04f;
constexpr float kFrameSeconds = 0.04f;
constexpr float kParticleFrameSeconds = 0.08f;
constexpr int kLightFrames = 5;
constexpr int kHornFrames = 12;
constexpr int kParticleFrames = 12;
constexpr const char* kLightStem = "chatLight_";
constexpr const char* kHornStem = "chatHorn_";
constexpr const char* kParticleStem = "chatParticle_";

std::string firstFrame(const char* stem) {
    return std::string(stem) + "1.png";
}

// Nodes without RGBAProtocol have no opacity to fade and are passed over.
void fadeOut(Node* node, float seconds) {
    if (node && dynamic_cast<RGBAProtocol*>(node)) node->runAction(FadeTo::create(seconds, 0));
}

void stopChildren(Node* parent) {
    chatbanner::eachChild(parent, [](Node* child) { child->stopAllActions(); });
}
} // namespace

ChatHorn::~ChatHorn() {
    if (!Singleton<ChatGlobal>::hasInstance()) return;
    // Forgets only itself: when the controller already holds another banner, that one stays
    // registered.
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
        chat && chat->getHorn() == this)
        chat->forgetHorn();
}

ChatHorn* ChatHorn::create(ChatModel* store) {
    return engine::create<ChatHorn>([store](ChatHorn* banner) {
        // The store is kept as a plain pointer, so it must outlive the banner; null is allowed and
        // only ends the chain in checkHorn.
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
    // Half of what the window is wider than this layer: 1136 against 960 gives 88, and the view
    // rect is moved left by that much.
    const float offset = (win.width - getContentSize().width) / 2;
    const Point at = m_pTextArea->getPosition();
    const Size strip = m_pTextArea->getContentSize();
    m_pMask = xMaskSprite::create();
    m_pMask->setViewRect(Rect(at.x - offset, at.y, strip.width, strip.height));
    m_pMask->setAnchorPoint(Point(0, 0));
    m_pMask->setPosition(Point(0, 0));
    addChild(m_pMask);
    // The item hangs in the mask, so that text outside the strip is cut off while it slides and
    // scrolls.
    m_pItem = ChatItem::create(-1);
    m_startPos = Point(at.x, at.y + 6 / Director::sharedDirector()->getContentScaleFactor());
    m_pItem->setPosition(m_startPos);
    m_pMask->addChild(m_pItem);
    // The animation sprites are made by frame name, so their frames must be in the cache before
    // the first text.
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
    // A text refused here is not lost as long as it is in the store's queue, since checkHorn comes
    // to it later.
    if (m_bShowing || !text) return;
    showWord(text);
    if (m_pBackground) {
        m_pBackground->setVisible(true);
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pBackground)) {
            rgba->setOpacity(0);
            m_pBackground->runAction(FadeTo::create(kBackgroundFadeIn, 255));
        }
    }
    showLightAnimation();
    showParticleAnimation();
    m_bShowing = true;
    m_startTime = Singleton<TimerManager>::instance()->getServerTime();
    const float strip = m_pTextArea ? m_pTextArea->getContentSize().width : 0;
    const float width = m_pItem ? m_pItem->getWidth() : 0;
    // Measured after showWord, because the time depends on the width of the text just set.
    m_showSeconds = chatbanner::showSeconds(width, strip, kLeastSeconds);
    scheduleOnce(schedule_selector(ChatHorn::hideHorn), m_showSeconds);
}

// Takes the member by reference and nulls it, so a second drop does nothing and no pointer to a
// removed sprite remains.
void ChatHorn::dropSprite(Sprite*& sprite) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

void ChatHorn::showLightAnimation() {
    dropSprite(m_pLight);
    m_pLight = Sprite::createWithSpriteFrameName(firstFrame(kLightStem));
    if (m_pLight && m_pTextArea) {
        m_pLight->setAnchorPoint(Point(0.5f, 0.5f));
        const Size light = m_pLight->getContentSize();
        const Point at = m_pTextArea->getPosition();
        const Size strip = m_pTextArea->getContentSize();
        // The light's centre stops a quarter of its width right of the strip's x. With a light 60
        // high and a strip 40 high it sits 10 above the strip's y.
        m_lightEnd = Point(at.x + light.width / 4, at.y + (light.height - strip.height) / 2);
        m_pLight->setPosition(Point(getContentSize().width, m_lightEnd.y));
        m_pLight->runAction(Sequence::create(
            MoveTo::create(kSlideSeconds, m_lightEnd),
            playFramesOnce(kLightStem, kLightFrames, kFrameSeconds),
            CallFuncAction::create(this, callfunc_selector(ChatHorn::removeLight)), nullptr));
        addChild(m_pLight);
    } else {
        // Without a light removeLight is not called back, so this text plays without the looping
        // horn; the words still slide in.
        m_pLight = nullptr;
    }
    showWordAnimation();
}

void ChatHorn::showWordAnimation() {
    if (!m_pMask) return;
    // The text slides in with the light and waits while the light plays, then scrolls.
    m_pMask->stopAllActions();
    m_pMask->setPosition(Point(getContentSize().width, 0));
    m_pMask->runAction(
        Sequence::create(MoveTo::create(kSlideSeconds, Point(0, 0)),
                         DelayTime::create(static_cast<float>(kLightFrames) * kFrameSeconds),
                         CallFuncAction::create(this, callfunc_selector(ChatHorn::removeWordAnim)), nullptr));
}

void ChatHorn::removeLight() {
    if (m_pLight) {
        m_pLight->stopAllActions();
        m_pLight->setOpacity(0);
    }
    dropSprite(m_pLight);
    showHornAnimation();
}

void ChatHorn::showHornAnimation() {
    dropSprite(m_pHorn);
    if (!m_pHornMark) return;
    m_pHorn = Sprite::createWithSpriteFrameName(firstFrame(kHornStem));
    if (!m_pHorn) return;
    m_pHorn->setPosition(m_pHornMark->getPosition());
    // Loops with no end of its own; dropSprite stops it when the text ends or the banner closes.
    m_pHorn->runAction(RepeatForever::create(playFramesOnce(kHornStem, kHornFrames, kFrameSeconds)));
    addChild(m_pHorn);
}

void ChatHorn::showParticleAnimation() {
    dropSprite(m_pParticle);
    if (!m_pTextArea) return;
    m_pParticle = Sprite::createWithSpriteFrameName(firstFrame(kParticleStem));
    if (!m_pParticle) return;
    const Size particle = m_pParticle->getContentSize();
    const Point at = m_pTextArea->getPosition();
    const Size strip = m_pTextArea->getContentSize();
    m_pParticle->setAnchorPoint(Point(0.5f, 0.5f));
    m_pParticle->setPosition(
        Point(at.x + particle.width / 3 + 64, at.y + (particle.height - strip.height) / 2 - 3));
    // Waits 0.2 s for the slide, then plays 12 frames of 0.08 s, so the particles are gone after
    // about 1.16 s.
    m_pParticle->runAction(
        Sequence::create(DelayTime::create(kSlideSeconds),
                         playFramesOnce(kParticleStem, kParticleFrames, kParticleFrameSeconds),
                         CallFuncAction::create(this, callfunc_selector(ChatHorn::removeParticle)), nullptr));
    addChild(m_pParticle);
}

void ChatHorn::removeParticle() {
    if (m_pParticle) {
        m_pParticle->stopAllActions();
        m_pParticle->setOpacity(0);
    }
    dropSprite(m_pParticle);
}

void ChatHorn::removeBgAnim() {
    if (m_pBackground) m_pBackground->stopAllActions();
}

void ChatHorn::removeWordAnim() {
    if (m_pMask) m_pMask->stopAllActions();
    if (!m_pItem) return;
    m_pItem->setPosition(m_startPos);
    const float strip = m_pTextArea ? m_pTextArea->getContentSize().width : 0;
    const float width = m_pItem->getWidth();
    // Only a text wider than the strip scrolls. One 500 wide in a strip of 400 moves left by its
    // whole 500, not just by the 100 that stick out; one of exactly 400 stays still.
    if (width > strip)
        m_pItem->runAction(Sequence::create(
            MoveTo::create(chatbanner::scrollSeconds(width), Point(m_startPos.x - width, m_startPos.y)),
            CallFuncAction::create(this, callfunc_selector(ChatHorn::rescrollWord)), nullptr));
}

// Does not scroll again: the text stays where the move left it until hideHorn ends it.
void ChatHorn::rescrollWord() {
    if (m_pItem) m_pItem->stopAllActions();
}

void ChatHorn::hideHorn(float) {
    chatbanner::eachChild(this, [](Node* child) { fadeOut(child, kFadeSeconds); });
    // The item's pieces lie below the mask, not directly under this layer, so they are faded
    // separately.
    chatbanner::eachChild(m_pItem, [](Node* child) { fadeOut(child, kFadeSeconds); });
    auto* endOfFade = CallFuncAction::create(this, callfunc_selector(ChatHorn::hideHornCallBack));
    // The end callback rides on the background's fade; when the background cannot fade, the layer
    // waits the same 0.7 s, so the next text is reached either way.
    if (m_pBackground && dynamic_cast<RGBAProtocol*>(m_pBackground))
        m_pBackground->runAction(Sequence::create(FadeTo::create(kFadeSeconds, 0), endOfFade, nullptr));
    else
        runAction(Sequence::create(DelayTime::create(kFadeSeconds), endOfFade, nullptr));
}

void ChatHorn::hideHornCallBack() {
    // Must be cleared before checkHorn, because showHorn refuses a text while it is set.
    m_bShowing = false;
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pBackground)) rgba->setOpacity(0);
    stopChildren(this);
    if (m_pItem) {
        stopChildren(m_pItem);
        m_pItem->stopAllActions();
        m_pItem->cleanAll();
    }
    dropSprite(m_pHorn);
    dropSprite(m_pLight);
    dropSprite(m_pParticle);
    // Has to come before checkHorn, which may start the next text's animations at once.
    stopAllActions();
    checkHorn();
}

void ChatHorn::checkHorn() {
    if (!m_pStore) return;
    // The head is the text just shown, so it goes first: with A and B queued, A is dropped and B
    // shown. With A alone the banner rests until showHorn is called again.
    m_pStore->delFirstHonor();
    if (ChatText* next = m_pStore->getFirstHonor()) showHorn(next);
}

void ChatHorn::removeAllActionBeforeClose() {
    // With the timer cancelled before it fires, checkHorn is not reached and the current text
    // stays at the head of the queue for the next banner.
    unschedule(schedule_selector(ChatHorn::hideHorn));
    if (m_pItem) {
        m_pItem->stopAllActions();
        m_pItem->removeFromParentAndCleanup(false);
        // The other methods test these pointers, so a late call finds null instead of a removed
        // node.
        m_pItem = nullptr;
    }
    dropSprite(m_pHorn);
    dropSprite(m_pLight);
    dropSprite(m_pParticle);
    if (m_pMask) {
        m_pMask->stopAllActions();
        m_pMask->removeFromParentAndCleanup(true);
        m_pMask = nullptr;
    }
    stopAllActions();
}
