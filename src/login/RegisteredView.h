// RegisteredView: the registration form as window 232 of the panel manager ("LoginRegisteredView.ccbi",
// titled with "loginzhucezhanghaoTile"; fields on the form, font size 15). Opened from the server list
// (mode 1: no binding; a registration the platform accepts with 10000 is remembered in the local
// settings file, the password only sealed) or from the account login window (any other mode: binding,
// nothing remembered here). Closing it while the account is locked shows the lock message again,
// unless a login window is handing over to another. Main thread only.
#pragma once

#include "login/RegisterForm.h"

class RegisteredView : public RegisterForm {
public:
    static constexpr int kReturnToServerList = 1;
    static constexpr int kReturnToAccountLogin = 2;

    static RegisteredView* create();
    bool init() override;
    bool initialization();

    void setBingding(bool binding) { m_bBinding = binding; }
    bool getBingding() const { return m_bBinding; }
    void postBack(engine::Object* reply) override;
    // An account check's reply (a dictionary): the account icon shows the tick or the cross.
    void onCheckAccountBack(engine::Object* reply);
    void close() override;

private:
    bool m_bBinding = false;
};
