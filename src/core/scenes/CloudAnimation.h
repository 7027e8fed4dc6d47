// CloudAnimation: what the cloud scene and the cloud curtain share: the six cloud pieces of the
// "ChangeSceenAni.ccbi" layout and the frame animation of the scene-change sheets.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <array>

class CloudAnimation {
public:
    // Tags of the layout's pieces.
    static constexpr int kBackgroundTag = 1;
    static constexpr int kFirstCloudTag = 2;
    static constexpr int kCloudCount = 6;
    static constexpr int kMarkerTag = 8;
    static constexpr float kFrameDelay = 0.1f;

    // The layout's children with tags 2 to 7, in tag order (null where a piece is missing, or for
    // no layout).
    static std::array<engine::Node*, kCloudCount> clouds(engine::Node* layout);

    // Loads the sheet (32-bit pixels, premultiplied compressed pictures during the load) and lets the
    // sprite repeat the frames made by pattern with 1 to count, 0.1 s each, forever. Frames the cache
    // lacks are left out. False (and the sprite left as it is) when the sheet does not load or has none
    // of the frames.
    static bool playFrames(engine::Sprite* sprite, const char* sheet, const char* pattern, int count);
};
