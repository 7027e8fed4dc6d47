// The legion hall's windows: the legion hub (215) and the boss selection (216).
#pragma once

class PanelCatalog;

void registerLegionHallPanels(PanelCatalog& catalog);
