// AccountForm: what both account login forms share (AccountBeforeLoadView over the intro scene,
// AccountLoginView in window 231): the layout with its placeholders (5 account, 6 password, 3 the
// registration button, 4 the login button, 7 the remember box, 1 and 2 the captions), the two fields
// (account and password, 12 characters of 0-9, a-z, A-Z and underscore each), the remember box
// filled from the local settings file, the login into the platform login with login type 4, and the
// reply.
//
// Rules:
// - An empty account or password shows its tip and sends nothing.
// - The remembered account and password (the password only in VerifyMgr's sealed form) change only
//   when the platform answers 10000: the fields' texts when the box is ticked, else empty texts.
// - Closing the form while the account is locked shows the lock message again, unless one login
//   window is handing over to another (the game controller's form-switch flag).
// Neither field's text is ever logged. Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "ui/PanelLayout.h"

#include <vector>

namespace engine {
class LabelTTF;
}
class xCheckBox;
class xTextField;

class AccountForm : public BaseView {
public:
    static constexpr int kMaxChars = 12;
    static constexpr int kLoginMode = 4;

    ~AccountForm() override;

    void setDefAccountAddPassWard(const std::string& account, const std::string& password);
    void clickAccountHandler();
    void clickRegisteredHandler();
    void clickCheckBox() {}
    // The button actions in the sender form of the picture buttons.
    void onLoginButton(engine::Object*) { clickAccountHandler(); }
    void onRegisterButton(engine::Object*) { clickRegisteredHandler(); }
    // The platform login reply, before the game controller handles it.
    void postBack(engine::Object* reply);
    void close() override;

    xTextField* getAccountField() const { return m_pAccountField; }
    xTextField* getPasswordField() const { return m_pPasswordField; }
    xCheckBox* getRememberBox() const { return m_pRememberBox; }
    engine::Node* getLoginButton() const { return m_pLoginButton; }
    const std::string& getLastTip() const { return m_lastTip; }

protected:
    struct Look {
        const char* layout;
        const char* accountCaption;
        const char* passwordCaption;
    };
    // Builds the form (both forms' common steps) with the form's own rows after the shared ones; false
    // when the layout cannot be read.
    bool buildForm(const Look& look, std::vector<PanelRow> rows = {});
    // The two buttons in this form's look.
    virtual engine::Node* makeButton(bool login) = 0;
    // Before the login goes out: the server id it carries.
    virtual int prepareLogin() { return 0; }
    // The reply's flag: false stops the reply handling before the remembered account is touched.
    virtual bool acceptReply(int flag) { return true; }
    virtual void afterReply() {}
    virtual void toRegistration() = 0;
    // A toast of the text of key; the panel manager's showTip() stays as the base has it.
    using BaseView::showTip;
    void showTip(const char* key);

    engine::Node* m_pLayout = nullptr; // child of the form
    engine::LabelTTF* m_pAccountCaption = nullptr;
    engine::Node* m_pAccountPlace = nullptr;
    engine::Node* m_pPasswordPlace = nullptr;
    engine::Node* m_pRegisterPlace = nullptr;
    engine::Node* m_pLoginPlace = nullptr;
    xTextField* m_pAccountField = nullptr;
    xTextField* m_pPasswordField = nullptr;
    engine::Node* m_pLoginButton = nullptr;
    engine::Node* m_pRegisterButton = nullptr;
    xCheckBox* m_pRememberBox = nullptr;
    std::string m_lastTip;
};
