/*
 * Only expands the registry macro; the port's default answers are inline.
 */
#include "core/LegionPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(LegionPort, legionPort)
