// AcademyTable: the academy's technologies with their level rows, read at construction from
// "config/city/tb_cfg_tech_soldier.plist" (ids below 100 soldier, from 100 machine technologies) and
// "config/city/tb_cfg_tech_inter.plist" (internal affairs). Kinds: 1 soldier, 2 internal affairs,
// 3 machine. A kind's maximum level is the highest level of the last technology of that kind in file order.
#pragma once

#include "config/tagTECHNOLOGYINFO.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

#include <vector>

class AcademyTable : public Singleton<AcademyTable> {
public:
    AcademyTable();

    void loadDataFromTable();
    // The empty level record when there is none.
    tagTECHNOLOGYSIMPLEINFO getSoldierTechByIDAddLevel(int id, int level);
    tagTECHNOLOGYSIMPLEINFO getInterTechByIDAddLevel(int id, int level);
    tagTECHNOLOGYSIMPLEINFO getMachineTechByIDAddLevel(int id, int level);
    // Kind 1 soldier, 3 machine, any other internal affairs.
    tagTECHNOLOGYSIMPLEINFO getTech(int kind, int id, int level);
    std::vector<tagTECHNOLOGYINFO> getSoldierTechList() { return m_soldierTech; }
    std::vector<tagTECHNOLOGYINFO> getinterTechList() { return m_interTech; }
    std::vector<tagTECHNOLOGYINFO> getMachineTechList() { return m_machineTech; }
    int getMaxLevel(int kind, int id);
    // Icon paths (texts) of the technologies whose level 1 needs that academy level, under the integer
    // keys 1 soldier, 2 internal affairs, 3 machine. The caller holds the dictionary.
    engine::RefPtr<engine::Dictionary> getCurOpenTech(int academyLevel);

private:
    void loadSoldierTech();
    void loadInterTech();
    static tagTECHNOLOGYSIMPLEINFO levelOf(const std::vector<tagTECHNOLOGYINFO>& list, int id, int level);

    std::vector<tagTECHNOLOGYINFO> m_soldierTech;
    std::vector<tagTECHNOLOGYINFO> m_interTech;
    std::vector<tagTECHNOLOGYINFO> m_machineTech;
    int m_soldierMax = 0;
    int m_interMax = 0;
    int m_machineMax = 0;
};
