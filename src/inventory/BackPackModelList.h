// BackPackModelList: the inventory.
//
// So far only the insertion of equipment that rewards and attachments bring. Reached as
// Singleton<BackPackModelList>::instance(). Main thread only.
#pragma once

#include "core/Singleton.h"
#include "engine/Object.h"

class BackPackModelList : public Singleton<BackPackModelList>, public engine::Object {
public:
    // For an id above 0 inserts the equipment of that id and type into the equipment list; always true.
    bool insertEquipModelByIdAndType(int id, int type);
};
