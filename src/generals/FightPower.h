// FightPower: the generals' and barracks' windows ask the city hub, when they go, to fetch the player's
// fighting power again (13014); outside the city (no hub) nothing is asked. Main thread only.
#pragma once

class FightPower {
public:
    static void refresh();
};
