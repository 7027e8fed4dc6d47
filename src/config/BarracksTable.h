// BarracksTable: one record per soldier type of "config/city/tb_cfg_soldier.plist", read at construction
// in file order. Every look-up scans the list; the first match wins. Building types: 6 barracks,
// 8 workshop, 9 mercenary camp; soldier class 3 defends the wall; sides are camps 1 to 3 or any other
// value for a soldier of every camp.
#pragma once

#include "config/tagSOLDIERSDETAILEDINFO.h"
#include "core/base/Singleton.h"
#include "engine/Array.h"

#include <string>
#include <vector>

class BarracksTable : public Singleton<BarracksTable> {
public:
    BarracksTable();

    void loadDataFromTable();
    // An empty record (id -1) when there is none.
    tagSOLDIERSDETAILEDINFO getInfoByID(int id);
    int getSoldierType(int id);
    // 6 when there is none.
    int getTypeByID(int id);
    int getOpenLevelByID(int id);
    std::vector<int> getSameTypeSoldier(int sort);
    std::vector<int> getYongBinByType(int sort);
    // What a building of the type offers the player: not the other camps' soldiers, no class 3 in workshops.
    std::vector<tagSOLDIERSDETAILEDINFO> getAllInfoByType(int buildType);
    // Type-6 soldiers of the two camps other than the player's.
    std::vector<int> getOtherSideID();
    std::vector<tagSOLDIERSDETAILEDINFO> getAllInfoByClass(int soldierClass);
    std::string getNameByID(int id);
    std::vector<tagSOLDIERSDETAILEDINFO> getAllBaseInfo() { return m_list; }
    // Engine integers: ids of that open level and building type.
    engine::Array* getCheckSoldierOpenLv(int openLevel, int type);

private:
    const tagSOLDIERSDETAILEDINFO* find(int id) const;
    // The two camps other than the player's; -1, -1 for a camp outside 1 to 3.
    static std::pair<int, int> otherCamps();

    std::vector<tagSOLDIERSDETAILEDINFO> m_list;
};
