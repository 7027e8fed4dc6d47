// SoldierUnitHook: the soldier unit factor of the login data, in which SoldierLevelTable counts the cost
// of making soldiers. BarracksController holds it, a layer above the tables, so start-up installs a
// reader of it here. Until then the factor is 0, a freshly made controller's, and such costs read 0.
#pragma once

using SoldierUnitFn = float (*)();

void installSoldierUnit(SoldierUnitFn read);
// Main thread only.
float soldierUnitNum();
