// AccountRules: the rules of the registration fields (account name, password, password again) and of
// their submit, shared by both registration forms. Pure functions of the texts; any thread.
//
// Field checks (on focus-out): empty hides the mark; an account or password shorter than 4 is a
// cross with its tip; a longer account asks the platform whether the name is free; a longer password
// is a tick. The confirmation is a tick when both passwords are equal byte for byte.
// Submit: the first failing rule of agreement, account present, account 4 to 12 characters,
// password present, password accepted, confirmation equal names its tip. The password and the
// confirmation are checked again on submit from the texts as they stand.
#pragma once

#include <string>

class AccountRules {
public:
    static constexpr std::size_t kMinLength = 4;
    static constexpr std::size_t kMaxLength = 12;

    enum class Mark { Hidden, Tick, Cross };
    struct Check {
        Mark mark = Mark::Hidden;
        const char* tip = nullptr; // language key of the toast, or null
        bool askPlatform = false;  // the account-name check is to be sent
    };

    static Check checkAccount(const std::string& account);
    static Check checkPassWard(const std::string& password);
    static Check checkConfirmPassWard(const std::string& password, const std::string& confirm);
    // The platform's answer: result 1 a tick, 0 a cross with its tip, anything else no change
    // (askPlatform false, mark Hidden: keep the mark).
    static Check nameCheckResult(int result);
    // The language key of the first failing submit rule, or null when all hold.
    static const char* firstFailedRule(bool agreed, const std::string& account, const std::string& password,
                                       const std::string& confirm);
};
