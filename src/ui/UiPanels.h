// The shared prompt and shop-tab panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerUiPanels(PanelCatalog& catalog);
