// RecruitSheet: the recruitment panels' frames (stars, career and aptitude icons, token icons, the
// cost and general-sort frames, advance badges), which stand in the shared icon sheet
// (PathManager::getIconsFile, "skin1024_768/icon.plist"), and showing one of them on a sprite.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Sprite;
}

class RecruitSheet {
public:
    // True when the shared icon sheet is in the frame cache.
    static bool load();
    // Shows the frame on the sprite; false (the sprite unchanged) without either.
    static bool show(engine::Sprite* sprite, const std::string& frame);
};
