/*
 * Runs the account login from layout to reply, leaving the differences between forms to virtual
 * hooks. buildForm() reads the layout first, then puts buttons, fields and remember box on the
 * placeholders it found. A login click checks the fields, asks prepareLogin() for the server id
 * and hands everything to the shared GameController, whose answer comes back to postBack(). There
 * acceptReply() may stop the handling, the remembered account is updated on success, and
 * afterReply() ends it.
 */
#include "login/AccountForm.h"

#include "bridge/VerifyMgr.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "login/GameController.h"
#include "login/model/PlatformReply.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/xCheckBox.h"

#include <iterator>
#include <utility>

using namespace engine;

namespace {
constexpr LabelLook kCaption{16, 26};
constexpr int kLoginSuccess = 10000;

// Gives the field the placeholder's size and position. A null placeholder yields null, and the
// callers test for that, so a layout without the node gives a form without the field.
xTextField* makeField(const std::string& placeholder, Node* place, int inputType) {
    if (!place) return nullptr;
    xTextField* field = xTextField::create(placeholder.c_str(), place->getContentSize(), kTextAlignmentLeft,
                                           style()->getDefFontName().c_str(), -1, true);
    if (!field) return nullptr;
    field->getInput()->setKeyboardType(xTextInput::kKeyBoardASCIICapable);
    field->setMaxChar(AccountForm::kMaxChars);
    field->setInputType(inputType);
    field->setPosition(place->getPosition());
    return field;
}
} // namespace

AccountForm::~AccountForm() {
    // The body runs before the base destructor releases the children, so both pointers are still
    // valid here.
    for (xTextField* field : {m_pAccountField, m_pPasswordField})
        if (field) field->removeFromParentAndCleanup(true);
}

bool AccountForm::buildForm(const Look& look, std::vector<PanelRow> rows) {
    Node* rememberPlace = nullptr;
    LabelTTF* passwordCaption = nullptr;
    std::vector<PanelRow> all = {
        label(m_pAccountCaption, "1", look.accountCaption, kCaption),
        label(passwordCaption, "2", look.passwordCaption, kCaption),
        node(m_pRegisterPlace, "3"),
        node(m_pLoginPlace, "4"),
        node(m_pAccountPlace, "5"),
        node(m_pPasswordPlace, "6"),
        node(rememberPlace, "7"),
    };
    // The form's own rows hold references to its local variables and members; they are filled by
    // the same build as the shared ones.
    all.insert(all.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_pLayout = build({"AccountForm", look.layout, std::move(all)});
    if (!m_pLayout) return false;
    // Clears the flag a handover sets, so that closing this form later can show the lock message
    // again.
    Singleton<GameController>::instance()->setFormSwitch(false);

    const std::pair<Node*&, Node*> buttons[] = {{m_pLoginButton, m_pLoginPlace},
                                                {m_pRegisterButton, m_pRegisterPlace}};
    for (const auto& [button, place] : buttons) {
        // The pair holds a reference to the member, so comparing addresses tells which button is
        // being made, even while both are still null.
        button = makeButton(&button == &m_pLoginButton);
        if (!button) continue;
        addChild(button);
        if (place) button->setPosition(place->getPosition());
    }
    m_pAccountField =
        makeField(getLanguage("loginQSRZH", nullptr, nullptr), m_pAccountPlace, kInputTypeAccount);
    m_pPasswordField =
        makeField(getLanguage("loginQSRMM", nullptr, nullptr), m_pPasswordPlace, kInputTypePassword);
    for (xTextField* field : {m_pAccountField, m_pPasswordField})
        if (field) addChild(field);

    m_pRememberBox = xCheckBox::create();
    if (m_pRememberBox) {
        addChild(m_pRememberBox);
        if (rememberPlace) m_pRememberBox->setPosition(rememberPlace->getPosition());
        m_pRememberBox->setText(getLanguage("denglujizhuzhanghao", nullptr, nullptr).c_str());
        m_pRememberBox->setFun(this, callfunc_selector(AccountForm::clickCheckBox));
    }
    const std::string account = VerifyMgr::getUserName();
    // Comes after the fields exist, since it writes into them.
    if (!account.empty()) setDefAccountAddPassWard(account, VerifyMgr::getPwd());
    if (m_pRememberBox) m_pRememberBox->setSelected(true);
    return true;
}

void AccountForm::setDefAccountAddPassWard(const std::string& account, const std::string& password) {
    if (m_pAccountField) m_pAccountField->setContentText(account.c_str());
    if (m_pPasswordField) m_pPasswordField->setPassWardText(password.c_str());
}

void AccountForm::showTip(const char* key) {
    m_lastTip = key;
    toast(key);
}

void AccountForm::clickAccountHandler() {
    engine::log("点击登陆");
    const std::string account = m_pAccountField ? m_pAccountField->getContentText() : "";
    const std::string password = m_pPasswordField ? m_pPasswordField->getContentText() : "";
    if (account.empty()) {
        showTip("loginAccountTipQSR");
        return;
    }
    if (password.empty()) {
        showTip("loginPasswardTipQSUMM");
        return;
    }
    // Reached only with both texts filled, so a derived form stores its server choice only for a
    // login that goes out.
    const int serverId = prepareLogin();
    holdSpinner();
    GameController* controller = Singleton<GameController>::instance();
    controller->setLoginServerId(serverId);
    controller->setAccountAndPassWard(account, password);
    // In place before the login goes out, so that one that cannot be sent reaches it too.
    controller->setPostCallBack(this, callfuncO_selector(AccountForm::postBack));
    controller->postClicked(kLoginMode);
}

void AccountForm::postBack(Object* reply) {
    releaseSpinner();
    auto* dictionary = dynamic_cast<Dictionary*>(reply);
    // A reply that is not a dictionary counts as flag 0, which is a failure.
    const int flag = dictionary ? PlatformReply::flag(dictionary) : 0;
    if (!acceptReply(flag)) return;
    if (flag == kLoginSuccess) {
        // With the box unticked a success saves two empty texts, which forgets an account
        // remembered earlier. With flag 0 neither is written.
        const bool remember = m_pRememberBox && m_pRememberBox->isSelected();
        VerifyMgr::saveUserName(remember && m_pAccountField ? m_pAccountField->getContentText() : "");
        VerifyMgr::savePwd(remember && m_pPasswordField ? m_pPasswordField->getContentText() : "");
    }
    // Stands last because an override may remove the form, after which its members must not be
    // used.
    afterReply();
}

void AccountForm::clickRegisteredHandler() {
    engine::log("点击注册");
    toRegistration();
}

void AccountForm::close() {
    Singleton<GameController>::instance()->remindLock();
    BaseView::close();
}
