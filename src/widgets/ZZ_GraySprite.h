// ZZ_GraySprite: a sprite drawn in greyscale: each pixel becomes dot(rgb, (0.299, 0.587, 0.114)) with
// its alpha kept, whatever the sprite's tint or opacity. Every way of initialising it ends in the
// texture initialisation, which switches the sprite's grey drawing on. Main thread only.
#pragma once

#include "engine/Sprite.h"

#include <string>

class ZZ_GraySprite : public engine::Sprite {
public:
    // Null when the frame is unknown.
    static ZZ_GraySprite* createWithSpriteFrameName(const std::string& frameName);
    // From the file when one is named, else the whole texture; null when neither can be used.
    static ZZ_GraySprite* create(const char* fileName, engine::Texture2D* texture);
    static ZZ_GraySprite* createWithFileName(const char* fileName);
    static ZZ_GraySprite* createWithTexture2D(engine::Texture2D* texture);

    ~ZZ_GraySprite() override;

    using engine::Sprite::initWithTexture;
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;

private:
    bool initWithFileOrTexture(const char* fileName, engine::Texture2D* texture);
};
