// XScale9Sprite: the game's nine-slice sprite over the engine's.
//
// So far only what toasts and tips use: made from a frame name of the sprite-frame cache, stretched by
// its preferred size. The rest joins this same class. Main thread only.
#pragma once

#include "engine/Scale9Sprite.h"

#include <string>

class XScale9Sprite : public engine::Scale9Sprite {
public:
    // Null (logged) when the frame is not in the cache.
    static XScale9Sprite* createWithSpriteFrameName(const std::string& frameName);
};
