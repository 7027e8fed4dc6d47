#include "login/RegisterAccountModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "login/PlatformRequest.h"
#include "login/model/PlatformReply.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"

#include <cstring>

RegisterAccountModel* RegisterAccountModel::create() {
    return engine::create<RegisterAccountModel>();
}

void RegisterAccountModel::showTip(const char* key) {
    if (!key) return;
    m_lastTip = key;
    LanguageManager* language = texts();
    const bool minimum =
        std::strcmp(key, "loginAccountMinTip") == 0 || std::strcmp(key, "loginPassWardMinTip") == 0;
    const std::string text = minimum ? language->getCCStringByKeyCharEx(key, "4", nullptr)
                                     : language->getCCStringByKeyChar(key, nullptr, nullptr);
    toastText(text);
}

void RegisterAccountModel::checkAccount(const std::string& account) {
    m_checkedName = account;
    const AccountRules::Check c = AccountRules::checkAccount(account);
    if (!c.askPlatform) {
        m_accountMark = c.mark;
        m_accountIconShown = c.mark != AccountRules::Mark::Hidden;
        showTip(c.tip);
        return;
    }
    engine::Dictionary* param = engine::Dictionary::create();
    param->setObject(engine::String::create(account), "UserName");
    if (PlatformRequest::send("LoginUI.CheckUserName", param, this,
                              httpresponse_selector(RegisterAccountModel::checkUserNameBack),
                              engine::String::create(account)))
        ++m_sent;
}

void RegisterAccountModel::checkUserNameBack(engine::Node*, engine::HttpResponse* response) {
    engine::Dictionary* reply = PlatformRequest::receive(response, false, "LoginUI.CheckUserName");
    if (!reply) return;
    const int flag = PlatformReply::flag(reply);
    engine::Dictionary* body = PlatformReply::body(reply);
    if (flag != 1 || !body) {
        engine::log("检测失败");
        return;
    }
    auto* asked = dynamic_cast<engine::String*>(response->getHttpRequest()->getUserData());
    if (!asked || asked->getCString() != m_checkedName) {
        engine::log("RegisterAccountModel: name check answer for an older name, ignored");
        return;
    }
    const AccountRules::Check c = AccountRules::nameCheckResult(ReplyNumber::intOf(body, "result"));
    // Every answer shows the icon; one that is neither a yes nor a no keeps the frame it had.
    m_accountIconShown = true;
    if (c.mark != AccountRules::Mark::Hidden) {
        m_accountMark = c.mark;
        showTip(c.tip);
    }
    m_markObserver.invoke();
}

void RegisterAccountModel::onCheckAccountBack(engine::Dictionary* reply) {
    if (!reply) return;
    CJsonPrintObject::Print(reply);
    if (PlatformReply::flag(reply) != 1) {
        engine::log("验证帐户信息出错");
        return;
    }
    m_accountIconShown = true;
    if (ReplyNumber::intOf(PlatformReply::body(reply), "ISV") == 1) {
        m_accountMark = AccountRules::Mark::Tick;
    } else {
        m_accountMark = AccountRules::Mark::Cross;
        showTip("loginAccountcheckTip");
    }
    m_markObserver.invoke();
}

void RegisterAccountModel::checkPassWard(const std::string& password, const std::string& confirm) {
    const AccountRules::Check c = AccountRules::checkPassWard(password);
    m_passwordMark = c.mark;
    m_passwordOk = c.mark == AccountRules::Mark::Tick;
    showTip(c.tip);
    if (m_passwordOk && !confirm.empty()) checkConfirmPassWard(password, confirm);
}

void RegisterAccountModel::checkConfirmPassWard(const std::string& password, const std::string& confirm) {
    const AccountRules::Check c = AccountRules::checkConfirmPassWard(password, confirm);
    m_confirmMark = c.mark;
    m_confirmOk = c.mark == AccountRules::Mark::Tick;
}

bool RegisterAccountModel::logion(bool agreed, const std::string& account, const std::string& password,
                                  const std::string& confirm) {
    engine::log("RegisterAccountModel::logion");
    if (const char* failed = AccountRules::firstFailedRule(agreed, account, password, confirm)) {
        showTip(failed);
        return false;
    }
    Singleton<LoadingView>::instance()->showLoading();
    GameController* controller = Singleton<GameController>::instance();
    controller->setAccountAndPassWard(account, password);
    // In place before the login goes out, so that one that cannot be sent reaches it too.
    controller->setPostCallBack(this, callfuncO_selector(RegisterAccountModel::postBack));
    controller->postClicked(2);
    return true;
}

void RegisterAccountModel::postBack(engine::Object* reply) {
    Singleton<LoadingView>::instance()->closeLoading();
    m_replyObserver.invoke(reply);
}
