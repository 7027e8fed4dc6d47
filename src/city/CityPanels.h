// The city's panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerCityPanels(PanelCatalog& catalog);
