// Helpers for the city map suites: building pictures put straight into the sprite-frame cache under
// the names the buildings ask for, and the search paths of the sample assets (a test folder first).
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

#include <string>
#include <vector>

namespace testsupport {

// A w x h picture under frame name: opaque white, or with its left half fully transparent.
inline void addBuildingPicture(const std::string& name, int w, int h, bool leftHalfClear) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4, 255);
    if (leftHalfClear)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x)
                for (int c = 0; c < 4; ++c)
                    pixels[(static_cast<std::size_t>(y) * w + x) * 4 + c] = 0;
    auto* texture = new engine::Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888, w, h,
                          engine::Size(static_cast<float>(w), static_cast<float>(h)));
    texture->autorelease();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

inline void useSampleAssets(const std::string& firstDir) {
    engine::FileUtils::sharedFileUtils()->setSearchPaths({firstDir, std::string(VELMO_ASSETS) + "/"});
}

} // namespace testsupport
