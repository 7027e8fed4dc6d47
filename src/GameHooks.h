// GameHooks: the one place where the game answers the lower layers' ports.
//
// A lower layer never includes a higher one; where it must reach up (a connection asking the login
// controller for its host, player state refreshing the main interface, a table reading the barracks'
// unit factor), it owns a port (core/base/PortRegistry.h) and the game installs the port's answerer
// here. Start-up calls installGameHooks before anything else runs (AppDelegate); the test programs
// call it once in main. The answerers hold no state of their own, so they outlive every engine reset.
#pragma once

void installGameHooks();
