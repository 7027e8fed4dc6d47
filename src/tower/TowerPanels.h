// The tower and timed-war panels in the panel catalog, by view id, and the two the battle scenes lay into
// themselves by name.
#pragma once

class PanelCatalog;

void registerTowerPanels(PanelCatalog& catalog);
