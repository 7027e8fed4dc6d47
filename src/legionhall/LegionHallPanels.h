// registerLegionHallPanels: the legion hall's rows of the panel catalog.
#pragma once

class PanelCatalog;

void registerLegionHallPanels(PanelCatalog& catalog);
