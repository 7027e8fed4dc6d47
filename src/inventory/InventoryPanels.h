// The inventory's rows of the panel catalog.
#pragma once

class PanelCatalog;

void registerInventoryPanels(PanelCatalog& catalog);
