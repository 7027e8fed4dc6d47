/*
 * Copies one war-book row field by field: base and growth of attack, defence and life as real
 * numbers, the rest as whole numbers.
 */
#include "config/WarBookConfig.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

WarBookConfig* WarBookConfig::createByCfg(const engine::Dictionary* row) {
    return engine::create<WarBookConfig>(&WarBookConfig::init, row);
}

bool WarBookConfig::init(const engine::Dictionary* row) {
    TableRow r(row);
    // Leaves before any field is written, and createByCfg then gives null.
    if (!r) return false;
    m_BaseAttack = r.real("BaseAttack");
    m_BaseDefense = r.real("BaseDefense");
    m_BaseExp = r.integer("BaseExp");
    m_BaseLife = r.real("BaseLife");
    m_GrowAttack = r.real("GrowAttack");
    m_GrowDefense = r.real("GrowDefense");
    m_GrowLife = r.real("GrowLife");
    m_NeedCost = r.integer("NeedCost");
    m_NeedCostType = r.integer("NeedCostType");
    m_Price = r.integer("Price");
    m_Quality = r.integer("Quality");
    m_RequireLevel = r.integer("RequireLevel");
    // Column and member differ in name: the soldier type is read from "SoldierSort".
    m_soldierType = r.integer("SoldierSort");
    m_StrengthenLimit = r.integer("StrengthenLimit");
    // The one column read with truncated; the other whole numbers go through integer, so keep the
    // two calls apart.
    m_WarBookSort = r.truncated("WarBookSort");
    m_WarBookType = r.integer("WarBookType");
    return true;
}
