/*
 * Expands the shared port macro for FriendPort, with friendPort as accessor.
 */
#include "core/FriendPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(FriendPort, friendPort)
