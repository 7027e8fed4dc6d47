#include "core/base/PlayerPort.h"

#include "core/base/PortRegistry.h"

#include <climits>
#include <cmath>

int PlayerPort::Default::getCopperLimit() const {
    return INT_MAX;
}

int PlayerPort::Default::getJCoinLimit() const {
    return INT_MAX;
}

VELMO_PORT(PlayerPort, playerPort)

unsigned int PlayerPort::Default::getGoldDiscount(float price) const {
    // No discount without a player: the price rounded up, nothing below 0.
    if (!(price > 0)) return 0;
    return static_cast<unsigned int>(std::ceil(price));
}
