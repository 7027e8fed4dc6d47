// SoldierBaseCfg: one soldier record from a row of "config/city/tb_cfg_soldier.plist" or a level row of
// "config/city/tb_cfg_soldier_up.plist" (the barracks controller builds it). Absent keys read 0.
#pragma once

#include "engine/Dictionary.h"

#include <string>

// One type serves both tables, so which members are filled depends on the row a record was built
// from. A 0 can be a stored zero or a column the row lacks; know the source table before relying
// on a member. setAttackFre is the only setter.
class SoldierBaseCfg : public engine::Object {
public:
    // Gives the same state that the row constructor leaves for a null row.
    SoldierBaseCfg() = default;
    // Reads the row during the call and keeps no pointer to it. Being explicit, it stops a
    // dictionary pointer from turning into a record unnoticed.
    explicit SoldierBaseCfg(const engine::Dictionary* row);
    static SoldierBaseCfg* create(const engine::Dictionary* row);

    int getAttackDistance() const { return m_attackDistance; }
    float getAttackFre() const { return m_attackFre; }
    // Overwrites the number in this record only; a record built again from the same row has the
    // table's value.
    void setAttackFre(float v) { m_attackFre = v; }
    int getAttackRange() const { return m_attackRange; }
    int getAttackRangeType() const { return m_attackRangeType; }
    int getLandForm() const { return m_landForm; }
    int getOpenLevel() const { return m_openLevel; }
    int getPopulation() const { return m_population; }
    int getRangeTypeR() const { return m_rangeTypeR; }
    std::string getSize() const { return m_size; }
    int getSoldierClass() const { return m_soldierClass; }
    int getSoldierSide() const { return m_soldierSide; }
    int getSoldierSort() const { return m_soldierSort; }
    int getSoldierType() const { return m_soldierType; }
    int getSpawnBuildingType() const { return m_spawnBuildingType; }
    int getSpawnNeedTime() const { return m_spawnNeedTime; }
    int getSpeed() const { return m_speed; }
    int getWarnRadius() const { return m_warnRadius; }
    int getAttack() const { return m_attack; }
    int getAttackDiscount() const { return m_attackDiscount; }
    int getAttackReverse() const { return m_attackReverse; }
    int getDefense() const { return m_defense; }
    int getLife() const { return m_life; }
    int getMakeCost() const { return m_makeCost; }
    int getSoldierLevel() const { return m_soldierLevel; }
    int getMaxLevel() const { return m_maxLevel; }

private:
    int m_attackDistance = 0;
    // The only fractional member; the other numbers are read as integers.
    float m_attackFre = 0;
    int m_attackRange = 0;
    int m_attackRangeType = 0;
    int m_landForm = 0;
    int m_openLevel = 0;
    int m_population = 0;
    int m_rangeTypeR = 0;
    // The one column kept as text, so it is empty rather than 0 when absent.
    std::string m_size;
    int m_soldierClass = 0;
    int m_soldierSide = 0;
    int m_soldierSort = 0;
    int m_soldierType = 0;
    int m_spawnBuildingType = 0;
    int m_spawnNeedTime = 0;
    int m_speed = 0;
    int m_warnRadius = 0;
    int m_attack = 0;
    int m_attackDiscount = 0;
    int m_attackReverse = 0;
    int m_defense = 0;
    int m_life = 0;
    int m_makeCost = 0;
    int m_soldierLevel = 0;
    int m_maxLevel = 0;
};
