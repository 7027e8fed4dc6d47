// The upgrade panels in the panel catalog: the mansion's upgrade (101) and an upgrade under way (106);
// and the mansion's next upgrade shown once an upgrade finishes (101, without the guide's pointers).
#pragma once

class PanelCatalog;
struct PanelEntry;

void registerUpgradePanels(PanelCatalog& catalog);
// first: the building.
const PanelEntry& nextUpgradeWindow();
