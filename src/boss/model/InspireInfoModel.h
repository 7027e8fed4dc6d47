// InspireInfoModel: the world boss room's inspire and revive offer: whether each is possible, their
// next prices (before the discount), the price just paid and the inspire's attack bonus.
// Keys: "CanEmbrave", "CanRelive", "NextEmbraveFee", "NextReliveFee", "Pay", "AddPercent"; "NextInfo"
// (when present) holds the next prices. Values read as numbers or decimal text, missing 0.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

class InspireInfoModel : public engine::Object {
public:
    // inspire: a reply to inspiring (its bonus counts), else to reviving.
    void initWithDict(engine::Dictionary* info, bool inspire);
    bool getCanEmbrave() const { return m_canEmbrave; }
    bool getCanRelive() const { return m_canRelive; }
    int getNextEmbraveFee() const { return m_nextEmbraveFee; }
    int getNextReliveFee() const { return m_nextReliveFee; }
    int getPay() const { return m_pay; }
    float getAddPercent() const { return m_addPercent; }

private:
    bool m_canEmbrave = false;
    bool m_canRelive = false;
    int m_nextEmbraveFee = 0;
    int m_nextReliveFee = 0;
    int m_pay = 0;
    float m_addPercent = 0;
};
