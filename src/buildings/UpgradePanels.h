// The upgrade panels in the panel catalog: the mansion's upgrade (101) and an upgrade under way (106).
#pragma once

class PanelCatalog;

void registerUpgradePanels(PanelCatalog& catalog);
