// BarracksNewScience: the barracks science panel (view 170, "buildName6").
//
// So far the panel itself, framed at its size; the sciences join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class BarracksNewScience : public BaseView {
public:
    static constexpr int kViewId = 170;

    // The caller holds the one reference.
    BarracksNewScience();
};
