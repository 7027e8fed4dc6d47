// SnatchListInfo: an opponent as the siege's older list gave it: nickname, user id, whether it can be
// raided, portrait number, the success chance ("SuccessPro") and level ("UserLevel"), the last two read
// as decimals and truncated. Built from one dictionary.
#pragma once

#include "engine/Dictionary.h"

#include <string>

class SnatchListInfo : public engine::Object {
public:
    static SnatchListInfo* create(engine::Dictionary* entry);
    bool initWith(engine::Dictionary* entry);

    const std::string& getNickName() const { return m_nickName; }
    void setNickName(const std::string& v) { m_nickName = v; }
    int getUserId() const { return m_userId; }
    void setUserId(int v) { m_userId = v; }
    int getFighting() const { return m_fighting; }
    void setFighting(int v) { m_fighting = v; }
    int getUserIcon() const { return m_userIcon; }
    void setUserIcon(int v) { m_userIcon = v; }
    int getSuccessPro() const { return m_successPro; }
    void setSuccessPro(int v) { m_successPro = v; }
    int getUserLevel() const { return m_userLevel; }
    void setUserLevel(int v) { m_userLevel = v; }

private:
    std::string m_nickName;
    int m_userId = 0;
    int m_fighting = 0;
    int m_userIcon = 0;
    int m_successPro = 0;
    int m_userLevel = 0;
};
