// RegisterAccountModel: what both registration forms run behind their three fields: the focus-out
// checks with their marks and tips (login/model/AccountRules.h), the account-name check at the
// platform ("LoginUI.CheckUserName"), and the submit into the platform login with login type 2.
//
// A name-check reply counts only for the name the field still holds (the name last checked); a reply
// without flag 1 or without a "body" dictionary is logged ("检测失败") and changes nothing. An answer
// shows the account icon: result 1 a tick, 0 a cross with its tip, any other result the frame the
// icon had. The forms show the marks (getAccountMark, ...) on their icons. Passwords are never logged.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"
#include "login/model/AccountRules.h"

#include <string>

namespace engine {
class Dictionary;
class HttpResponse;
class Node;
} // namespace engine

class RegisterAccountModel : public engine::Object {
public:
    static RegisterAccountModel* create();

    void checkAccount(const std::string& account);
    void checkPassWard(const std::string& password, const std::string& confirm);
    void checkConfirmPassWard(const std::string& password, const std::string& confirm);
    void checkUserNameBack(engine::Node* sender, engine::HttpResponse* response);
    // The submit: the first failing rule shows its tip and gives false; otherwise the spinner, the
    // account pair to the game controller, postClicked(2) and postBack as its post callback: true.
    bool logion(bool agreed, const std::string& account, const std::string& password,
                const std::string& confirm);
    // An account check's reply: with flag 1, body."ISV" 1 ticks the account mark, any other value crosses
    // it with the tip "loginAccountcheckTip"; other flags are only logged.
    void onCheckAccountBack(engine::Dictionary* reply);
    // The platform login's reply: closes the spinner, then hands the reply to the reply observer.
    void postBack(engine::Object* reply);
    // The form that shows the marks: told after a name-check answer changed the account mark, and
    // given the platform login's reply. Both held weakly.
    void setMarkObserver(engine::Object* target, engine::SEL_CallFunc selector) {
        m_markObserver = engine::CallFunc(target, selector);
    }
    void setReplyObserver(engine::Object* target, engine::SEL_CallFuncO selector) {
        m_replyObserver = engine::CallFuncO(target, selector);
    }

    AccountRules::Mark getAccountMark() const { return m_accountMark; }
    // Whether the account icon is up: a local check shows it with its mark, a platform answer always.
    bool isAccountIconShown() const { return m_accountIconShown; }
    AccountRules::Mark getPasswordMark() const { return m_passwordMark; }
    AccountRules::Mark getConfirmMark() const { return m_confirmMark; }
    bool isPasswordOk() const { return m_passwordOk; }
    bool isConfirmOk() const { return m_confirmOk; }
    int getNameChecksSent() const { return m_sent; }
    const std::string& getLastTip() const { return m_lastTip; }

private:
    void showTip(const char* key);
    AccountRules::Mark m_accountMark = AccountRules::Mark::Hidden;
    bool m_accountIconShown = false;
    AccountRules::Mark m_passwordMark = AccountRules::Mark::Hidden;
    AccountRules::Mark m_confirmMark = AccountRules::Mark::Hidden;
    bool m_passwordOk = false;
    bool m_confirmOk = false;
    std::string m_checkedName;
    int m_sent = 0;
    std::string m_lastTip;
    engine::CallFunc m_markObserver;
    engine::CallFuncO m_replyObserver;
};
