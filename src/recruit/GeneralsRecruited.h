// GeneralsRecruited: the recruitment panel (view 102, "RecruitGenerals").
//
// So far the panel itself, framed at its size; the recruiting joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class GeneralsRecruited : public BaseView {
public:
    static constexpr int kViewId = 102;

    static GeneralsRecruited* create();
    bool init() override;
};
