// RechargeGiftLayout: what the recharge gift panel's layout gives its two parts, and the list each part
// lays over a frame of it. Main thread only.
#pragma once

namespace engine {
class LabelTTF;
class Node;
} // namespace engine
class ZZ_TableView;

struct RechargeGiftLayout {
    engine::Node* root = nullptr;
    engine::Node* tierFrame = nullptr;
    engine::Node* rewardFrame = nullptr;
    engine::Node* buttonHolder = nullptr;
    engine::LabelTTF* period = nullptr;
    engine::LabelTTF* summary = nullptr;

    // A vertical top-down list over a frame of the layout, placed as the panel centres its layout.
    static ZZ_TableView* listOver(engine::Node* frame, engine::Node* root);
};
