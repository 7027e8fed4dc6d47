// Arbitrary texts through the registration field rules. Byte 0 holds the agreement bit and two split
// points; the rest is cut into account, password and confirmation. Invariants: a check never asks the
// platform with a mark or a tip, a cross always names a tip for the account and password, a submit that
// passes has an account of 4 to 12 bytes, a password of at least 4 and an equal confirmation, and the
// rule that fails is the one the field checks predict.
#include "login/model/AccountRules.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const bool agreed = data[0] & 1;
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t a = data[1] % (rest.size() + 1);
    const std::size_t b = a + data[2] % (rest.size() - a + 1);
    const std::string account = rest.substr(0, a);
    const std::string password = rest.substr(a, b - a);
    const std::string confirm = rest.substr(b);

    using Mark = AccountRules::Mark;
    const AccountRules::Check acc = AccountRules::checkAccount(account);
    check(!acc.askPlatform || (acc.mark == Mark::Hidden && !acc.tip));
    check(acc.askPlatform == (account.size() >= AccountRules::kMinLength));
    check(acc.mark != Mark::Cross || acc.tip);
    const AccountRules::Check pwd = AccountRules::checkPassWard(password);
    check(pwd.mark != Mark::Cross || pwd.tip);
    check((pwd.mark == Mark::Hidden) == password.empty());
    const AccountRules::Check conf = AccountRules::checkConfirmPassWard(password, confirm);
    check((conf.mark == Mark::Tick) == (!confirm.empty() && confirm == password));
    for (int result : {-1, 0, 1, 2})
        check((AccountRules::nameCheckResult(result).mark == Mark::Hidden) == (result != 0 && result != 1));

    const char* failed = AccountRules::firstFailedRule(agreed, account, password, confirm);
    if (!failed) {
        check(agreed && account.size() >= 4 && account.size() <= 12 && password.size() >= 4 &&
              confirm == password);
    } else if (!agreed) {
        check(std::strcmp(failed, "dlYYDBTYYMZCTip") == 0);
    } else if (account.size() >= 4 && account.size() <= 12 && pwd.mark == Mark::Tick) {
        check(std::strcmp(failed, "loginPasswardTipMMBZQ") == 0);
    }
    return 0;
}
