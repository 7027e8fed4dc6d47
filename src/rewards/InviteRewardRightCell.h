// InviteRewardRightCell: one reward row of the invitation rewards' detail list
// ("InviteRewardRightCell.ccbi": 0 the description; 1 to 5 the slots, each with its icon 1, count 2, a
// mark label 3 and frame 4; 6 and 7 the frame and icon width markers).
//
// Rules:
// - The description by the row's "SubType": 1 "InviteRewardDesc1" {"Param2"}, 2 and 3 "InviteRewardDesc2"
//   and "3" {"Param2", "Param1"}, 4 "InviteRewardDesc" when "Param2" is 1, else "InviteRewardDesc4"
//   {"Param2"}; another sub-type leaves the label as it was. A completed row has "Completed" appended.
// - Slots 1 to 5 ("RewardType", "GoodsId", "GoodsNum" numbered): class, id or count below 1 is an empty
//   slot (placeholder frame and icon, no count); otherwise the award's frame and icon and "x" the count.
//   Frames and icons are scaled to the markers' widths.
// - A touch that begins on a slot's icon (the first in slot order with a size) with a class of 1 or more
//   shows that reward's item tip and is taken; otherwise it goes on to the list.
// - Nothing changes when the shared icon sheet cannot be loaded.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine

class InviteRewardRightCell : public engine::Layer {
public:
    static constexpr int kSlots = 5;

    static InviteRewardRightCell* create(int index);
    bool initView();
    void setInfo(int index, int tierIndex, engine::Array* rows, const std::vector<int>& completedIds);
    void showGoodsInformation(int goodsId, int rewardType);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getDesc() const { return m_descLabel; }
    engine::LabelTTF* getCount(int slot) const { return m_rewardCounts[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_rewardIcons[slot]; }
    int getRewardType(int slot) const { return m_rewardTypes[slot]; }
    int getTouchedGoodsId() const { return m_touchedGoodsId; }

private:
    engine::Node* m_layoutRoot = nullptr;
    engine::LabelTTF* m_descLabel = nullptr;
    engine::Sprite* m_rewardFrames[kSlots] = {};
    engine::Node* m_slots[kSlots] = {};
    engine::Sprite* m_rewardIcons[kSlots] = {};
    engine::LabelTTF* m_rewardCounts[kSlots] = {};
    int m_goodsIds[kSlots] = {};
    int m_rewardTypes[kSlots] = {};
    int m_goodsNums[kSlots] = {};
    engine::Node* m_frameSizeRef = nullptr;
    engine::Node* m_iconSizeRef = nullptr;
    int m_param1 = 0;
    int m_param2 = 0;
    engine::LabelTTF* m_slotMarks[kSlots] = {};
    engine::LabelTTF* m_touchedMark = nullptr;
    int m_touchedGoodsId = 0;
    int m_touchedRewardType = 0;
};
