// tagTECHNOLOGYINFO: one academy technology with its level rows in file order.
#pragma once

#include "config/tagTECHNOLOGYSIMPLEINFO.h"

#include <string>
#include <vector>

struct tagTECHNOLOGYINFO {
    std::string name;
    int id = -1;
    std::vector<tagTECHNOLOGYSIMPLEINFO> levels;
    int maxLevel = 0;
};
