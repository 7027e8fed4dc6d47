// BuildingCfgModel: one main residence level of "config/city/tb_cfg_build_up.plist".
#pragma once

#include "engine/Dictionary.h"

class BuildingCfgModel : public engine::Object {
public:
    // Null for a null row.
    static BuildingCfgModel* createWithDictionary(const engine::Dictionary* row);
    bool initWithDictionary(const engine::Dictionary* row);

    int getClubDevoteLimit() const { return m_clubDevoteLimit; }
    void setClubDevoteLimit(int v) { m_clubDevoteLimit = v; }
    int getCopperSpeed() const { return m_copperSpeed; }
    void setCopperSpeed(int v) { m_copperSpeed = v; }
    int getUpgradeCost() const { return m_upgradeCost; }
    void setUpgradeCost(int v) { m_upgradeCost = v; }
    int getSoldierSpeed() const { return m_soldierSpeed; }
    void setSoldierSpeed(int v) { m_soldierSpeed = v; }
    int getSoldierStorage() const { return m_soldierStorage; }
    void setSoldierStorage(int v) { m_soldierStorage = v; }
    int getTrainCost() const { return m_trainCost; }
    void setTrainCost(int v) { m_trainCost = v; }
    int getTrainExp() const { return m_trainExp; }
    void setTrainExp(int v) { m_trainExp = v; }

private:
    int m_clubDevoteLimit = 0;
    int m_copperSpeed = 0;
    int m_upgradeCost = 0;
    int m_soldierSpeed = 0;
    int m_soldierStorage = 0;
    int m_trainCost = 0;
    int m_trainExp = 0;
};
