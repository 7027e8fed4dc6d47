// InspireInfoModel: the boss fight's inspire and revive state, filled from the boss room's replies:
// the price just paid, the attack bonus in percent, and whether and for how much the next inspire and
// revive may be bought. Every value reads as an integer; a missing key or "NextInfo" reads 0.
// Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class InspireInfoModel : public engine::Object {
public:
    static InspireInfoModel* create();

    // withPercent: the reply carries "AddPercent" (inspire and room replies; a revive reply does not,
    // and the bonus stays as it was).
    void initWithDict(const engine::Dictionary* reply, bool withPercent);

    virtual int getPay() const { return m_pay; }
    virtual void setPay(int value) { m_pay = value; }
    virtual int getAddPercent() const { return m_addPercent; }
    virtual void setAddPercent(int value) { m_addPercent = value; }
    virtual int getCanRelive() const { return m_canRelive; }
    virtual void setCanRelive(int value) { m_canRelive = value; }
    virtual int getNextReliveFee() const { return m_nextReliveFee; }
    virtual void setNextReliveFee(int value) { m_nextReliveFee = value; }
    virtual int getCanEmbrave() const { return m_canEmbrave; }
    virtual void setCanEmbrave(int value) { m_canEmbrave = value; }
    virtual int getNextEmbraveFee() const { return m_nextEmbraveFee; }
    virtual void setNextEmbraveFee(int value) { m_nextEmbraveFee = value; }
    virtual bool getIsDataUpdated() const { return m_isDataUpdated; }
    virtual void setIsDataUpdated(bool value) { m_isDataUpdated = value; }

private:
    int m_pay = 0;
    int m_addPercent = 0;
    int m_canRelive = 0;
    int m_nextReliveFee = 0;
    int m_canEmbrave = 0;
    int m_nextEmbraveFee = 0;
    bool m_isDataUpdated = false;
};
