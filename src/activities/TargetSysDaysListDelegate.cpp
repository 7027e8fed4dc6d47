/*
 * Puts day rows into the table's cells and passes a tap to the manager, which makes that day
 * current.
 */
#include "activities/TargetSysDaysListDelegate.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "ui/CellRow.h"

TargetSysDaysListDelegate* TargetSysDaysListDelegate::create() {
    return engine::create<TargetSysDaysListDelegate>(&TargetSysDaysListDelegate::init);
}

void TargetSysDaysListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {
    TargetSysDaysListCell* row = cellRowTagged<TargetSysDaysListCell>(cell, kCellTag, m_pMgr);
    if (!row) return;
    row->refreshCellById(index, !isNew);
    // Filed by index so that the shared refresh and cellAt reach the row later.
    if (isNew) m_cells[index] = row;
}

void TargetSysDaysListDelegate::TableListCellWithSelected(engine::TableViewCell*, int index) {
    if (m_pMgr) m_pMgr->day_Click_Event(index);
}
