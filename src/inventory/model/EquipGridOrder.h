// EquipGridOrder: the order in which the equipment panels list the bag's equipment: the pieces of the
// focus part (1-6; 0 for none) first, then the rest, each group by quality (the table row's) highest
// first, then strengthen level highest first, equal keys keeping their bag order. An entry whose piece
// has no record is left out (the bag keeps it). Each entry's keys are read once. Main thread only.
#pragma once

#include "engine/Array.h"

class EquipGridOrder {
public:
    // A new auto-released array of the bag entries in grid order; entries holds only BackPackModel.
    static engine::Array* sortByQualityAndLevel(const engine::Array* entries, int focusPart);
};
