// Small placing helpers for panels and cells drawn on a layout: a picture scaled to a marker's width or to
// a size, a sprite's frame (or a nine-slice frame, kept at a size) changed only when the frame cache holds
// it, a sprite's picture changed only when the file reads, a frame with its sheet read on first use, a
// node's box on the screen, a node added at its holder's centre, a free-standing window in the middle
// of the screen, a layout's tagged child read for code that finds it at run time, and a marker node
// dropped once read. Main thread only.
#pragma once

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scale9Sprite.h"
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

// Re-makes the nine-slice frame from the cached frame of that name, keeping its insets, at size; false
// (the frame kept as it is) without a frame or when the cache does not hold the name.
inline bool reframe(engine::Scale9Sprite* frame, const std::string& name, const engine::Size& size) {
    if (!frame || !engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) return false;
    if (!frame->initWithSpriteFrameName(name, frame->getCapInsets())) return false;
    frame->setPreferredSize(size);
    return true;
}

// Shows the whole picture file at path on sprite (its texture and rectangle); a file that does not read
// leaves the sprite as it is.
inline void showPicture(engine::Sprite* sprite, const std::string& path) {
    if (!sprite) return;
    if (engine::Sprite* picture = engine::Sprite::create(path)) {
        sprite->setTexture(picture->getTexture());
        sprite->setTextureRect(picture->getTextureRect());
    }
}

// The frame of that name, with the sprite sheet (a full sheet path) read first when it is not in the
// cache yet; null when neither holds the frame.
inline engine::SpriteFrame* frameWithSheet(const std::string& name, const std::string& sheet) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (!cache->isSheetLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    return cache->spriteFrameByName(name);
}

// The node's bounding box where it stands on the screen now (its parent's world conversion); an empty
// box for no node.
inline engine::Rect screenBox(const engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Rect box = node->boundingBox();
    const engine::Node* parent = node->getParent();
    return engine::Rect(parent ? parent->convertToWorldSpace(box.origin) : box.origin, box.size);
}

// Scales node so that its size is size, each way on its own (kept as it is when it has no area).
inline void fitSize(engine::Node* node, const engine::Size& size) {
    if (!node) return;
    const engine::Size own = node->getContentSize();
    if (own.width > 0 && own.height > 0) {
        node->setScaleX(size.width / own.width);
        node->setScaleY(size.height / own.height);
    }
}

// Adds node to holder with its centre on the holder's centre (anchored in its middle); nothing without
// either.
inline void addCentred(engine::Node* holder, engine::Node* node) {
    if (!holder || !node) return;
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size size = holder->getContentSize();
    node->setPosition(engine::Point(size.width / 2, size.height / 2));
    holder->addChild(node);
}

// Adds node to parent at z, anchored in its middle, at the marker's position (where it is without one);
// nothing without node or parent.
inline void addCentredAt(engine::Node* parent, engine::Node* node, const engine::Node* marker, int z = 0) {
    if (!parent || !node) return;
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (marker) node->setPosition(marker->getPosition());
    parent->addChild(node, z);
}

// A free-standing window (one added to the pop-up layer, which covers the screen from its origin) placed
// with its box in the middle of the screen, its anchor point ignored; nothing for no node.
inline void centreInWindow(engine::Node* node) {
    if (!node) return;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = node->getContentSize();
    node->setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));
}

// The child of parent with tag, as a T; null, logged with what (the layout or panel being read), when
// parent is null, has no such child, or the child is of another class.
template <class T = engine::Node> T* layoutChild(engine::Node* parent, int tag, const char* what) {
    engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
    auto* typed = dynamic_cast<T*>(node);
    if (!node)
        engine::log("%s: no node with tag %d", what, tag);
    else if (!typed)
        engine::log("%s: the node with tag %d is of another class", what, tag);
    return typed;
}

// A layout node that only marks a place, an area or a size draws nothing, yet every frame's visit
// touches it: once read, an empty one leaves the tree and its pointer is cleared. One that holds
// something stays, and so does its pointer.
inline void dropEmptyMarker(engine::Node*& marker) {
    if (!marker || marker->getChildrenCount() > 0) return;
    marker->removeFromParentAndCleanup(true);
    marker = nullptr;
}
