#include "generals/FightPower.h"

#include "core/CityPort.h"
#include "net/CitySocket.h"

void FightPower::refresh() {
    // Destructors call this: no singleton is created here, and nothing is sent without a connection.
    if (!cityPort().hubUp() || !Singleton<CitySocket>::hasInstance()) return;
    cityPort().updateFighting();
}
