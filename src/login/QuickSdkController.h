// QuickSdkController: the bridge to the channel login and payment SDK.
//
// So far only the role report: updateRoleInfo fills a role record from the player's state and keeps it
// as the last report; handing it to the SDK joins this same class. Reached as
// Singleton<QuickSdkController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <string>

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

private:
    RoleInfo m_lastRole;
    int m_reports = 0;
    int m_inits = 0;
};
