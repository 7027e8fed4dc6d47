/*
 * Runs the registration form as a window with a text button and stores the account once the
 * platform accepts it. The model's reply reaches postBack, whose effect depends on the binding
 * flag set through setBingding.
 */
#include "login/RegisteredView.h"

#include "bridge/VerifyMgr.h"
#include "engine/Create.h"
#include "login/GameController.h"
#include "login/model/PlatformReply.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
constexpr int kLoginSuccess = 10000;
}

RegisteredView* RegisteredView::create() {
    return engine::create<RegisteredView>(&RegisteredView::init);
}

bool RegisteredView::init() {
    return BaseView::init() && initialization();
}

bool RegisteredView::initialization() {
    if (!buildForm("LoginRegisteredView.ccbi", style()->getFontSize15())) return false;
    m_pSubmitButton = XButton::create(getLanguage("loginsureBtn", nullptr, nullptr), this,
                                      callfunc_selector(RegisterForm::logion), 0, 50, 49, 1, 0);
    placeOn(this, m_pSubmitButton, m_pSubmitPlace);
    addAgreement();
    return true;
}

void RegisteredView::postBack(Object* reply) {
    auto* dictionary = dynamic_cast<Dictionary*>(reply);
    // The name and password are saved for flag 10000 outside binding. While binding, on another
    // flag, or when the reply is not a dictionary, what was stored before stays untouched.
    if (m_bBinding || !dictionary || PlatformReply::flag(dictionary) != kLoginSuccess) return;
    VerifyMgr::saveUserName(m_pAccountField ? m_pAccountField->getContentText() : "");
    VerifyMgr::savePwd(m_pPasswordField ? m_pPasswordField->getContentText() : "");
}

void RegisteredView::onCheckAccountBack(Object* reply) {
    // A reply of another type reaches the model as null.
    m_pModel->onCheckAccountBack(dynamic_cast<Dictionary*>(reply));
}

void RegisteredView::close() {
    Singleton<GameController>::instance()->remindLock();
    BaseView::close();
}
