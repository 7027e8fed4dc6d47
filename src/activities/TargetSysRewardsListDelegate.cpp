/*
 * Puts a reward slot into each new table cell, remembers it by index, and extends a redraw of the
 * slots to the panel itself. The panel is reached through the manager, which each slot also
 * receives when it is made.
 */
#include "activities/TargetSysRewardsListDelegate.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "ui/BaseView.h"
#include "ui/CellRow.h"

TargetSysRewardsListDelegate* TargetSysRewardsListDelegate::create() {
    return engine::create<TargetSysRewardsListDelegate>(&TargetSysRewardsListDelegate::init);
}

void TargetSysRewardsListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index,
                                                           bool isNew) {
    if (!isNew) return;
    if (TargetSysRewardsListCell* row = cellRowTagged<TargetSysRewardsListCell>(cell, kCellTag, m_pMgr)) {
        row->refreshCellById(index);
        m_cells[index] = row;
    }
}

void TargetSysRewardsListDelegate::refresh() {
    TargetSysListDelegate<TargetSysRewardsListCell>::refresh();
    // Without a manager or a view the cast gives null and only the slots redraw. The panel's
    // update does not redraw the lists, so the two cannot call each other in a circle.
    if (auto* panel = dynamic_cast<BaseView*>(m_pMgr ? m_pMgr->getTargetSystemView() : nullptr))
        panel->update(nullptr);
}
