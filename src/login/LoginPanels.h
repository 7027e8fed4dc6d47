// The login road's panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerLoginPanels(PanelCatalog& catalog);
