// TargetSystemView: the target-system panel.
//
// So far the panel itself; its targets and rewards join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class TargetSystemView : public BaseView {
public:
    // The caller holds the one reference.
    TargetSystemView();
};
