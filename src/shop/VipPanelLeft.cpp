/*
 * Shows the level list and passes a touched row on to the rest of the VIP panel. The constructor
 * builds the table through VipPanelRight::listOver with this object as delegate, and the table
 * then fetches its rows through tableListCellWithShowed. Rows count from 0 and levels from 1, so a
 * touched row goes to the gift box as it is and to the privileges plus one.
 */
#include "shop/VipPanelLeft.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "shop/VipPanel.h"
#include "shop/VipPanelRight.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

VipPanelLeft::VipPanelLeft(Node* holder, VipPanelRight* privileges, VipPanel* panel, int rows)
    : m_pHolder(holder), m_pRight(privileges), m_pPanel(panel), m_rows(rows < 0 ? 0 : rows) {
    CellView::init();
    initView();
}

void VipPanelLeft::initView() {
    // Has to exist before updateCell: listOver ends in reloadData, which asks for rows, and
    // tableListCellWithShowed adds new ones to this array.
    m_pCells = Array::create();
    updateCell();
}

void VipPanelLeft::updateCell() {
    if (m_pTable) m_pTable->removeFromParent();
    m_pTable = VipPanelRight::listOver(m_pHolder, this, m_rows, 4);
    if (m_pTable) addChild(m_pTable);
}

std::string VipPanelLeft::getVipGiftLv() {
    m_giftTitle = text("VipGift", {std::to_string(m_selected + 1)});
    return m_giftTitle;
}

void VipPanelLeft::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    // Checked before cellRowTagged can put a row into the cell, so a reused cell's row is not
    // added to m_pCells twice.
    const bool known = cell && dynamic_cast<VipPanelLeftCell*>(cell->getChildByTag(0));
    VipPanelLeftCell* line = cellRowTagged<VipPanelLeftCell>(cell, 0);
    if (!line) return;
    if (!known) m_pCells->addObject(line);
    line->setInfo(row);
    line->setSelected(row == m_selected);
}

void VipPanelLeft::TableListCellWithSelected(TableViewCell* cell, int row) {
    for (Object* item : *m_pCells)
        if (auto* line = dynamic_cast<VipPanelLeftCell*>(item)) line->setSelected(false);
    if (auto* line = cell ? dynamic_cast<VipPanelLeftCell*>(cell->getChildByTag(0)) : nullptr)
        line->setSelected(true);
    m_selected = row;
    if (m_pPanel) m_pPanel->setBoxVipLv(row);
    if (m_pRight) m_pRight->updateCell(row + 1);
}
