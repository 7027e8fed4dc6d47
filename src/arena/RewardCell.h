// RewardCell: one item of a rank-reward box ("rewardCell.ccbi" by tag): name in the award's quality
// colour, icon, "x<count>", quality frame and overlay, each scaled to its marker. Without an item the
// icon hides; refilled without one, the labels empty and the frame becomes "e_BlueUnselected.png".
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class BoxRewardModel;

class RewardCell : public engine::Layer {
public:
    using engine::Layer::init;
    static RewardCell* create(int n);
    bool init(int n);
    void initView(BoxRewardModel* item);
    void refreshView(BoxRewardModel* item);

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getCountLabel() const { return m_pCount; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Sprite* getFrame() const { return m_pFrame; }

private:
    void fill(BoxRewardModel* item);

    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::Node* m_pFrameSize = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::Node* m_pIconSize = nullptr;
    engine::Sprite* m_pOverlay = nullptr;
};
