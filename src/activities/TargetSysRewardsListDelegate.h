// TargetSysRewardsListDelegate: fills the target-system panel's reward slots; its redraw ends by
// redrawing the panel. Main thread only.
#pragma once

#include "activities/TargetSysListDelegate.h"
#include "activities/TargetSysRewardsListCell.h"

class TargetSysRewardsListDelegate : public TargetSysListDelegate<TargetSysRewardsListCell> {
public:
    static TargetSysRewardsListDelegate* create();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // Every slot, then the panel.
    void refresh();
};
