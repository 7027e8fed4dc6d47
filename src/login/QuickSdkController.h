// QuickSdkController: the bridge to the channel login and payment SDK.
//
// So far the role report (updateRoleInfo fills a role record from the player's state and keeps it as
// the last report), the channel account of the last SDK login, and the recharge order: CreateOrder asks
// the platform for an order number ("RechargeUI.CreateOrder"); its reply, with flag 1 and an
// "OrdersNum", stores the number under the setting "OrdersNum" and starts the SDK's payment. Reached
// as Singleton<QuickSdkController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <map>
#include <string>

namespace engine {
class HttpResponse;
class Node;
} // namespace engine

class QuickSdkController : public Singleton<QuickSdkController>, public engine::Object {
public:
    struct RoleInfo {
        int id = 0;
        int level = 0;
        std::string nickName;
        int vipLevel = 0;
        int gold = 0;
        int serverId = 0;
        bool newRole = false;
    };

    // Registers the channel SDK's notifiers (recorded until they exist here).
    void init() { ++m_inits; }
    int getInitCount() const { return m_inits; }

    void updateRoleInfo(bool newRole);
    const RoleInfo& getLastRoleInfo() const { return m_lastRole; }
    int getRoleReportCount() const { return m_reports; }

    // The channel account of the last SDK login (the token is a secret: never logged).
    void setUserInfo(const std::string& uid, const std::string& name, const std::string& token);
    const std::string& getUserId() const { return m_userId; }
    const std::string& getUserName() const { return m_userName; }
    const std::string& getUserToken() const { return m_userToken; }
    int getChannelType() const;

    // The order of the product at a shop position (0-based; the product of index position + 1). A
    // position without a product sends nothing; false then.
    bool CreateOrder(int position);
    void onGetData(engine::Node* sender, engine::HttpResponse* response);
    // The SDK's order and role records for the product and the order number, handed to its pay.
    void payOrderInfo(int position, const std::string& orderNumber);
    // The order record payOrderInfo builds, by the SDK's field names.
    static std::map<std::string, std::string> orderFields(int position, const std::string& orderNumber);

private:
    std::string m_userId;
    std::string m_userName;
    std::string m_userToken;
    RoleInfo m_lastRole;
    int m_reports = 0;
    int m_inits = 0;
};
