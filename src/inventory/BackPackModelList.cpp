/*
 * Passes positive ids to the equipment list; a skipped id also reports true.
 */
#include "inventory/BackPackModelList.h"

#include "inventory/EquipListModel.h"

bool BackPackModelList::insertEquipModelByIdAndType(int id, int type) {
    if (id > 0) Singleton<EquipListModel>::instance()->insertEquipModelByIdAndType(id, type);
    return true;
}
