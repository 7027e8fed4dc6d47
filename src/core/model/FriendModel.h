// FriendModel: one other player as the friend lists know him: id, name, portrait, level, honour, favour,
// application time, VIP level, online state, fighting power, and two panel states (picked, visited).
// A new record has an empty name, every number 0 and visited false; each list sets only its own fields.
// Reference-counted; main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

class FriendModel : public engine::Object {
public:
    static FriendModel* create();

    int getUserId() const { return m_userId; }
    void setUserId(int v) { m_userId = v; }
    std::string getNickName() const { return m_nickName; }
    void setNickName(const std::string& v) { m_nickName = v; }
    int getUserIcon() const { return m_userIcon; }
    void setUserIcon(int v) { m_userIcon = v; }
    int getUserLevel() const { return m_userLevel; }
    void setUserLevel(int v) { m_userLevel = v; }
    int getUserHonour() const { return m_userHonour; }
    void setUserHonour(int v) { m_userHonour = v; }
    int getFavor() const { return m_favor; }
    void setFavor(int v) { m_favor = v; }
    int getLastChangeTime() const { return m_lastChangeTime; }
    void setLastChangeTime(int v) { m_lastChangeTime = v; }
    int getVipLevel() const { return m_vipLevel; }
    void setVipLevel(int v) { m_vipLevel = v; }
    int getIsOnline() const { return m_isOnline; }
    void setIsOnline(int v) { m_isOnline = v; }
    int getIsSelect() const { return m_isSelect; }
    void setIsSelect(int v) { m_isSelect = v; }
    bool getVisited() const { return m_bVisited; }
    void setVisited(bool v) { m_bVisited = v; }
    int getPower() const { return m_power; }
    void setPower(int v) { m_power = v; }

private:
    int m_userId = 0;
    std::string m_nickName;
    int m_userIcon = 0;
    int m_userLevel = 0;
    int m_userHonour = 0;
    int m_favor = 0;
    int m_lastChangeTime = 0;
    int m_vipLevel = 0;
    int m_isOnline = 0;
    int m_isSelect = 0;
    bool m_bVisited = false;
    int m_power = 0;
};
