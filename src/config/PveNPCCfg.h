// PveNPCCfg: the campaign opponents of "config/battle/tb_cfg_pve_npc.plist", read at construction in
// file order (the row keys play no part).
#pragma once

#include "config/tagPVENPCINFO.h"
#include "core/base/Singleton.h"

#include <vector>

class PveNPCCfg : public Singleton<PveNPCCfg> {
public:
    PveNPCCfg();
    // Empties the list, then reads the file.
    void loadDataFromTable();
    // The first NPC of that id; an empty record when none.
    tagPVENPCINFO getPveNpcInfo(int npcId);

private:
    std::vector<tagPVENPCINFO> m_list;
};
