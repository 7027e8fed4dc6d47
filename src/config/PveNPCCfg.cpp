/*
 * Loads the campaign opponents into a list of records and finds one by a linear search on its id.
 * Names are not in the table: they are looked up from the language manager once, at loading.
 */
#include "config/PveNPCCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "resources/LanguageManager.h"

PveNPCCfg::PveNPCCfg() {
    loadDataFromTable();
}

void PveNPCCfg::loadDataFromTable() {
    // Cleared first, so a repeated load does not double the rows and a missing file leaves the
    // list empty.
    m_list.clear();
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readRelativeHeld("config/battle/tb_cfg_pve_npc.plist");
    if (!file) return;
    LanguageManager* language = texts();
    for (engine::DictElement* e : *file) {
        TableRow r(e->getObject());
        tagPVENPCINFO npc;
        npc.npcId = r.integer("NpcId");
        // The id must be read before this line, since the name is found by it.
        npc.name = language->getGeneralNameByType(npc.npcId);
        npc.takeSoldierType = r.integer("TakeSoldierType");
        npc.generalLevel = r.integer("GeneralLevel");
        npc.soldierLevel = r.integer("SoldierLevel");
        npc.takeSoldierNum = r.integer("TakeSoldierNum");
        m_list.push_back(npc);
    }
}

// Returns a copy, so assigning to its fields does not change the table.
tagPVENPCINFO PveNPCCfg::getPveNpcInfo(int npcId) {
    for (const auto& npc : m_list)
        if (npc.npcId == npcId) return npc;
    return tagPVENPCINFO();
}
