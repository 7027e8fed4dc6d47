#include "widgets/XScale9Sprite.h"

#include "engine/Create.h"

XScale9Sprite* XScale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return engine::create<XScale9Sprite>(&XScale9Sprite::initWithSpriteFrameName, frameName, engine::Rect());
}
