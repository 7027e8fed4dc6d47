/*
 * Hands TipPort and its accessor name tipPort to the VELMO_PORT macro.
 */
#include "core/base/TipPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(TipPort, tipPort)
