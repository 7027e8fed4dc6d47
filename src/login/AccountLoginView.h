// AccountLoginView: the account-login window (view 231) that the login controller opens on
// "LOGIN_SHOW_ACCOUNTLOGIN_VIEW". So far only the window itself; its fields, the remembered account and
// its buttons join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class AccountLoginView : public BaseView {
public:
    static constexpr unsigned int kViewId = 231;
    static AccountLoginView* create();
};
