/*
 * Applies the port registry macro to ChatPort, with chatPort as accessor.
 */
#include "net/ChatPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(ChatPort, chatPort)
