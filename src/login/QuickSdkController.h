// QuickSdkController: the bridge to the channel login and payment SDK.
//
// init registers the six SDK notifiers (QuickSdkNotifier) and subscribes to push "118" (recharge
// finished: "Gold" is added to the player's gold, capped at 32 bits; a push without a body dictionary
// is ignored). login, logout and exitGame go to the SDK; its answers come back through the notifiers,
// which keep the channel account here. The role report (updateRoleInfo) fills the SDK's role record
// (GameRoleInfo) from the player's state and keeps it as the last report. The recharge order:
// CreateOrder asks the platform for an order number ("RechargeUI.CreateOrder"); its reply, with flag
// 1 and an "OrdersNum", stores the number under the setting "OrdersNum" and hands the SDK's pay an
// OrderInfo (price and amount as numbers) with the role filled as for a report. Reached
// as Singleton<QuickSdkController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"
#include "platform/GameRoleInfo.h"
#include "platform/OrderInfo.h"

#include <optional>
#include <string>

namespace engine {
class HttpResponse;
class Node;
} // namespace engine

class QuickSdkNotifier;

class QuickSdkController : public Singleton<QuickSdkController>, public engine::Object {
public:
    // Registers the SDK's notifiers and subscribes to push "118". Called once at launch.
    void init();
    int getInitCount() const { return m_inits; }
    // Push "118", the recharge finished.
    void reception(engine::Object* push);
    // The SDK's login, logout and exit; the answers reach the notifiers.
    void login();
    void logout();
    // The channel's own exit dialog when it has one, else the Java activity's "exit".
    void exitGame();

    // The role record from the player's state, in the SDK's items.
    static platform::GameRoleInfo roleInfo();
    void updateRoleInfo(bool newRole);
    const platform::GameRoleInfo& getLastRoleInfo() const { return m_lastRole; }
    bool isLastRoleNew() const { return m_lastRoleNew; }
    int getRoleReportCount() const { return m_reports; }

    // The channel account of the last SDK login (the token is a secret: never logged).
    void setUserInfo(const std::string& uid, const std::string& name, const std::string& token);
    const std::string& getUserId() const { return m_userId; }
    const std::string& getUserNick() const { return m_userNick; }
    const std::string& getUserToken() const { return m_userToken; }
    // The SDK's configuration value "channel", or its numeric channel type in decimal.
    std::string getChannelType() const;

    // The fixed account pair an SDK login posts in the place of a typed account: a deployment
    // setting, the same for every player, never logged.
    void setPlaceholderAccount(const std::string& account, const std::string& password);
    const std::string& getPlaceholderAccount() const { return m_placeholderAccount; }
    const std::string& getPlaceholderPassword() const { return m_placeholderPassword; }

    // The order of the product at a shop position (0-based; the product of index position + 1). A
    // position without a product sends nothing; false then.
    bool CreateOrder(int position);
    void onGetData(engine::Node* sender, engine::HttpResponse* response);
    // The SDK's order and role records for the product and the order number, handed to its pay.
    void payOrderInfo(int position, const std::string& orderNumber);
    // The order record payOrderInfo builds; none without a product at the position.
    static std::optional<platform::OrderInfo> orderInfo(int position, const std::string& orderNumber);
    // A product's price as the order's number: the decimal the float stands for.
    static double priceOf(float price);

    ~QuickSdkController() override;

private:
    QuickSdkNotifier* m_pNotifier = nullptr; // set by init, lives for the process
    std::string m_userId;
    std::string m_userNick;
    std::string m_userToken;
    std::string m_placeholderAccount = "qk2016";
    std::string m_placeholderPassword = "201601"; // a secret: never logged
    platform::GameRoleInfo m_lastRole;
    bool m_lastRoleNew = false;
    int m_reports = 0;
    int m_inits = 0;
};
