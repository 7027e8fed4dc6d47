// VipPanelRightCell: one privilege line of a VIP level in the VIP panel's list (VipPanelRight), read
// from the level's lines by row.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/CellView.h"

namespace engine {
class LabelTTF;
} // namespace engine

class VipPanelRightCell : public CellView {
public:
    static VipPanelRightCell* create(engine::Dictionary* lines);
    bool initView(engine::Dictionary* lines);
    void setInfo(int row);
    void setLines(engine::Dictionary* lines) { m_pLines = lines; }
    engine::LabelTTF* getText() const { return m_pText; }

private:
    engine::LabelTTF* m_pText = nullptr;
    engine::RefPtr<engine::Dictionary> m_pLines;
};
