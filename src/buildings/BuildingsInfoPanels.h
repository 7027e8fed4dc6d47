// The catalog rows of the city's information panels: building information (100), the player's card
// (280), the academy window with its internal-affairs page (171), achievements (172); and the player's own
// card opened from the lucky-records list, whose return goes back to that list.
#pragma once

class PanelCatalog;

void registerBuildingsInfoPanels(PanelCatalog& catalog);
