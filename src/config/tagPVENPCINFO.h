// tagPVENPCINFO: one computer-controlled opponent of "config/battle/tb_cfg_pve_npc.plist"; every number 0
// and the name empty in an empty record.
#pragma once

#include <string>

struct tagPVENPCINFO {
    int generalLevel = 0;
    int npcId = 0;
    int soldierLevel = 0;
    int takeSoldierNum = 0;
    int takeSoldierType = 0;
    std::string name;
};
