// PlayerInfo: the logged-in player's record. Here: the camp, the main residence level, the equipment sale
// factor and the stock limits that the configuration tables read. The login fills them.
#pragma once

#include "core/Singleton.h"

#include <climits>

class PlayerInfo : public Singleton<PlayerInfo> {
public:
    // 1 to 3 once a camp is chosen ("UserCamp").
    int getUserCamp() const { return m_userCamp; }
    void setUserCamp(int camp) { m_userCamp = camp; }
    // The main residence level ("HomeLevel").
    int getShugunLevel() const { return m_shugunLevel; }
    void setShugunLevel(int level) { m_shugunLevel = level; }
    // The equipment sale factor ("SaleOff").
    float getEquipSaleOff() const { return m_equipSaleOff; }
    void setEquipSaleOff(float factor) { m_equipSaleOff = factor; }
    // No effective cap.
    int getCopperLimit() const { return INT_MAX; }
    int getJCoinLimit() const { return INT_MAX; }

private:
    int m_userCamp = 0;
    int m_shugunLevel = 0;
    float m_equipSaleOff = 0;
};
