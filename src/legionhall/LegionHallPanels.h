// The legion hall's windows: the legion hub (215), the boss selection (216) and the workshop (168).
#pragma once

class PanelCatalog;

void registerLegionHallPanels(PanelCatalog& catalog);
