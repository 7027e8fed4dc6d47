// VipGiftTypeCell: a tier row of the VIP gifts' tier list (VipGiftType): "rechargeCostLabel" with its
// cost and its held mark exactly when the tier is held; chosen, its highlight and its cost in colour id
// 1002, else none and 28. Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/CellView.h"

namespace engine {
class LabelTTF;
} // namespace engine
class VipGiftModel;

class VipGiftTypeCell : public CellView {
public:
    // Null on no tiers or an unreadable layout.
    static VipGiftTypeCell* create(int row, engine::Array* tiers);
    bool initView(int row, engine::Array* tiers);
    void setInfo(int row);
    void setSelected(bool selected);

    int getRow() const { return m_row; }
    bool isSelected() const { return m_bSelected; }
    engine::Node* getHighlight() const { return m_pHighlight; }
    engine::LabelTTF* getCostLabel() const { return m_pCost; }
    engine::Node* getHeldMark() const { return m_pHeld; }

private:
    int m_row = 0;
    bool m_bSelected = false;
    engine::RefPtr<engine::Array> m_pTiers;
    engine::Node* m_pHighlight = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pHeld = nullptr;
};
