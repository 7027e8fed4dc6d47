// VipGiftModel: one welfare tier of the VIP gifts: its recharge cost in gold ("gold"), the days of it the
// player has left ("restday") and whether the player holds it (days left above 0). Main thread only.
#pragma once

#include "engine/Object.h"

class VipGiftModel : public engine::Object {
public:
    static VipGiftModel* create();

    int getRechargeCost() const { return m_rechargeCost; }
    void setRechargeCost(int gold) { m_rechargeCost = gold; }
    int getRemainDay() const { return m_remainDay; }
    void setRemainDay(int days) { m_remainDay = days; }
    bool getFinishFlag() const { return m_finishFlag; }
    void setFinishFlag(bool held) { m_finishFlag = held; }

private:
    int m_rechargeCost = 0;
    int m_remainDay = 0;
    bool m_finishFlag = false;
};
