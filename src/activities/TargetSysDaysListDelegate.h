// TargetSysDaysListDelegate: fills and taps the target-system panel's day list: a tap on a day makes it
// current. Main thread only.
#pragma once

#include "activities/TargetSysDaysListCell.h"
#include "activities/TargetSysListDelegate.h"

class TargetSysDaysListDelegate : public TargetSysListDelegate<TargetSysDaysListCell> {
public:
    static TargetSysDaysListDelegate* create();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
};
