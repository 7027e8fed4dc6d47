// GongShiCfg: one row of the wall table "config/battle/tb_cfg_wall.plist": towers of types 201-205 and
// traps a wall level allows, and the level values of tower types 201-205 and trap types 301-305.
#pragma once

#include "engine/Dictionary.h"

class GongShiCfg : public engine::Object {
public:
    GongShiCfg() = default;
    // A null row leaves every field 0.
    explicit GongShiCfg(const engine::Dictionary* row);

    int getWallLevel() const { return m_wallLevel; }
    int getDefenseType201() const { return m_defenseType[0]; }
    int getDefenseType202() const { return m_defenseType[1]; }
    int getDefenseType203() const { return m_defenseType[2]; }
    int getDefenseType204() const { return m_defenseType[3]; }
    int getDefenseType205() const { return m_defenseType[4]; }
    int getTrapNum() const { return m_trapNum; }
    int getDefenseLv201() const { return m_towerLevel[0]; }
    int getDefenseLv202() const { return m_towerLevel[1]; }
    int getDefenseLv203() const { return m_towerLevel[2]; }
    int getDefenseLv204() const { return m_towerLevel[3]; }
    int getDefenseLv205() const { return m_towerLevel[4]; }
    int getDefenseLv301() const { return m_trapLevel[0]; }
    int getDefenseLv302() const { return m_trapLevel[1]; }
    int getDefenseLv303() const { return m_trapLevel[2]; }
    int getDefenseLv304() const { return m_trapLevel[3]; }
    int getDefenseLv305() const { return m_trapLevel[4]; }

private:
    int m_wallLevel = 0;
    int m_defenseType[5] = {};
    int m_trapNum = 0;
    int m_towerLevel[5] = {};
    int m_trapLevel[5] = {};
};
