// ArenaSlot: one goods or reward slot of the arena's cells: a quality frame, an icon fitted to the width
// of its icon frame, a name in the quality colour and one more label (the price or the count), with an
// optional coin picture. An empty slot shows the "equip_Unselected.png" frame at the slot size and
// nothing else. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

struct ArenaSlot {
    engine::Scale9Sprite* frame = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Node* iconFrame = nullptr;
    engine::LabelTTF* name = nullptr;
    engine::LabelTTF* extra = nullptr;
    engine::Sprite* coin = nullptr;
    engine::Size size;

    // The empty look.
    void showEmpty() const;
    // The reward of (kind, id) with extra showing extraText; false (the slot as it was, its labels
    // shown) when the reward tables have no such row.
    bool showAward(int kind, int id, const char* extraText) const;
};

// The frames of the slots ("icon.plist"); false when the sheet cannot be read.
bool loadSlotFrames();
