// PerHurtRewardInfo: the result of the player's own last challenge of a boss: its damage, whether it
// killed the boss and what it paid. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Object.h"

class PerHurtRewardInfo : public engine::Object {
public:
    static PerHurtRewardInfo* create();
    bool init() { return true; }

    virtual bool getIsBossDie() const { return m_bossDie; }
    virtual void setIsBossDie(bool value) { m_bossDie = value; }
    virtual long long getHurt() const { return m_hurt; }
    virtual void setHurt(long long value) { m_hurt = value; }
    virtual engine::Array* getRewardList() const { return m_pRewards.get(); }
    virtual void setRewardList(engine::Array* list) {
        if (m_pRewards.get() != list) m_pRewards = list;
    }

private:
    bool m_bossDie = false;
    long long m_hurt = 0;
    engine::RefPtr<engine::Array> m_pRewards;
};
