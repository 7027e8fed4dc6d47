#include "widgets/XScale9Sprite.h"

XScale9Sprite* XScale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new XScale9Sprite();
    if (!sprite->initWithSpriteFrameName(frameName, engine::Rect())) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
