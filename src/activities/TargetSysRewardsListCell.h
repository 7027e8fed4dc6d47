// TargetSysRewardsListCell: a reward slot of the target-system panel: the current target's reward at its
// index when its type and goods id are both set, else an empty icon. Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"
#include "ui/CellView.h"

class XItemIcon;

class TargetSysRewardsListCell : public CellView, public TargetSysBaseClass {
public:
    static TargetSysRewardsListCell* create();
    // Made for a list's table cell, given the manager (ui/CellRow.h).
    static TargetSysRewardsListCell* create(TargetSysBaseClass* mgr);
    bool init() override;
    void refreshCellById(int index) { m_index = index; }
    void refresh();

    int getIndex() const { return m_index; }
    XItemIcon* getIcon() const { return m_pIcon; }
    // Whether the slot shows a reward (false: the empty icon).
    bool showsReward() const { return m_bShown; }

private:
    int m_index = 0;
    XItemIcon* m_pIcon = nullptr;
    bool m_bShown = false;
};
