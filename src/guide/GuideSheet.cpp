/*
 * Loads sprite sheets into the shared frame cache and takes single frames or endless animations
 * from it; frame and animation load the sheet themselves, so their callers need no earlier load.
 */
#include "guide/GuideSheet.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

#include <cstdio>

namespace GuideSheet {
bool load(const char* sheet) {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(sheet);
    return path && engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}

engine::SpriteFrame* frame(const char* sheet, const std::string& name) {
    if (!load(sheet)) return nullptr;
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

engine::ActionInterval* animation(const char* sheet, const char* pattern, int first, int last, float delay) {
    if (!load(sheet)) return nullptr;
    engine::Array* frames = engine::Array::create();
    // Both ends count: 1 to 10 at 0.07 s is ten frames and 0.7 s a round. With first above last
    // nothing is gathered, and the count test below returns null.
    for (int i = first; i <= last; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        engine::SpriteFrame* f = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
        if (!f) return nullptr;
        frames->addObject(f);
    }
    if (frames->count() == 0) return nullptr;
    return engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, delay)));
}
} // namespace GuideSheet
