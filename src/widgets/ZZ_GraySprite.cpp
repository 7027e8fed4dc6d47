/*
 * Makes grey sprites from a frame name, a file or a whole texture. The file-only and texture-only
 * factories pass null for the source they lack to the common create, and the texture
 * initialisation is the one place that turns grey on.
 */
#include "widgets/ZZ_GraySprite.h"

#include "engine/Create.h"

ZZ_GraySprite* ZZ_GraySprite::createWithSpriteFrameName(const std::string& frameName) {
    return engine::create<ZZ_GraySprite>(
        [&](ZZ_GraySprite* s) { return s->initWithSpriteFrameName(frameName); });
}

ZZ_GraySprite* ZZ_GraySprite::create(const char* fileName, engine::Texture2D* texture) {
    return engine::create<ZZ_GraySprite>(&ZZ_GraySprite::initWithFileOrTexture, fileName, texture);
}

ZZ_GraySprite* ZZ_GraySprite::createWithFileName(const char* fileName) {
    return create(fileName, nullptr);
}

ZZ_GraySprite* ZZ_GraySprite::createWithTexture2D(engine::Texture2D* texture) {
    return create(nullptr, texture);
}

ZZ_GraySprite::~ZZ_GraySprite() = default;

bool ZZ_GraySprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    if (!engine::Sprite::initWithTexture(texture, rect, rotated)) return false;
    setGrey(true);
    return true;
}

// A named file is final: when it fails to load, the texture is not tried. A 64 by 32 texture used
// alone gives the rectangle (0, 0, 64, 32).
bool ZZ_GraySprite::initWithFileOrTexture(const char* fileName, engine::Texture2D* texture) {
    // A texture alone is enough: an empty file name would only fail to load.
    if (fileName && *fileName) return initWithFile(fileName);
    if (!texture) return false;
    const engine::Size size = texture->getContentSize();
    return initWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}
