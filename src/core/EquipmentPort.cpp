/*
 * Expands the shared port macro for EquipmentPort, with equipmentPort as accessor.
 */
#include "core/EquipmentPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(EquipmentPort, equipmentPort)
