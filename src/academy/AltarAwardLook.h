// AltarAwardLook: how an altar award is shown: the altar table row (AwardNum, ItemId, AwardQuality) and
// the goods item it stands for (name, icon, quality), with the quality frame, icon and name drawn onto
// sprites and labels. A row the table lacks shows nothing. Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

struct AltarAwardLook {
    bool found = false;
    int awardNum = 0;
    int itemId = 0;
    int quality = 0;     // the table row's
    int itemQuality = 0; // the goods item's
    std::string name;
    std::string icon;

    static AltarAwardLook of(int kind, int awardType, int awardId);
    // The quality frame of q on the nine-slice frame, stretched to size (the layout's box).
    void showFrame(engine::Scale9Sprite* frame, int q, const engine::Size& size) const;
    // The icon scaled to the width of ref.
    void showIcon(engine::Sprite* sprite, engine::Node* ref) const;
    void showName(engine::LabelTTF* label) const;
};
