// tagSOLDIERSINFO: one soldier type as one barracks building offers it; the receiver of a list owns it.
#pragma once

#include "engine/Value.h"

#include <string>

struct tagSOLDIERSSIMPLEINFO;

struct tagSOLDIERSINFO {
    int barrackId = -1;
    int openLevel = 0; // the building level at which the type opens
    std::string name;
    int storageMax = 0;                          // the soldier cap when the record was made
    tagSOLDIERSSIMPLEINFO* simpleInfo = nullptr; // the building's state record; not owned
};

// A copy of the record as an engine object: the chosen soldier type announced on the bus.
class SoldiersInfoValue : public engine::Box<tagSOLDIERSINFO, SoldiersInfoValue> {
public:
    using Box::Box;
};
