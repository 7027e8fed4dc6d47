#include "core/base/PlayerPort.h"

#include "core/base/PortRegistry.h"

#include <climits>

int PlayerPort::Default::getCopperLimit() const {
    return INT_MAX;
}

int PlayerPort::Default::getJCoinLimit() const {
    return INT_MAX;
}

VELMO_PORT(PlayerPort, playerPort)
