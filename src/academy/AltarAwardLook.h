// AltarAwardLook: how an altar award is shown: the altar table row (AwardNum, ItemId, AwardQuality) and
// the goods item it stands for (name, icon, quality), with the quality frame, icon and name drawn onto
// sprites and labels. A row the table lacks shows nothing. Main thread only.
#pragma once

#include <string>

namespace engine {
class LabelTTF;
class Node;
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
    void showFrame(engine::Sprite* frame, int q) const;
    // The icon scaled to the width of ref.
    void showIcon(engine::Sprite* sprite, engine::Node* ref) const;
    void showName(engine::LabelTTF* label) const;
};
