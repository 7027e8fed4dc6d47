// TargetSystemView: the target-system panel (today's targets and their awards).
//
// So far only what the city's award prompt asks of it: a panel to open under view 355. Its targets
// join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class TargetSystemView : public BaseView {
public:
    // No content yet: the panel takes no room in its frame.
    TargetSystemView() { setContentSize(engine::Size()); }
};
