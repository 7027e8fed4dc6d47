// MailPlayerModel: one contact of the recipient picker, read from an entry of the contact reply
// (request 18001): a friend ("Offlinedays", "Favor") or a legion member ("Offlinetimestamp",
// "DevoteTotal"), told apart by the list that reads it. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class MailPlayerModel : public engine::Object {
public:
    static MailPlayerModel* createFriend(engine::Dictionary* entry);
    static MailPlayerModel* createMember(engine::Dictionary* entry);

    void setName(const std::string& name) { m_strName = name; }
    const std::string& getName() const { return m_strName; }
    void setPlayerID(int id) { m_nPlayerId = id; }
    int getPlayerID() const { return m_nPlayerId; }
    void setUserIconID(int id) { m_nIconId = id; }
    int getUserIconID() const { return m_nIconId; }
    void setLevel(int level) { m_nLevel = level; }
    int getLevel() const { return m_nLevel; }
    void setVip(int vip) { m_nVip = vip; }
    int getVip() const { return m_nVip; }
    void setState(bool online) { m_bOnline = online; }
    bool getState() const { return m_bOnline; }
    void setOffLineDay(long long value) { m_nOffLine = value; }
    long long getOffLineDay() const { return m_nOffLine; }
    void setLiking(int value) { m_nLiking = value; }
    int getLiking() const { return m_nLiking; }
    void setFightPow(int value) { m_nFightPow = value; }
    int getFightPow() const { return m_nFightPow; }
    void setSelect(bool selected) { m_bSelect = selected; }
    bool isSelect() const { return m_bSelect; }

private:
    void fillCommon(engine::Dictionary* entry);

    std::string m_strName;
    int m_nPlayerId = 0;
    int m_nIconId = 0;
    int m_nLevel = 0;
    int m_nVip = 0;
    bool m_bOnline = false;
    long long m_nOffLine = 0;
    int m_nLiking = 0;
    int m_nFightPow = 0;
    bool m_bSelect = false;
};
