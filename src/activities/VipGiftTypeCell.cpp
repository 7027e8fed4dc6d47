/*
 * Shows one tier of a shared tier array: creation binds the layout's nodes, sets the unselected
 * look and fills the cell from its row. setInfo can later point the same cell at another row but
 * leaves the selection as it was, so a caller that reuses a cell sets both. The array is held by
 * reference and read again on each setInfo.
 */
#include "activities/VipGiftTypeCell.h"

#include "activities/ActivityRewardInfoCell_New.h"
#include "activities/VipGift.h"
#include "activities/model/VipGiftModel.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

VipGiftTypeCell* VipGiftTypeCell::create(int row, engine::Array* tiers) {
    return engine::create<VipGiftTypeCell>(&VipGiftTypeCell::initView, row, tiers);
}

bool VipGiftTypeCell::initView(int row, engine::Array* tiers) {
    if (!tiers || !CellView::init()) return false;
    m_pTiers = tiers;
    if (!build({"VipGiftTypeCell",
                "vipGiftTypeLeftCell.ccbi",
                {node(m_pHighlight, "2"), label(m_pCost, "3", nullptr, {16, 28}), node(m_pHeld, "4")}}))
        return false;
    setSelected(false);
    setInfo(row);
    return true;
}

void VipGiftTypeCell::setInfo(int row) {
    m_row = row;
    // A row outside the array, or an element of another type, gives a null tier: with 3 tiers, row
    // 3 shows cost 0 and no held mark.
    VipGiftModel* tier =
        row >= 0 && row < static_cast<int>(m_pTiers->count())
            ? dynamic_cast<VipGiftModel*>(m_pTiers->objectAtIndex(static_cast<unsigned>(row)))
            : nullptr;
    if (m_pHeld) m_pHeld->setVisible(tier && tier->getFinishFlag());
    if (m_pCost)
        m_pCost->setString(
            text("rechargeCostLabel", {std::to_string(tier ? tier->getRechargeCost() : 0)}).c_str());
}

void VipGiftTypeCell::setSelected(bool selected) {
    m_bSelected = selected;
    if (m_pHighlight) m_pHighlight->setVisible(selected);
    if (m_pCost) style()->setColor(m_pCost, selected ? 1002 : 28);
}
