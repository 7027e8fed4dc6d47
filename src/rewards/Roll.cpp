/*
 * Moves a fixed window over a vertical strip of digits and redraws it after each step. setNum
 * fixes where to land, setUpdate moves the offset, and drawWindow turns the offset into a new
 * sprite. The wrap count is cleared only in init, so a reel that has landed cannot roll a full
 * turn to another digit.
 */
#include "rewards/Roll.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

Roll* Roll::create() {
    return engine::create<Roll>(&Roll::init);
}

bool Roll::init() {
    if (!engine::Layer::init()) return false;
    m_wrapCount = 0;
    m_stopping = false;
    return true;
}

void Roll::setNum(int digit) {
    m_offset = 0;
    m_stopOffset = digit * kDigitHeight;
}

void Roll::setInitNum() {
    drawWindow(m_stopOffset);
}

void Roll::setUpdate(float) {
    // With digit 3 and a step of 50, a stopping reel goes from 0 to -50, wraps to 710 and falls to
    // 260; the next 210 is pulled up to 213. Further steps reach 163 and are pulled up again, so
    // it stays at rest.
    m_offset -= m_step;
    if (m_wrapCount >= 1 && m_stopping && m_offset <= m_stopOffset) m_offset = m_stopOffset;
    if (!m_stopping && m_offset <= 0) m_offset = kWrapOffset;
    if (m_offset <= 0 && m_stopping && m_wrapCount <= 0) {
        m_offset = kWrapOffset;
        ++m_wrapCount;
    }
    drawWindow(m_offset);
}

void Roll::drawWindow(int offset) {
    removeChildByTag(kWindowTag, true);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (!cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getGoodLuckFile())) return;
    engine::SpriteFrame* strip = cache->spriteFrameByName(kStripFrame);
    if (!strip) return;
    const float scale = engine::Director::sharedDirector()->getContentScaleFactor();
    const engine::Rect window(strip->getRect().origin.x / scale, static_cast<float>(offset) / scale,
                              static_cast<float>(kWindowWidth) / scale,
                              static_cast<float>(kDigitHeight) / scale);
    // A copy of the strip's frame: the cached one stays as the sheet made it.
    engine::SpriteFrame* own = engine::SpriteFrame::createWithTexture(strip->getTexture(), window);
    if (engine::Sprite* sprite = own ? engine::Sprite::createWithSpriteFrame(own) : nullptr)
        addChild(sprite, 100, kWindowTag);
}
