// GrowUpReward: the growth-award panel (the awards by player level).
//
// So far only what the city's award prompt asks of it: a panel to open under view 334. Its list and
// claims join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class GrowUpReward : public BaseView {
public:
    static GrowUpReward* create();
    // No content yet: the panel takes no room in its frame.
    GrowUpReward() { setContentSize(engine::Size()); }
};
