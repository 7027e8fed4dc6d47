// BossFinishInfo: a finished boss fight as its summary gives it: the killing blow (who, level, damage,
// what it paid), the final ranking in rank order and the player's own place and damage in it (0 and 0
// when absent). Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Object.h"

#include <string>

class BossFinishInfo : public engine::Object {
public:
    static BossFinishInfo* create();
    bool init() { return true; }

    virtual int getHurtMineMyRank() const { return m_myRank; }
    virtual void setHurtMineMyRank(int value) { m_myRank = value; }
    virtual long long getHurtMineMyHurt() const { return m_myHurt; }
    virtual void setHurtMineMyHurt(long long value) { m_myHurt = value; }
    virtual int getLastFuckUserLevel() const { return m_lastLevel; }
    virtual void setLastFuckUserLevel(int value) { m_lastLevel = value; }
    virtual long long getLastFuckHurt() const { return m_lastHurt; }
    virtual void setLastFuckHurt(long long value) { m_lastHurt = value; }
    virtual engine::Array* getLastFuckRewardList() const { return m_pLastRewards.get(); }
    virtual void setLastFuckRewardList(engine::Array* list) {
        if (m_pLastRewards.get() != list) m_pLastRewards = list;
    }
    // HurtRankingInfo rows in rank order.
    virtual engine::Array* getHurtRankList() const { return m_pRanking.get(); }
    virtual void setHurtRankList(engine::Array* list) {
        if (m_pRanking.get() != list) m_pRanking = list;
    }
    virtual const std::string& getLastFuckNickName() const { return m_lastName; }
    virtual void setLastFuckNickName(const std::string& value) { m_lastName = value; }

private:
    int m_myRank = 0;
    long long m_myHurt = 0;
    int m_lastLevel = 0;
    long long m_lastHurt = 0;
    engine::RefPtr<engine::Array> m_pLastRewards;
    engine::RefPtr<engine::Array> m_pRanking;
    std::string m_lastName;
};
