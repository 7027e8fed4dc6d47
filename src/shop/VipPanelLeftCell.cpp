/*
 * Builds one row of the level list and lets the list refill it: setInfo writes the caption for a
 * row, and setSelected changes colour and mark together so the two cannot disagree.
 */
#include "shop/VipPanelLeftCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace {
constexpr int kRowColour = 45;
constexpr int kChosenColour = 1018;
} // namespace

VipPanelLeftCell* VipPanelLeftCell::create() {
    return engine::create<VipPanelLeftCell>(&VipPanelLeftCell::initView);
}

bool VipPanelLeftCell::initView() {
    if (!CellView::init()) return false;
    if (!build({"VipPanelLeftCell",
                "VipPanelLeftCell.ccbi",
                {label(m_pLevel, "1", nullptr, {20, kRowColour}), node(m_pMark, "4")}}))
        return false;
    // Starts from the unchosen look, whatever the layout file shows for the mark.
    setSelected(false);
    return true;
}

void VipPanelLeftCell::setInfo(int row) {
    // Rows count from 0, so row 0 is captioned with level 1.
    if (m_pLevel) m_pLevel->setString((text("legionIconVip") + std::to_string(row + 1)).c_str());
}

void VipPanelLeftCell::setSelected(bool selected) {
    m_selected = selected;
    if (m_pLevel) style()->setColor(m_pLevel, selected ? kChosenColour : kRowColour);
    if (m_pMark) m_pMark->setVisible(selected);
}
