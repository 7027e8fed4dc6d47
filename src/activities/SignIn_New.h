// SignIn_New: the daily sign-in panel.
//
// So far the least the city's main interface needs: the panel, made and opened under its view id. Its
// content joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class SignIn_New : public BaseView {
public:
    static SignIn_New* create();
    // Without content yet the panel has no size of its own.
    bool init() override;
};
