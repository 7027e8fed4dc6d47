/*
 * Copies one wall row into the record, building the numbered column names from a type number and
 * the loop index.
 */
#include "config/GongShiCfg.h"

#include "config/base/TableRow.h"

GongShiCfg::GongShiCfg(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return;
    m_wallLevel = r.integer("WallLevel");
    for (int i = 0; i < 5; ++i)
        m_defenseType[i] = r.integer("DefenseType" + std::to_string(201 + i));
    m_trapNum = r.integer("TrapNum");
    for (int i = 0; i < 5; ++i)
        m_towerLevel[i] = r.integer("DefenseLv" + std::to_string(201 + i));
    // Index 2 reads "DefenseLv303", the value that getDefenseLv303 returns.
    for (int i = 0; i < 5; ++i)
        m_trapLevel[i] = r.integer("DefenseLv" + std::to_string(301 + i));
}
