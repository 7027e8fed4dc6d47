#include "login/model/AccountRules.h"

AccountRules::Check AccountRules::checkAccount(const std::string& account) {
    Check c;
    if (account.empty()) return c;
    if (account.size() < kMinLength) {
        c.mark = Mark::Cross;
        c.tip = "loginAccountMinTip";
        return c;
    }
    c.askPlatform = true;
    return c;
}

AccountRules::Check AccountRules::checkPassWard(const std::string& password) {
    Check c;
    if (password.empty()) return c;
    if (password.size() < kMinLength) {
        c.mark = Mark::Cross;
        c.tip = "loginPassWardMinTip";
        return c;
    }
    c.mark = Mark::Tick;
    return c;
}

AccountRules::Check AccountRules::checkConfirmPassWard(const std::string& password,
                                                       const std::string& confirm) {
    Check c;
    if (confirm.empty()) return c;
    c.mark = password == confirm ? Mark::Tick : Mark::Cross;
    return c;
}

AccountRules::Check AccountRules::nameCheckResult(int result) {
    Check c;
    if (result == 1) {
        c.mark = Mark::Tick;
    } else if (result == 0) {
        c.mark = Mark::Cross;
        c.tip = "loginAccountcheckTip";
    }
    return c;
}

const char* AccountRules::firstFailedRule(bool agreed, const std::string& account,
                                          const std::string& password, const std::string& confirm) {
    if (!agreed) return "dlYYDBTYYMZCTip";
    if (account.empty()) return "loginAccountTipQSR";
    if (account.size() < kMinLength || account.size() > kMaxLength) return "zhanghaochangudbuzhengque";
    if (password.empty()) return "loginPasswardTipQSUMM";
    if (checkPassWard(password).mark != Mark::Tick) return "loginPasswardTipQCXSRMM";
    if (checkConfirmPassWard(password, confirm).mark != Mark::Tick) return "loginPasswardTipMMBZQ";
    return nullptr;
}
