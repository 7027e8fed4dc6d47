// tagTECHITEM: the player's state of one academy technology; owned by its item model.
#pragma once

#include <string>

// The academy's technology trees.
enum enumTECHTYPE { kTechSoldier = 1, kTechInterior = 2, kTechMachine = 3 };

struct tagTECHITEM {
    int id = -1;
    int type = -1; // the tree, enumTECHTYPE
    int curLevel = 0;
    // The academy level the table row of the current level needs.
    int curAcademyLevel = 0;
    std::string name;
};
