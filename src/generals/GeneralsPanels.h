// The generals' panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerGeneralsPanels(PanelCatalog& catalog);
