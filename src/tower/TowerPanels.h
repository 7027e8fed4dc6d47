// The tower and timed-war panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerTowerPanels(PanelCatalog& catalog);
