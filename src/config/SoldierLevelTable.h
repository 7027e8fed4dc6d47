// SoldierLevelTable: per soldier type and level, life, attack, defence and the cost of a level, read from
// "config/city/tb_cfg_soldier_up.plist" when the object is made. Made and owned by the panel that needs it.
#pragma once

#include "config/tagSOLDIERSLEVELINFO.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

class SoldierLevelTable : public engine::Object {
public:
    SoldierLevelTable();

    // Reads the file once per object.
    void loadDataFromTable();
    // A copy the caller owns; null when there is none.
    std::unique_ptr<tagSOLDIERSLEVELSIMPLEINFO> getInfoByIDAndLevel(int id, int level);
    int getMaxLevel(int id);
    int getCostByIDLevel(int id, int level);
    // ceil(count / unit factor) x make cost; 0 when there is no row or no unit factor yet.
    int getCostBuIDLevelNum(int id, int level, int count);
    // The greatest life, attack and defence at that level over the id's group: 100-199 machines, up to
    // 99 soldiers of the player's side, from 201 the rest; 200 none.
    void getMaxValueByLevel(int id, int level, int& life, int& attack, int& defence);

private:
    const tagSOLDIERSLEVELSIMPLEINFO* find(int id, int level) const;

    std::vector<tagSOLDIERSLEVELINFO> m_list;
    bool m_loaded = false;
};
