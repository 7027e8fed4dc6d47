// QuickSdk: the stand-in for the channel login and payment SDK. The core registers six notifiers (init,
// login, logout, switch account, pay, exit) and calls the facade (init, login, logout, pay, exit, the
// exit-dialog query, channel type and configuration values, role reports); every facade call is
// recorded. A test or the host completes a request with the complete... calls, which reach the
// registered notifier, or nothing when none is registered. Main thread, except that with an answering
// account set (setLoginAnswer) login() is answered from the stand-in's own thread, as the real SDK
// answers from the host's: the login notifier's onSuccess then runs on that thread.
#pragma once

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

class QuickSdkInitNotifier {
public:
    virtual ~QuickSdkInitNotifier() = default;
    virtual void onSuccess() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};
class QuickSdkLoginNotifier {
public:
    virtual ~QuickSdkLoginNotifier() = default;
    virtual void onSuccess(const QuickSdkUser& user) = 0;
    virtual void onCancel() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};
class QuickSdkLogoutNotifier {
public:
    virtual ~QuickSdkLogoutNotifier() = default;
    virtual void onSuccess() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};
class QuickSdkSwitchAccountNotifier {
public:
    virtual ~QuickSdkSwitchAccountNotifier() = default;
    virtual void onSuccess(const QuickSdkUser& user) = 0;
    virtual void onCancel() = 0;
    virtual void onFailed(const std::string& message, const std::string& trace) = 0;
};
class QuickSdkPayNotifier {
public:
    virtual ~QuickSdkPayNotifier() = default;
    virtual void onSuccess(const std::string& sdkOrderId, const std::string& cpOrderId,
                           const std::string& extra) = 0;
    virtual void onCancel(const std::string& cpOrderId) = 0;
    virtual void onFailed(const std::string& cpOrderId, const std::string& message,
                          const std::string& trace) = 0;
};
class QuickSdkExitNotifier {
public:
    virtual ~QuickSdkExitNotifier() = default;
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
    void setInitNotifier(QuickSdkInitNotifier* n);
    void setLoginNotifier(QuickSdkLoginNotifier* n);
    void setLogoutNotifier(QuickSdkLogoutNotifier* n);
    void setSwitchAccountNotifier(QuickSdkSwitchAccountNotifier* n);
    void setPayNotifier(QuickSdkPayNotifier* n);
    void setExitNotifier(QuickSdkExitNotifier* n);
    const std::vector<std::string>& registrations() const { return m_registrations; }

    // The facade.
    void init(const std::string& productCode, const std::string& productKey);
    void login();
    void logout();
    // The order's fields, by name ("cpOrderId", "goodsName", "amount", ...).
    void pay(const std::map<std::string, std::string>& order);
    void exit();
    bool isChannelHasExitDialog() const { return m_exitDialog; }
    int getChannelType() const { return m_channelType; }
    std::string getConfigValue(const std::string& key) const;
    void updateRoleInfo(const std::map<std::string, std::string>& role, bool isCreate);

    // What the facade was asked, in order ("login", "pay", ...), and the last order and role.
    const std::vector<std::string>& requests() const { return m_requests; }
    const std::map<std::string, std::string>& lastOrder() const { return m_lastOrder; }
    const std::map<std::string, std::string>& lastRole() const { return m_lastRole; }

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
    QuickSdkInitNotifier* m_init = nullptr;
    QuickSdkLoginNotifier* m_login = nullptr;
    QuickSdkLogoutNotifier* m_logout = nullptr;
    QuickSdkSwitchAccountNotifier* m_switch = nullptr;
    QuickSdkPayNotifier* m_pay = nullptr;
    QuickSdkExitNotifier* m_exit = nullptr;
    std::vector<std::string> m_registrations;
    std::vector<std::string> m_requests;
    std::map<std::string, std::string> m_lastOrder;
    std::map<std::string, std::string> m_lastRole;
    std::map<std::string, std::string> m_config;
    int m_channelType = 0;
    bool m_exitDialog = false;
};

} // namespace platform
