// RegisterBeforeLoadView: the registration form over the intro scene, before any login (tag 66 of the
// running scene, "RegisterBeforeView.ccbi"; fields on the layout root, font size 16). Its back button
// (place 11) removes the form and, in mode 1, starts the trial login; in any other mode it hands over
// to the account form ("ACCOUNT_BEFORE_LOADING"). An outside back button handed in is shown while the
// form lives and handed back hidden and disabled. Main thread only.
#pragma once

#include "login/RegisterForm.h"

class XCustomButton;

class RegisterBeforeLoadView : public RegisterForm {
public:
    static RegisterBeforeLoadView* create(int mode);
    RegisterBeforeLoadView() = default;
    ~RegisterBeforeLoadView() override;
    bool init() override;
    bool initialization();

    void setReturnBackBtnPtr(XCustomButton* button);
    void backToAccount();

    int getMode() const { return m_iMode; }
    XCustomButton* getBackButton() const { return m_pBackButton; }
    // The back button's picture of a mode.
    static const char* backPicture(int mode);

private:
    engine::Node* fieldParent() override { return m_pLayout; }
    void onBack(engine::Object*) { backToAccount(); }

    engine::WeakPtr<XCustomButton> m_pReturnButton;
    int m_iMode = 0;
    XCustomButton* m_pBackButton = nullptr;
};
