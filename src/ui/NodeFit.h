// Small placing helpers for cells drawn on a layout: a picture scaled to a marker's width, and a
// sprite's frame changed only when the frame cache holds it. Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <string>

// Scales node so that its width is the marker's (both kept as they are when either is missing or the
// node has no width).
inline void fitWidth(engine::Node* node, const engine::Node* marker) {
    if (!node || !marker) return;
    const float own = node->getContentSize().width;
    if (own > 0) node->setScale(marker->getContentSize().width / own);
}

// Shows the cached frame of that name on sprite; a frame not in the cache leaves the sprite as it is.
inline void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}
