// HurtDetailInfo: one hit in a boss room's feed of recent hits: who, the damage of this hit, whether it
// killed the boss and what it paid. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Object.h"

#include <string>

class HurtDetailInfo : public engine::Object {
public:
    static HurtDetailInfo* create();
    bool init() { return true; }

    virtual int getUserID() const { return m_userId; }
    virtual void setUserID(int value) { m_userId = value; }
    virtual const std::string& getNickName() const { return m_nickName; }
    virtual void setNickName(const std::string& value) { m_nickName = value; }
    virtual long long getHurt() const { return m_hurt; }
    virtual void setHurt(long long value) { m_hurt = value; }
    virtual bool getIsBossDie() const { return m_bossDie; }
    virtual void setIsBossDie(bool value) { m_bossDie = value; }
    virtual engine::Array* getRewardList() const { return m_pRewards.get(); }
    virtual void setRewardList(engine::Array* list) {
        if (m_pRewards.get() != list) m_pRewards = list;
    }

private:
    int m_userId = 0;
    std::string m_nickName;
    long long m_hurt = 0;
    bool m_bossDie = false;
    engine::RefPtr<engine::Array> m_pRewards;
};
