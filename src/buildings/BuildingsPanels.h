// The buildings' panels in the panel catalog, by view id, the hub's general window among them (a row
// of the generals' shared id, opened by its name).
#pragma once

class PanelCatalog;

void registerBuildingsPanels(PanelCatalog& catalog);
