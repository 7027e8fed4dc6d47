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
    // The HurtRewardInfo records of the hit (HurtRewardInfo::listOf); never null.
    virtual engine::Array* getRewardList() const;
    virtual void setRewardList(engine::Array* list) {
        m_pSentRewards = nullptr;
        if (m_pRewards.get() != list) m_pRewards = list;
    }
    // The hit's "Reward" value as sent: read into records when the list is first asked for. A full room's
    // feed takes many hits a second and drops most of them before anyone looks at their rewards.
    void setSentRewards(engine::Object* sent) {
        m_pRewards = nullptr;
        m_pSentRewards = sent;
    }

private:
    int m_userId = 0;
    std::string m_nickName;
    long long m_hurt = 0;
    bool m_bossDie = false;
    mutable engine::RefPtr<engine::Array> m_pRewards;
    mutable engine::RefPtr<engine::Object> m_pSentRewards;
};
