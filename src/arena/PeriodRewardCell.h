// PeriodRewardCell: one row of four reward slots of the arena's reward grids ("PeriodRewardCell.ccbi",
// slot layers 1 to 4): each a reward's icon in its quality frame, its name in the quality colour and
// "x" with its count, or an empty frame for a record whose GoodsId is below 1. Row r shows the records
// 4r+1 to 4r+4. It takes no touch. Main thread only.
#pragma once

#include "arena/ArenaSlot.h"
#include "ui/CellView.h"

#include <vector>

class ArenaShopModel;

class PeriodRewardCell : public CellView {
public:
    static constexpr int kSlots = 4;

    static PeriodRewardCell* create(int row);
    void setInfo(int row, const std::vector<engine::RefPtr<ArenaShopModel>>& records);
    const ArenaSlot& getSlot(int i) const { return m_slots[i]; }

    // Targeted at the panel grade, not swallowing; the cell takes no touch (its list does).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

private:
    bool initView(int row);

    engine::Scale9Sprite* m_pFrames[kSlots] = {};
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::Node* m_pIconFrames[kSlots] = {};
    ArenaSlot m_slots[kSlots];
};
