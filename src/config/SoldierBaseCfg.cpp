/*
 * Copies a soldier row into typed members inside the constructor, so a record is complete as soon
 * as it exists and does not need the row afterwards.
 */
#include "config/SoldierBaseCfg.h"
#include "engine/Create.h"

#include "config/base/TableRow.h"

SoldierBaseCfg* SoldierBaseCfg::create(const engine::Dictionary* row) {
    // The row goes to the constructor rather than to an init method, so there is no success flag
    // to check.
    auto* cfg = engine::create<SoldierBaseCfg>(row);
    return cfg;
}

SoldierBaseCfg::SoldierBaseCfg(const engine::Dictionary* row) {
    TableRow r(row);
    // Without a row the members keep their in-class defaults: every number 0 and the size text
    // empty.
    if (!r) return;
    m_attackDistance = r.integer("AttackDistance");
    m_attackFre = r.real("AttackFre");
    m_attackRange = r.integer("AttackRange");
    m_attackRangeType = r.integer("AttackRangeType");
    m_landForm = r.integer("LandForm");
    m_openLevel = r.integer("OpenLevel");
    m_population = r.integer("Population");
    m_rangeTypeR = r.integer("RangeTypeR");
    m_size = r.text("Size");
    m_soldierClass = r.integer("SoldierClass");
    m_soldierSide = r.integer("SoldierSide");
    m_soldierSort = r.integer("SoldierSort");
    m_soldierType = r.integer("SoldierType");
    m_spawnBuildingType = r.integer("SpawnBuildingType");
    m_spawnNeedTime = r.integer("SpawnNeedTime");
    m_speed = r.integer("Speed");
    m_warnRadius = r.integer("WarnRadius");
    m_attack = r.integer("Attack");
    m_attackDiscount = r.integer("AttackDiscount");
    m_attackReverse = r.integer("AttackReverse");
    m_defense = r.integer("Defense");
    m_life = r.integer("Life");
    m_makeCost = r.integer("MakeCost");
    m_soldierLevel = r.integer("SoldierLevel");
}
