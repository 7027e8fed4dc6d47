/*
 * Builds animations from numbered cached frames, with a timed wait as the fallback.
 */
#include "ui/FrameAnimation.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/SpriteFrameCache.h"

engine::Animation* frameAnimation(const std::string& stem, int count, float delay) {
    engine::Array* frames = engine::Array::create();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Numbering starts at 1. Skipped frames shorten the animation: 6 cached of 8 at 0.1 seconds
    // play for 0.6.
    for (int i = 1; i <= count; ++i)
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(stem + std::to_string(i) + ".png"))
            frames->addObject(frame);
    return engine::Animation::createWithSpriteFrames(frames, delay);
}

engine::ActionInterval* playFramesOnce(const std::string& stem, int count, float delay) {
    engine::Animation* animation = frameAnimation(stem, count, delay);
    if (animation && animation->getFrameCount() > 0) return engine::Animate::create(animation);
    // With nothing cached, 8 frames at 0.1 seconds become a wait of 0.8.
    return engine::DelayTime::create(static_cast<float>(count) * delay);
}
