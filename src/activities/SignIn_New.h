// SignIn_New: the daily sign-in layer, one page of the sign-in and monthly reward tabs the city opens
// after a login.
//
// So far the page itself; its calendar and claims join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class SignIn_New : public BaseView {
public:
    static SignIn_New* create();
};
