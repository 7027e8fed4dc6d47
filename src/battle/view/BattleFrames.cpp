#include "battle/view/BattleFrames.h"

#include "core/views/CommonFunc.h"
#include "engine/DelayTime.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "resources/PathManager.h"

#include <cstdio>

bool BattleFrames::loadSheet(const std::string& path) {
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(true);
    const bool loaded = engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
    return loaded;
}

bool BattleFrames::loadAttackSheet(const std::string& name) {
    return loadSheet(Singleton<PathManager>::instance()->getBattleAttackEff(name));
}

bool BattleFrames::loadResponseSheet(const std::string& name) {
    return loadSheet(Singleton<PathManager>::instance()->getBattleResPonse(name));
}

std::string BattleFrames::format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

engine::Sprite* BattleFrames::spriteOfFrame(const std::string& frame) {
    if (engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) return sprite;
    return engine::Sprite::create();
}

engine::ActionInterval* BattleFrames::play(engine::Sprite* sprite, const char* pattern, int first, int last,
                                           float delay, int loops) {
    const int frames = last >= first ? last - first + 1 : 0;
    if (sprite && frames > 0) {
        if (engine::ActionInterval* animate = CommonFunc::createAnimate(pattern, first, last, loops, delay))
            sprite->runAction(animate);
    }
    const int runs = loops < 1 ? 1 : loops;
    return engine::DelayTime::create(static_cast<float>(frames * runs) * delay);
}
