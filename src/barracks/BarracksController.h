// BarracksController: the soldier unit factor from the login data and soldier rows by type and level,
// built as SoldierBaseCfg records from the soldier files (each read on first need and kept).
#pragma once

#include "config/base/TableFile.h"
#include "core/base/Singleton.h"

class SoldierBaseCfg;

class BarracksController : public Singleton<BarracksController> {
public:
    BarracksController();

    float getUnitNum() const { return m_unitNum; }
    void setUnitNum(float unitNum) { m_unitNum = unitNum; }

    // The first row, in file order, whose key read as a number equals the type; null when none.
    SoldierBaseCfg* getCfgBySoldiertype(int type);
    // The level row of a soldier type whose soldier type and level match; null when none.
    SoldierBaseCfg* getCfgBySoldiertypeLvel(int type, int level);

private:
    float m_unitNum = 0;
    TableFile m_soldiers;
    TableFile m_levels;
};
