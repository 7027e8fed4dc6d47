// RisingStar: the star-rising panel (view 178, "risingstar.ccbi").
//
// So far the panel itself, framed at its size; the list of eligible generals and the rise join this
// same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class RisingStar : public BaseView {
public:
    static constexpr int kViewId = 178;

    static RisingStar* create();
    bool init() override;
};
