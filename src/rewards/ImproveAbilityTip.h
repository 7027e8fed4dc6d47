// ImproveAbilityTip: the improve-ability tip panel (view 353), constructed directly.
//
// So far the panel itself; its advice rows join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class ImproveAbilityTip : public BaseView {
public:
    // The caller holds the one reference.
    ImproveAbilityTip();
};
