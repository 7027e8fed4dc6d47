/*
 * Leaves the port's definitions to VELMO_PORT, given class and accessor name.
 */
#include "core/model/BuildListPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(BuildListPort, buildListPort)
