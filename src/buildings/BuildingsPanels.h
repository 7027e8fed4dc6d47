// The buildings' panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerBuildingsPanels(PanelCatalog& catalog);
