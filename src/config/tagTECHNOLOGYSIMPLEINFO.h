// tagTECHNOLOGYSIMPLEINFO: one level of one academy technology; all 0 in an empty record.
#pragma once

struct tagTECHNOLOGYSIMPLEINFO {
    float interEffect = 0;
    int learnTime = 0;
    int learnCost = 0;
    int costType = 0;
    int bookLevelNeed = 0;
    int level = 0;
};
