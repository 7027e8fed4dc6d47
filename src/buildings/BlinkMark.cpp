/*
 * Marks a button by adding an animated sprite as its child and setting the button itself moving,
 * so the mark rides along. The sheet is loaded before the frames are looked up by name.
 */
#include "buildings/BlinkMark.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

Animation* BlinkMark::framesOf(const std::string& stem, int first, int last, float delay) {
    Array* frames = Array::create();
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    for (int i = first; i <= last; ++i)
        if (SpriteFrame* frame = cache->spriteFrameByName(stem + std::to_string(i) + ".png"))
            frames->addObject(frame);
    return Animation::createWithSpriteFrames(frames, delay);
}

bool BlinkMark::addTo(Node* button, int tag) {
    // This check also keeps a second endless move off a button that already bobs.
    if (!button || button->getChildByTag(tag)) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("emailblink.plist"));
    Sprite* blink = Sprite::create();
    blink->ignoreAnchorPointForPosition(false);
    blink->setAnchorPoint(Point(0.5f, 0.5f));
    button->addChild(blink, 100, tag);
    const Size c = button->getContentSize();
    if (Application::getTargetPlatform() == SystemStyle::kIPad) {
        // A 100 by 50 button puts the mark at about (47.6, 27.3) here and at about (50, 27.5) in
        // the other branch.
        blink->setContentSize(Size(c.width + 4, c.height + 4));
        blink->setPosition(Point(c.width / 2.1f, c.height / 1.9f + 1));
    } else {
        blink->setContentSize(c);
        blink->setPosition(Point(c.width / 2, c.height / 1.82f));
        blink->setScaleX(1.1f);
        blink->setScaleY(1.05f);
    }
    blink->runAction(RepeatForever::create(Animate::create(framesOf("blink_", 1, 14, 0.1f))));
    MoveBy* up = MoveBy::create(0.9f, Point(0, 7));
    // The reverse undoes the 7 points exactly, so the button does not drift over the repeats.
    button->runAction(RepeatForever::create(Sequence::create(up, up->reverse(), nullptr)));
    return true;
}
