/*
 * Enters the tower port in the registry under the name "TowerPort".
 */
#include "core/TowerPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(TowerPort, towerPort)
