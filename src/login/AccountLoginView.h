// AccountLoginView: the account login form as window 231 of the panel manager ("LoginAccountLogin.ccbi",
// titled with "loginAccountLoginTile"), without a server choice: the login carries server id 0. Its
// registration button hands over to the registration window 232 in the mode that returns here. The
// window stays open after a reply; a successful login ends it with the scene. Main thread only.
#pragma once

#include "login/AccountForm.h"

class AccountLoginView : public AccountForm {
public:
    static AccountLoginView* create();
    bool init() override;
    bool initialization();

private:
    engine::Node* makeButton(bool login) override;
    void toRegistration() override;
};
