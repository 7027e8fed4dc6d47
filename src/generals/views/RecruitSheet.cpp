/*
 * Puts the shared icon sheet into the engine's frame cache and shows its frames on sprites by
 * name. show loads nothing itself, so the sheet must be cached before its frames are found.
 */
#include "generals/views/RecruitSheet.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

using namespace engine;

bool RecruitSheet::load() {
    const std::string path = Singleton<PathManager>::instance()->getIconsFile();
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}

bool RecruitSheet::show(Sprite* sprite, const std::string& frame) {
    if (!sprite) return false;
    SpriteFrame* found = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    if (!found) return false;
    sprite->setDisplayFrame(found);
    return true;
}
