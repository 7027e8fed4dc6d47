// TargetSysTrackListDelegate: fills and taps the target-system panel's track buttons: a tap runs the
// track's jump, with the panel held until the tap is over, since the jump may close it.
// Main thread only.
#pragma once

#include "activities/TargetSysListDelegate.h"
#include "activities/TargetSysTrackListCell.h"

class TargetSysTrackListDelegate : public TargetSysListDelegate<TargetSysTrackListCell> {
public:
    static TargetSysTrackListDelegate* create();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
};
