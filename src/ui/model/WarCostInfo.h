// WarCostInfo: the read-only cost record of one fight mode, built from its tb_cfg_pvx row: action points
// per battle, the price and size of a purchase of extra attempts, the cool-down (the table gives minutes,
// the record keeps seconds) and its skip price, the opening level, the position in the battle-modes list,
// the guide flag (true only for 1), the status and the soldier-loss ratio. Absent keys read 0.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class WarCostInfo : public engine::Object {
public:
    // Null for a null row.
    static WarCostInfo* create(engine::Dictionary* row, int type);
    void initInfo(engine::Dictionary* row, int type);

    int getExpendActionPow() const { return m_expendActionPow; }
    int getBuyCost() const { return m_buyCost; }
    int getCdTime() const { return m_cdTime; }
    int getBuyTimes() const { return m_buyTimes; }
    int getPreBuyCount() const { return m_preBuyCount; }
    int getSpeedUpCost() const { return m_speedUpCost; }
    int getOpenLevel() const { return m_openLevel; }
    int getType() const { return m_type; }
    int getLocation() const { return m_location; }
    bool getGuildOpen() const { return m_guildOpen; }
    int getStatus() const { return m_status; }
    float getCutSoldRatio() const { return m_cutSoldRatio; }

private:
    int m_expendActionPow = 0;
    int m_buyCost = 0;
    int m_cdTime = 0;
    int m_buyTimes = 0;
    int m_preBuyCount = 0;
    int m_speedUpCost = 0;
    int m_openLevel = 0;
    int m_type = 0;
    int m_location = 0;
    bool m_guildOpen = false;
    int m_status = 0;
    float m_cutSoldRatio = 0;
};
