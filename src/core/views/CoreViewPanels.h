// The shared view panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerCoreViewPanels(PanelCatalog& catalog);
