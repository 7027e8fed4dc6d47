// SnatchInfo: one opponent of the siege ("OpList" entry): power, user id, whether it can be raided
// ("Fighting" 1), level, nickname, portrait number and the rewards a won raid yields (reward
// dictionaries {"GoodsId", "GoodsNum", "RewardType"}, owned).
//
// Rules:
// - setArr replaces the rewards with the array's dictionaries (none for a missing array), so a record
//   read again never keeps rewards of an earlier reply.
// - setSnatchInfo reads one entry: false (the entry is no opponent) unless its user id is a whole number
//   within 32 bits; a portrait number that is not one reads as 0.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class SnatchInfo : public engine::Object {
public:
    SnatchInfo();
    static SnatchInfo* create();
    bool setSnatchInfo(engine::Dictionary* entry);

    int getPower() const { return m_power; }
    void setPower(int v) { m_power = v; }
    int getUserId() const { return m_userId; }
    void setUserId(int v) { m_userId = v; }
    int getFighting() const { return m_fighting; }
    void setFighting(int v) { m_fighting = v; }
    int getUserLevel() const { return m_userLevel; }
    void setUserLevel(int v) { m_userLevel = v; }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(const std::string& v) { m_nickName = v; }
    int getUserIcon() const { return m_userIcon; }
    void setUserIcon(int v) { m_userIcon = v; }
    engine::Array* getArr() const { return m_pArr.get(); }
    void setArr(engine::Array* rewards);

private:
    int m_power = 0;
    int m_userId = 0;
    int m_fighting = 0;
    int m_userLevel = 0;
    std::string m_nickName;
    int m_userIcon = 0;
    engine::RefPtr<engine::Array> m_pArr;
};
