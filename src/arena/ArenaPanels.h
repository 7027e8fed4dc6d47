// The arena and ranking panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerArenaPanels(PanelCatalog& catalog);
