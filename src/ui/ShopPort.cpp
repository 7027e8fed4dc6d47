/*
 * Hands the port's type and accessor name to the shared macro.
 */
#include "ui/ShopPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(ShopPort, shopPort)
