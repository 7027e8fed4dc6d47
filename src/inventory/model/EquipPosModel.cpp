/*
 * Creates a slot that starts empty through its members' -1 defaults.
 */
#include "inventory/model/EquipPosModel.h"

#include "engine/Create.h"

EquipPosModel* EquipPosModel::create() {
    return engine::create<EquipPosModel>();
}
