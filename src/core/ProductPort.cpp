/*
 * Expands VELMO_PORT for ProductPort, with productPort as the accessor's name.
 */
#include "core/ProductPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(ProductPort, productPort)
