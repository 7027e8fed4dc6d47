#include "engine/Scale9Sprite.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() {
    return engine::create<Scale9Sprite>(&Scale9Sprite::init);
}
Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return engine::create<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, Rect()); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return engine::create<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, Rect()); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName, Rect()); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName, capInsets); });
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Scale9Sprite::init() {
    m_pFrame = nullptr;
    m_capInsets = Rect();
    setContentSize(Size());
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) {
        log("Scale9Sprite: cannot load %s", file.c_str());
        return false;
    }
    const Size size = texture->getContentSize();
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height)),
                               capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("Scale9Sprite: no sprite frame");
        return false;
    }
    m_pFrame = frame;
    m_capInsets = capInsets;
    setContentSize(frame->getOriginalSize());
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!frame) {
        log("Scale9Sprite: no sprite frame named %s", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

Size Scale9Sprite::getOriginalSize() const {
    return m_pFrame ? m_pFrame->getOriginalSize() : Size();
}

Rect Scale9Sprite::getCapInsets() const {
    if (!(m_capInsets == Rect())) return m_capInsets;
    const Size s = getOriginalSize();
    return Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
}

} // namespace engine
