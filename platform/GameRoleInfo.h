// GameRoleInfo: the channel SDK's record of the player's role, handed to a role report and with every
// payment. The items the SDK passes on to the channel are texts, empty until set; numbers go in as
// their plain decimal text.
#pragma once

#include <string>

namespace platform {

class GameRoleInfo {
public:
    void setServerID(const std::string& v) { m_serverID = v; }
    void setServerName(const std::string& v) { m_serverName = v; }
    void setGameRoleName(const std::string& v) { m_gameRoleName = v; }
    void setGameRoleID(const std::string& v) { m_gameRoleID = v; }
    void setGameBalance(const std::string& v) { m_gameBalance = v; }
    void setVipLevel(const std::string& v) { m_vipLevel = v; }
    void setGameUserLevel(const std::string& v) { m_gameUserLevel = v; }
    void setPartyName(const std::string& v) { m_partyName = v; }
    void setRoleCreateTime(const std::string& v) { m_roleCreateTime = v; }

    const std::string& getServerID() const { return m_serverID; }
    const std::string& getServerName() const { return m_serverName; }
    const std::string& getGameRoleName() const { return m_gameRoleName; }
    const std::string& getGameRoleID() const { return m_gameRoleID; }
    const std::string& getGameBalance() const { return m_gameBalance; }
    const std::string& getVipLevel() const { return m_vipLevel; }
    const std::string& getGameUserLevel() const { return m_gameUserLevel; }
    const std::string& getPartyName() const { return m_partyName; }
    const std::string& getRoleCreateTime() const { return m_roleCreateTime; }

    bool operator==(const GameRoleInfo&) const = default;

private:
    std::string m_serverID;
    std::string m_serverName;
    std::string m_gameRoleName;
    std::string m_gameRoleID;
    std::string m_gameBalance;
    std::string m_vipLevel;
    std::string m_gameUserLevel;
    std::string m_partyName;
    std::string m_roleCreateTime;
};

} // namespace platform
