// VipPanelLeftCell: one row of the VIP window's level list (VipPanelLeft): the level's caption,
// highlighted while it is the chosen level.
// Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class LabelTTF;
} // namespace engine

class VipPanelLeftCell : public CellView {
public:
    static VipPanelLeftCell* create();
    bool initView();
    void setInfo(int row);
    void setSelected(bool selected);
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::Node* getMark() const { return m_pMark; }
    bool isSelected() const { return m_selected; }

private:
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pMark = nullptr;
    bool m_selected = false;
};
