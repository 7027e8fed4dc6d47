// The shop and VIP panels in the panel catalog, by view id, with the two other windows of the shared
// view 161 (the item shop's tabs and the recharge window, opened by their names).
#pragma once

class PanelCatalog;

void registerShopPanels(PanelCatalog& catalog);
