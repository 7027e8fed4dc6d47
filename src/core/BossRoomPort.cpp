/*
 * One macro line supplies the room port's functions declared in the header.
 */
#include "core/BossRoomPort.h"

#include "core/base/PortRegistry.h"

VELMO_PORT(BossRoomPort, bossRoomPort)
