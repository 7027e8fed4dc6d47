// tagSOLDIERSLEVELINFO: the level rows of one soldier type, in file order.
#pragma once

#include "config/tagSOLDIERSLEVELSIMPLEINFO.h"

#include <string>
#include <vector>

struct tagSOLDIERSLEVELINFO {
    std::string name;
    int soldierId = 0;
    std::vector<tagSOLDIERSLEVELSIMPLEINFO> levels;
    int maxLevel = 0;
};
