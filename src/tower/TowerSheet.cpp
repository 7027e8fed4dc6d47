#include "tower/TowerSheet.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

using namespace engine;

bool TowerSheet::load(const char* sheet) {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(sheet);
    return path && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}

bool TowerSheet::show(Sprite* sprite, const std::string& frame) {
    // A reward without a picture of its own names none: nothing to look up.
    if (!sprite || frame.empty()) return false;
    SpriteFrame* found = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    if (!found) return false;
    sprite->setDisplayFrame(found);
    return true;
}
