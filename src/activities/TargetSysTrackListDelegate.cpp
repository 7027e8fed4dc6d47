#include "activities/TargetSysTrackListDelegate.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "ui/CellRow.h"

TargetSysTrackListDelegate* TargetSysTrackListDelegate::create() {
    return engine::create<TargetSysTrackListDelegate>(&TargetSysTrackListDelegate::init);
}

void TargetSysTrackListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {
    if (!isNew) return; // the list has exactly its four cells
    if (TargetSysTrackListCell* row = cellRowTagged<TargetSysTrackListCell>(cell, kCellTag, m_pMgr)) {
        row->refreshCellById(index);
        m_cells[index] = row;
    }
}

void TargetSysTrackListDelegate::TableListCellWithSelected(engine::TableViewCell*, int index) {
    if (!m_pMgr) return;
    // A jump closes every panel: the panel, its lists and this delegate stay until the tap is over.
    engine::RefPtr<engine::Object> panel(m_pMgr->getTargetSystemView());
    engine::RefPtr<TargetSysTrackListDelegate> self(this);
    m_pMgr->target_Click_Event(index);
}
