// TowerSheet: the tower panels' sprite sheets ("heroTower.plist": the difficulty badges;
// "generalBattleReward.plist": the result screens' buttons and stars) and showing one of their frames
// on a sprite. Main thread only.
#pragma once

#include <string>

namespace engine {
class Sprite;
}

class TowerSheet {
public:
    static constexpr const char* kHeroTower = "heroTower.plist";
    static constexpr const char* kReward = "generalBattleReward.plist";
    // True when the sheet is in the frame cache.
    static bool load(const char* sheet);
    // Shows the frame on the sprite; false (the sprite unchanged) without either or for an empty name.
    static bool show(engine::Sprite* sprite, const std::string& frame);
};
