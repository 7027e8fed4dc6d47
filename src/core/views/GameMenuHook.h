// GameMenuHook: the volume panel closes back into the game menu, which belongs to the city above this
// layer. The game installs the menu's opener at start-up; until then closing the volume panel opens
// nothing.
#pragma once

using OpenGameMenuFn = void (*)();

void installGameMenuOpener(OpenGameMenuFn open);
// Main thread only.
void openGameMenu();
