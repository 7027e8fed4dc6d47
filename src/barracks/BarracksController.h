// BarracksController: the soldier unit factor from the login data and soldier rows by type and level,
// built as SoldierBaseCfg records from the soldier files (each read on first need and kept), and the
// soldier counts by type from the login data. Released by the login controller before a new login only.
#pragma once

#include "config/base/TableFile.h"
#include "core/base/Singleton.h"

#include <map>

class SoldierBaseCfg;
namespace engine {
class Dictionary;
}

class BarracksController : public Singleton<BarracksController> {
public:
    BarracksController();

    // What the city's rebuild of the controllers calls (the barracks' bus events join it).
    void init() { m_bInitialized = true; }
    bool isInitialized() const { return m_bInitialized; }
    // Replaces the soldier counts with "SoldierInfo"."Soldiers" of the login data (soldier type as
    // text -> count); without that dictionary the counts are left as they were.
    void setSoldiersInfo(engine::Dictionary* soldier);
    // The count of a soldier type; 0 when none.
    int getSoldierCount(int type) const;

    float getUnitNum() const { return m_unitNum; }
    void setUnitNum(float unitNum) { m_unitNum = unitNum; }

    // The first row, in file order, whose key read as a number equals the type; null when none.
    SoldierBaseCfg* getCfgBySoldiertype(int type);
    // The level row of a soldier type whose soldier type and level match; null when none.
    SoldierBaseCfg* getCfgBySoldiertypeLvel(int type, int level);

private:
    float m_unitNum = 0;
    bool m_bInitialized = false;
    std::map<int, int> m_soldierCounts;
    TableFile m_soldiers;
    TableFile m_levels;
};
