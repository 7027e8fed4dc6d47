// GameHooks: where the game layer answers the lower layers' hooks.
//
// A lower layer never includes a higher one; where it must reach up (a connection asking the login
// controller for its host, player state refreshing the main interface, a table reading the player's
// level), it owns a small interface and the game installs the implementation here. Start-up calls
// installGameHooks before anything else runs (AppDelegate); the test programs call it once in main.
// The installed answers hold no state of their own, so they outlive every engine reset.
#pragma once

void installGameHooks();
