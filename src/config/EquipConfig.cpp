#include "config/EquipConfig.h"

#include "config/EvolutionCostInfo.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "resources/LanguageManager.h"

EquipConfig* EquipConfig::createByCfg(const engine::Dictionary* row) {
    return engine::create<EquipConfig>(&EquipConfig::init, row);
}

bool EquipConfig::init(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return false;
    m_EquipType = r.integer("EquipType");
    m_EquipPart = r.integer("EquipPart");
    m_RequireLevel = r.integer("RequireLevel");
    m_Quality = r.integer("Quality");
    m_AddForce = r.integer("AddForce");
    m_AddWit = r.integer("AddWit");
    m_AddLeader = r.integer("AddLeader");
    m_AddSpeed = r.integer("AddSpeed");
    m_AddLife = r.integer("AddLife");
    m_AddAttack = r.integer("AddAttack");
    m_AddDefense = r.integer("AddDefense");
    m_GrowForce = r.integer("GrowForce");
    m_GrowWit = r.integer("GrowWit");
    m_GrowLeader = r.integer("GrowLeader");
    m_GrowSpeed = r.integer("GrowSpeed");
    m_GrowLife = r.integer("GrowLife");
    m_GrowAttack = r.integer("GrowAttack");
    m_GrowDefense = r.integer("GrowDefense");
    m_StrengthenLimit = r.integer("StrengthenLimit");
    m_name = texts()->getEquipNameByType(m_EquipType);
    m_SuitType = r.integer("SuitType");
    m_EvolutionId = r.integer("EvolutionId");
    m_isSuit = m_SuitType > 0;
    // The row may mark the equipment decomposable; without the key it is not.
    m_CanResolve = r.integer("CanResolve");
    m_pCosts = engine::Array::create();
    for (int i = 1; i <= 2; ++i) {
        EvolutionCostInfo* cost = EvolutionCostInfo::create();
        const std::string n = std::to_string(i);
        cost->setCostId(r.integer("EvolutionCostId" + n));
        cost->setCostSum(r.integer("EvolutionCostNum" + n));
        cost->setCostType(r.integer("EvolutionCostType" + n));
        m_pCosts->addObject(cost);
    }
    return true;
}
