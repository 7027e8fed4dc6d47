// RegisterForm: what both registration forms share (RegisterBeforeLoadView over the intro scene,
// RegisteredView in window 232): the layout's places (5, 6, 7 the three fields, 4 the submit button,
// 20 the agreement box, 21 the privacy link), the status icons (10 account, 9 password, 8 confirm,
// frames "icon_zhengque.png" and "icon_cuowu.png" of "icon.plist"), the three fields made by
// createEditBox, and the checks and submit of RegisterAccountModel, whose marks the icons show.
//
// Rules:
// - Each field checks on focus-out; the account-name answer counts only for the name still in the
//   field, and the submit checks the passwords again from the texts as they stand.
// - The privacy page opens only as an http(s) address with a host (a setting, "privacyUrl"; by default
//   the platform's "privacy.html").
// No field's text is ever logged. Main thread only.
#pragma once

#include "login/RegisterAccountModel.h"
#include "ui/BaseView.h"
#include "ui/PanelLayout.h"

#include <vector>

namespace engine {
class HttpResponse;
class Sprite;
} // namespace engine
class xCheckBox;
class xLineLabel;
class xTextField;

class RegisterForm : public BaseView {
public:
    static constexpr int kMaxChars = 12;

    // The three fields, placed under parent at the places' positions, in the font size given.
    void createEditBox();
    void checkAccount(engine::Object* sender = nullptr);
    void checkPassWard(engine::Object* sender = nullptr);
    void checkConfirmPassWard(engine::Object* sender = nullptr);
    void checkUserNameBack(engine::Node* sender, engine::HttpResponse* response);
    void logion();
    void logionButton(engine::Object*) { logion(); }
    // The platform login's reply (the spinner is closed by then).
    virtual void postBack(engine::Object* reply) {}
    void gotoYinShi();
    // The privacy page's address: the setting "privacyUrl", else the platform's "privacy.html".
    static std::string privacyUrl();

    xTextField* getAccountField() const { return m_pAccountField; }
    xTextField* getPasswordField() const { return m_pPasswordField; }
    xTextField* getConfirmField() const { return m_pConfirmField; }
    engine::Sprite* getAccountIcon() const { return m_pAccountIcon; }
    engine::Sprite* getPasswordIcon() const { return m_pPasswordIcon; }
    engine::Sprite* getConfirmIcon() const { return m_pConfirmIcon; }
    xCheckBox* getAgreementBox() const { return m_pAgreementBox; }
    RegisterAccountModel* getModel() const { return m_pModel.get(); }

protected:
    // Reads the layout into root (a child of the form, which takes its size), finds the places and
    // icons, clears the form-switch flag, loads the icon sheet, styles the captions in fontSize.
    bool buildForm(const char* layout, int fontSize, std::vector<PanelRow> rows = {});
    // The agreement box and the privacy link, on the form.
    void addAgreement();
    void placeOn(engine::Node* parent, engine::Node* child, engine::Node* place);
    // Where the fields go.
    virtual engine::Node* fieldParent() { return this; }
    // The icons show the model's marks.
    void refreshMarks();

    engine::RefPtr<RegisterAccountModel> m_pModel;
    engine::Node* m_pLayout = nullptr;
    int m_fontSize = 0;
    engine::Node* m_pAccountPlace = nullptr;
    engine::Node* m_pPasswordPlace = nullptr;
    engine::Node* m_pConfirmPlace = nullptr;
    engine::Node* m_pSubmitPlace = nullptr;
    engine::Node* m_pAgreementPlace = nullptr;
    engine::Node* m_pPrivacyPlace = nullptr;
    xTextField* m_pAccountField = nullptr;
    xTextField* m_pPasswordField = nullptr;
    xTextField* m_pConfirmField = nullptr;
    engine::Sprite* m_pAccountIcon = nullptr;
    engine::Sprite* m_pPasswordIcon = nullptr;
    engine::Sprite* m_pConfirmIcon = nullptr;
    engine::Node* m_pSubmitButton = nullptr;
    xCheckBox* m_pAgreementBox = nullptr;
    xLineLabel* m_pPrivacyLink = nullptr;
};
