// The hero tower screens' shared effects: the light that turns once every 10 s for ever, the star that
// pops in from scale 1.87 (to 0.87 in 0.2 s, 0.82 in 0.125 s, 1.0 in 0.08 s), and the sparkles
// ("BR_lizi_1.png" to "_12.png" of "BRLizi.plist" at 0.05 s a frame, for ever, at scale 1.3).
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace TowerEffects {
void turnForever(engine::Node* light);
// A sprite of frame (of "generalBattleReward.plist") popping in at place's position, added to parent;
// null without the frame or a parent.
engine::Sprite* popIn(const std::string& frame, engine::Node* place, engine::Node* parent);
void sparkle(engine::Node* node);
} // namespace TowerEffects
