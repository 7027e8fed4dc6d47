// tagSOLDIERSDETAILEDINFO: one soldier type of "config/city/tb_cfg_soldier.plist"; id -1 and empty name
// (every other field 0) in an empty record.
#pragma once

#include <string>

struct tagSOLDIERSDETAILEDINFO {
    int id = -1;
    std::string name;
    int soldierSort = 0;
    int spawnBuildingType = 0;
    int warnRadius = 0;
    int attackDistance = 0;
    int attackRange = 0;
    float attackFre = 0;
    float speed = 0;
    int spawnNeedTime = 0;
    int openLevel = 0;
    int soldierClass = 0;
    int soldierSide = 0;
    unsigned int attackRangeType = 0;
    float rangeTypeR = 0;
    int landForm = 0;
};
