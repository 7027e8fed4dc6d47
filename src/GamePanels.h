// registerGamePanels: fills the panel catalog with every subsystem's panels, once per process (later
// calls do nothing). Start-up calls it beside installGameHooks; so does the test program.
#pragma once

void registerGamePanels();
