// TargetUserInfo: who a battle side's player is, for the HUD: name, level, icon and account numbers.
#pragma once

#include "engine/Dictionary.h"

#include <string>

// A forward declaration is enough, since the boss is only passed as a pointer and never read.
class BossInfo;

class TargetUserInfo : public engine::Object {
public:
    // Empties the name and zeroes the account numbers; the icon path and NPC id keep their values.
    void init();
    // Reads every field by its key in the dictionary; null is allowed and leaves the record as
    // init does.
    void initWithUserInfo(const engine::Dictionary* user);
    // Takes name, level and icon from the NPC's row; the other account numbers stay 0.
    void initWithPveNPC(int npcId);
    // A boss side has no account: every number 0, nothing read from the boss.
    void initWithBossInfo(BossInfo* boss);

    // The reference points into this record, so a later set-up or setNickName changes what it
    // shows.
    virtual const std::string& getNickName() const { return m_nickName; }
    virtual void setNickName(const std::string& value) { m_nickName = value; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int value) { m_level = value; }
    virtual int getGcoin() const { return m_gcoin; }
    virtual void setGcoin(int value) { m_gcoin = value; }
    virtual int getUserCamp() const { return m_userCamp; }
    virtual void setUserCamp(int value) { m_userCamp = value; }
    // Filled from the dictionary's "Scoin" entry.
    virtual int getJcoin() const { return m_jcoin; }
    virtual void setJcoin(int value) { m_jcoin = value; }
    virtual int getUserId() const { return m_userId; }
    virtual void setUserId(int value) { m_userId = value; }
    virtual int getVipLevel() const { return m_vipLevel; }
    virtual void setVipLevel(int value) { m_vipLevel = value; }
    virtual int getHonourWin() const { return m_honourWin; }
    virtual void setHonourWin(int value) { m_honourWin = value; }
    virtual int getHonourLost() const { return m_honourLost; }
    virtual void setHonourLost(int value) { m_honourLost = value; }
    virtual const std::string& getIconPath() const { return m_iconPath; }
    virtual void setIconPath(const std::string& value) { m_iconPath = value; }
    // Has no setter: initWithPveNPC alone stores it, and it is 0 until then.
    int getNpcId() const { return m_npcId; }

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
