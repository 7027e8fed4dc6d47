/*
 * Keeps a record of what the game asks of the login and payment SDK and sends answers back through
 * the registered notifiers. A request leaves its name in m_requests, and pay() also its order and
 * role; a later complete, cancel or fail call reaches the notifier on the caller's own thread.
 * Only login() can answer by itself, on the thread held in m_answer. Of the notifiers, m_mutex
 * covers m_login, the one that thread reads.
 */
#include "platform/QuickSdk.h"

#include <memory>

namespace platform {

namespace {
std::unique_ptr<QuickSdk> s_sdk;
} // namespace

QuickSdk* QuickSdk::shared() {
    if (!s_sdk) s_sdk = std::make_unique<QuickSdk>();
    return s_sdk.get();
}

// Through the destructor this waits for a login answer under way; pointers taken from shared()
// earlier dangle afterwards.
void QuickSdk::resetForTests() {
    s_sdk.reset();
}

// The answering thread uses m_mutex and m_login through this, so it must end before the members
// are destroyed.
QuickSdk::~QuickSdk() {
    joinAnswer();
}

void QuickSdk::setLoginAnswer(std::optional<QuickSdkUser> user) {
    m_loginAnswer = std::move(user);
}

void QuickSdk::joinAnswer() {
    if (m_answer.joinable()) m_answer.join();
}

void QuickSdk::setInitNotifier(InitNotifier* n) {
    m_init = n;
    m_registrations.push_back("init");
}
void QuickSdk::setLoginNotifier(LoginNotifier* n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_login = n;
    m_registrations.push_back("login");
}
void QuickSdk::setLogoutNotifier(LogoutNotifier* n) {
    m_logout = n;
    m_registrations.push_back("logout");
}
void QuickSdk::setSwitchAccountNotifier(SwitchAccountNotifier* n) {
    m_switch = n;
    m_registrations.push_back("switchAccount");
}
void QuickSdk::setPayNotifier(PayNotifier* n) {
    m_pay = n;
    m_registrations.push_back("pay");
}
void QuickSdk::setExitNotifier(ExitNotifier* n) {
    m_exit = n;
    m_registrations.push_back("exit");
}

void QuickSdk::init(const std::string&, const std::string&) {
    m_requests.push_back("init");
}
void QuickSdk::login() {
    m_requests.push_back("login");
    if (!m_loginAnswer) return;
    // Assigning to a std::thread that is still joinable calls std::terminate, so an earlier answer
    // is finished first. The new thread gets its own copy of the account, which a later
    // setLoginAnswer does not change.
    joinAnswer();
    // The SDK's own thread answers, as the real one does from the host's.
    m_answer = std::thread([this, user = *m_loginAnswer] {
        LoginNotifier* notifier = nullptr;
        {
            // The pointer is copied under the lock and called after its release, so onSuccess may
            // itself register a login notifier without blocking on m_mutex.
            std::lock_guard<std::mutex> lock(m_mutex);
            notifier = m_login;
        }
        if (notifier) notifier->onSuccess(user);
    });
}
void QuickSdk::logout() {
    m_requests.push_back("logout");
}
void QuickSdk::pay(const OrderInfo& order, const GameRoleInfo& role) {
    m_requests.push_back("pay");
    m_lastOrder = order;
    m_lastPayRole = role;
}
void QuickSdk::exit() {
    m_requests.push_back("exit");
}
void QuickSdk::updateRoleInfoWith(const GameRoleInfo& role, bool isCreate) {
    m_requests.push_back(isCreate ? "createRole" : "updateRole");
    m_lastRole = role;
}

std::string QuickSdk::getConfigValue(const std::string& key) const {
    auto it = m_config.find(key);
    return it == m_config.end() ? "" : it->second;
}

void QuickSdk::completeInit(bool ok) {
    if (!m_init) return;
    if (ok)
        m_init->onInitSuccess();
    else
        m_init->onInitFailed("init failed", "");
}
void QuickSdk::completeLogin(const QuickSdkUser& user) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_login) m_login->onSuccess(user);
}
void QuickSdk::cancelLogin() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_login) m_login->onCancel();
}
void QuickSdk::failLogin(const std::string& message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_login) m_login->onFailed(message, "");
}
void QuickSdk::completeLogout() {
    if (m_logout) m_logout->onSuccess();
}
void QuickSdk::completeSwitchAccount(const QuickSdkUser& user) {
    if (m_switch) m_switch->onSuccess(user);
}
// The answer draws on the last order: pay() with order id "A1", then completePay("S9"), gives
// onSuccess("S9", "A1", extras). After two pay() calls only the second order can be answered.
void QuickSdk::completePay(const std::string& sdkOrderId) {
    if (m_pay) m_pay->onSuccess(sdkOrderId, m_lastOrder.getCpOrderID(), m_lastOrder.getExtrasParams());
}
void QuickSdk::cancelPay() {
    if (m_pay) m_pay->onCancel(m_lastOrder.getCpOrderID());
}
void QuickSdk::failPay(const std::string& message) {
    if (m_pay) m_pay->onFailed(m_lastOrder.getCpOrderID(), message, "");
}
void QuickSdk::completeExit() {
    if (m_exit) m_exit->onSuccess();
}

} // namespace platform
