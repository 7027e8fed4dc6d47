// QuickSdk: the stand-in for the channel login and payment SDK. The core registers six notifiers (init,
// login, logout, switch account, pay, exit) and calls the facade (init, login, logout, pay with an
// OrderInfo and a GameRoleInfo, exit, the exit-dialog query, channel type and configuration values,
// role reports with a GameRoleInfo); every facade call is recorded, with the last order and role. A test or
// the host completes a request with the complete... calls, which reach the registered notifier, or nothing
// when none is registered. Main thread, except that with an answering account set (setLoginAnswer) login() is
// answered from the stand-in's own thread, as the real SDK answers from the host's: the login notifier's
// onSuccess then runs on that thread.
#pragma once

#include "platform/GameRoleInfo.h"
#include "platform/OrderInfo.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct QuickSdkUser {
    std::string uid;
    std::string userName;
    std::string token; // a secret: never logged
};

class InitNotifier {
public:
    virtual ~InitNotifier() = default;
    virtual void onInitSuccess() = 0;
    virtual void onInitFailed(const std::string& message, const std::string& trace) = 0;
};
class LoginNotifier {
public:
    virtual ~LoginNotifier() = default;
    virtual void onSuccess(const QuickSdkUser& user) = 0;
    virtual void onCancel() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};
class LogoutNotifier {
public:
    virtual ~LogoutNotifier() = default;
    virtual void onSuccess() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};
class SwitchAccountNotifier {
public:
    virtual ~SwitchAccountNotifier() = default;
    virtual void onSuccess(const QuickSdkUser& user) = 0;
    virtual void onCancel() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};
class PayNotifier {
public:
    virtual ~PayNotifier() = default;
    virtual void onSuccess(const std::string& sdkOrderId, const std::string& cpOrderId,
                           const std::string& extra) = 0;
    virtual void onCancel(const std::string& cpOrderId) = 0;
    virtual void onFailed(const std::string& cpOrderId, const std::string& message,
                          const std::string& trace) = 0;
};
class ExitNotifier {
public:
    virtual ~ExitNotifier() = default;
    virtual void onSuccess() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};

class QuickSdk {
public:
    QuickSdk() = default;
    // Joins the answering thread.
    ~QuickSdk();
    QuickSdk(const QuickSdk&) = delete;
    QuickSdk& operator=(const QuickSdk&) = delete;

    static QuickSdk* shared();
    // Tests: a fresh stand-in.
    static void resetForTests();

    // Registration; the order is recorded ("init", "login", ...). Null unregisters.
    void setInitNotifier(InitNotifier* n);
    void setLoginNotifier(LoginNotifier* n);
    void setLogoutNotifier(LogoutNotifier* n);
    void setSwitchAccountNotifier(SwitchAccountNotifier* n);
    void setPayNotifier(PayNotifier* n);
    void setExitNotifier(ExitNotifier* n);
    const std::vector<std::string>& registrations() const { return m_registrations; }

    // The facade.
    void init(const std::string& productCode, const std::string& productKey);
    void login();
    void logout();
    void pay(const OrderInfo& order, const GameRoleInfo& role);
    void exit();
    bool channelHasExitDialog() const { return m_exitDialog; }
    int getChannelType() const { return m_channelType; }
    std::string getConfigValue(const std::string& key) const;
    void updateRoleInfoWith(const GameRoleInfo& role, bool isCreate);

    // What the facade was asked, in order ("login", "pay", "createRole", "updateRole", ...), the last
    // order with the role paid for, and the last role report.
    const std::vector<std::string>& requests() const { return m_requests; }
    const OrderInfo& lastOrder() const { return m_lastOrder; }
    const GameRoleInfo& lastPayRole() const { return m_lastPayRole; }
    const GameRoleInfo& lastRole() const { return m_lastRole; }

    // The answers the stand-in gives.
    void setChannelType(int type) { m_channelType = type; }
    void setExitDialog(bool has) { m_exitDialog = has; }
    void setConfigValue(const std::string& key, const std::string& value) { m_config[key] = value; }
    // From now on login() is answered with this account from the stand-in's own thread; nullopt: the
    // test or host completes it (the default).
    void setLoginAnswer(std::optional<QuickSdkUser> user);
    // Waits for an answer under way (main thread).
    void joinAnswer();

    // Completing requests, as the SDK would.
    void completeInit(bool ok);
    void completeLogin(const QuickSdkUser& user);
    void cancelLogin();
    void failLogin(const std::string& message);
    void completeLogout();
    void completeSwitchAccount(const QuickSdkUser& user);
    void completePay(const std::string& sdkOrderId);
    void cancelPay();
    void failPay(const std::string& message);
    void completeExit();

private:
    // Guards the notifiers, which the answering thread reads.
    mutable std::mutex m_mutex;
    std::optional<QuickSdkUser> m_loginAnswer;
    std::thread m_answer;
    InitNotifier* m_init = nullptr;
    LoginNotifier* m_login = nullptr;
    LogoutNotifier* m_logout = nullptr;
    SwitchAccountNotifier* m_switch = nullptr;
    PayNotifier* m_pay = nullptr;
    ExitNotifier* m_exit = nullptr;
    std::vector<std::string> m_registrations;
    std::vector<std::string> m_requests;
    OrderInfo m_lastOrder;
    GameRoleInfo m_lastPayRole;
    GameRoleInfo m_lastRole;
    std::map<std::string, std::string> m_config;
    int m_channelType = 0;
    bool m_exitDialog = false;
};

} // namespace platform
