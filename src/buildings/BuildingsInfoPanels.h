// The catalog rows of the city's information panels: building information (100), the player's card
// (280), achievements (172).
#pragma once

class PanelCatalog;

void registerBuildingsInfoPanels(PanelCatalog& catalog);
