// VipPanelTipCell: one row of four gift slots in the VIP gifts tip (VipPanelTip): each slot a frame,
// icon, name in its quality colour and count, or empty.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class VipPanelTipCell : public CellView {
public:
    static constexpr int kSlots = 4;

    static VipPanelTipCell* create();
    bool initView();
    void setInfo(int row, engine::Array* gifts);
    engine::Sprite* getFrame(int slot) const { return m_pFrames[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_pIcons[slot]; }
    engine::LabelTTF* getName(int slot) const { return m_pNames[slot]; }
    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }
    // The count text of a gift: "x" and the count, in ten thousands from 10000.
    static std::string countText(float count);

private:
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    int m_types[kSlots] = {};
    int m_ids[kSlots] = {};
    float m_nums[kSlots] = {};
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
};
