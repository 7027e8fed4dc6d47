// The shop and VIP panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerShopPanels(PanelCatalog& catalog);
