/*
 * Instantiates the shared port macro for BarracksPort and its accessor barracksPort.
 */
#include "config/BarracksPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(BarracksPort, barracksPort)
