// GameController: the login road's controller. Here: the resets of the city models that a server switch
// (releaseMode) and a battle (releaseModeToBattle) run.
#pragma once

#include "core/Singleton.h"

class GameController : public Singleton<GameController> {
public:
    // Run on a server switch and when the login scene hands over to the city: the main residence level
    // table goes, and its next use reads the file again.
    void releaseMode();
    // Run before every battle scene other than the city; no configuration table goes.
    void releaseModeToBattle();
};
