/*
 * Finds the cloud pieces by tag and turns a sprite sheet into an endless frame animation.
 * playFrames loads the sheet, collects its frames by name and only then touches the sprite, so a
 * failure leaves no action on it.
 */
#include "core/scenes/CloudAnimation.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "resources/PathManager.h"

#include <cstdio>

std::array<engine::Node*, CloudAnimation::kCloudCount> CloudAnimation::clouds(engine::Node* layout) {
    std::array<engine::Node*, kCloudCount> out{};
    if (!layout) return out;
    for (int i = 0; i < kCloudCount; ++i)
        out[static_cast<std::size_t>(i)] = layout->getChildByTag(kFirstCloudTag + i);
    return out;
}

bool CloudAnimation::playFrames(engine::Sprite* sprite, const char* sheet, const char* pattern, int count) {
    if (!sprite) return false;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(true);
    bool loaded = cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath(sheet));
    // The setting is shared by all texture loads, so it is put back straight after this one,
    // before the failure return can skip it.
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
    if (!loaded) {
        engine::log("CloudAnimation: sheet %s did not load; no animation", sheet);
        return false;
    }
    engine::Array* frames = engine::Array::create();
    for (int i = 1; i <= count; ++i) {
        char name[64];
        // Names count from 1: "T_082_%02d.png" with count 6 gives T_082_01.png to T_082_06.png.
        // The result has to fit in 64 bytes, or it is cut and not found.
        std::snprintf(name, sizeof name, pattern, i);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    engine::Animate* animate =
        engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kFrameDelay));
    if (!animate) return false;
    sprite->runAction(engine::RepeatForever::create(animate));
    return true;
}
