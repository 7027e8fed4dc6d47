/*
 * Gives each caller a new room screen behind the BossRoom interface.
 */
#include "boss/CorpsRoomPort.h"

#include "boss/CorpsRoomLayer.h"

BossRoom* CorpsRoomPort::createRoom() {
    return CorpsRoomLayer::create();
}
