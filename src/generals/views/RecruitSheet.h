// RecruitSheet: the recruitment panels' sprite sheet ("recruit.plist": stars, career and aptitude
// icons, token icons, the book and altar frames) and showing one of its frames on a sprite.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Sprite;
}

class RecruitSheet {
public:
    static constexpr const char* kSheet = "recruit.plist";
    // True when the sheet is in the frame cache.
    static bool load();
    // Shows the frame on the sprite; false (the sprite unchanged) without either.
    static bool show(engine::Sprite* sprite, const std::string& frame);
};
