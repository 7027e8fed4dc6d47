// RechargeGiftRewardInfoCell: a row of four reward slots of the recharge gift panel's reward list
// (RechargeGiftRewardInfo); a touch begun on a reward's icon shows its item tip when lifted.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/CellView.h"

namespace engine {
class LabelTTF;
class Sprite;
class Touch;
class Event;
} // namespace engine

class RechargeGiftRewardInfoCell : public CellView {
public:
    static constexpr int kSlots = 4;

    static RechargeGiftRewardInfoCell* create(int index);
    bool initView();
    void setInfo(int row, engine::Array* rewards);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getName(int slot) const { return m_pNames[slot]; }
    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_pIcons[slot]; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    int m_types[kSlots] = {};
    int m_ids[kSlots] = {};
    int m_nums[kSlots] = {};
    int m_touched = -1;
};
