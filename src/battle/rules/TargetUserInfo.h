// TargetUserInfo: who a battle side's player is, for the HUD: name, level, icon and account numbers.
#pragma once

#include "engine/Dictionary.h"

#include <string>

class TargetUserInfo : public engine::Object {
public:
    void init();
    void initWithUserInfo(const engine::Dictionary* user);
    void initWithPveNPC(int npcId);

    virtual const std::string& getNickName() const { return m_nickName; }
    virtual int getLevel() const { return m_level; }
    virtual int getUserId() const { return m_userId; }
    virtual int getVipLevel() const { return m_vipLevel; }
    virtual const std::string& getIconPath() const { return m_iconPath; }
    int getNpcId() const { return m_npcId; }
    int getUserCamp() const { return m_userCamp; }
    int getGcoin() const { return m_gcoin; }
    int getJcoin() const { return m_jcoin; }
    int getHonourWin() const { return m_honourWin; }
    int getHonourLost() const { return m_honourLost; }

private:
    std::string m_nickName;
    int m_level = 0;
    int m_gcoin = 0;
    int m_userCamp = 0;
    int m_jcoin = 0;
    int m_userId = 0;
    int m_vipLevel = 0;
    int m_honourWin = 0;
    int m_honourLost = 0;
    std::string m_iconPath;
    int m_npcId = 0;
};
