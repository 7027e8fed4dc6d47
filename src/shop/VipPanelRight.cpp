/*
 * Lists the privilege lines of one level and provides the table builder that the level list uses
 * too. updateCell picks the level's lines from the section and replaces the table; the new table
 * then fills its rows from those lines through tableListCellWithShowed. The table is found again
 * by kListTag, not by a stored pointer.
 */
#include "shop/VipPanelRight.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

VipPanelRight::VipPanelRight(Node* holder, Dictionary* section) : m_pHolder(holder), m_pSection(section) {
    CellView::init();
}

ZZ_TableView* VipPanelRight::listOver(Node* holder, ZZ_TableViewDelegate* delegate, int rows, int inView) {
    if (!holder) return nullptr;
    const Size size = holder->getContentSize();
    Node* root = holder->getParent() ? holder->getParent()->getParent() : nullptr;
    const Point offset = panels()->getTargetRelativeViewOffset(root ? root->getContentSize() : Size());
    ZZ_TableView* list =
        ZZ_TableView::createTable(Rect(holder->getPosition(), size), holder->getPosition() + offset,
                                  kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!list) return nullptr;
    list->setDelegate(delegate);
    list->setRowNumber(rows);
    list->setIsScroll(true);
    // The holder's height is shared among the rows in view: a height of 300 with 6 in view gives
    // rows of 50. Delegate, row number and height are set before reloadData, which builds rows
    // from them.
    list->setRowHight(size.height / static_cast<float>(inView));
    list->reloadData();
    return list;
}

ZZ_TableView* VipPanelRight::getTable() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

int VipPanelRight::getLineCount() const {
    return m_pLines ? static_cast<int>(m_pLines->count()) : 0;
}

void VipPanelRight::updateCell(int level) {
    if (Node* old = getChildByTag(kListTag)) old->removeFromParent();
    // Set before listOver, since both getLineCount and the row callback read m_pLines. A level
    // that is not in the section gives null and so a table of 0 rows.
    m_pLines =
        m_pSection ? dynamic_cast<Dictionary*>(m_pSection->objectForKey(std::to_string(level))) : nullptr;
    if (ZZ_TableView* list = listOver(m_pHolder, this, getLineCount(), 6)) addChild(list, 1, kListTag);
}

void VipPanelRight::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    if (VipPanelRightCell* line = cellRowTagged<VipPanelRightCell>(cell, 0, m_pLines.get())) {
        // A row already in the cell was created with earlier lines, so it gets the current ones
        // before setInfo reads them.
        line->setLines(m_pLines.get());
        line->setInfo(row);
    }
}
