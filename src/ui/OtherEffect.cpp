/*
 * Builds a sprite that loops numbered frames from a shared sheet. Creation runs through
 * initWithEffect, which loads the sheet, gathers the frames it can find and starts the loop on a
 * child sprite.
 */
#include "ui/OtherEffect.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/base/ResourcePath.h"

#include <string>

OtherEffect* OtherEffect::create(int type, int frameCount, float delay) {
    return engine::create<OtherEffect>(&OtherEffect::initWithEffect, type, frameCount, delay);
}

bool OtherEffect::initWithEffect(int type, int frameCount, float delay) {
    if (!BaseView::init()) return false;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // A failed load is only logged: the lookups below still run, and the panel is still made.
    if (!cache->addSpriteFramesWithFile(ResourcePath::resourcePath("skin1024_768/OtherEffect.plist")))
        engine::log("OtherEffect: the effect sheet does not load");
    engine::Array* frames = engine::Array::create();
    for (int k = 1; k <= frameCount; ++k) {
        const std::string name = "OtherEffect_" + std::to_string(type) + "_" + std::to_string(k) + ".png";
        // The cache logs a frame it lacks.
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    // Can be less than frameCount: with 8 asked for, 6 found and a delay of 0.1, one loop lasts
    // 0.6 seconds.
    m_nFrames = static_cast<int>(frames->count());
    m_pSprite = engine::Sprite::create();
    if (!m_pSprite) return false;
    // With no frames there is nothing to repeat, so no endless action is started.
    if (m_nFrames > 0) {
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay);
        m_pSprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    addChild(m_pSprite);
    return true;
}
