// The shop and VIP panels in the panel catalog, by view id, and the two other windows of the shared view
// 161 (its catalog row is the resource purchase): each opened by its own row (PopUpViewManager::open).
#pragma once

class PanelCatalog;
struct PanelEntry;

void registerShopPanels(PanelCatalog& catalog);
// The item shop's tabs: the lottery and props pages, and the mystery shop third while it is open
// (fetched afresh each time). The opener's first is the tab asked for (1 the first, 0 counts as 1); only
// the mystery shop's window starts elsewhere than on its first tab.
const PanelEntry& itemShopWindow();
// The recharge window: the gold shop page and the VIP panel, the gold shop shown first without a
// request, the VIP panel asking its information when its tab is chosen.
const PanelEntry& rechargeWindow();
