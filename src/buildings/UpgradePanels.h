// The upgrade panels in the panel catalog: the mansion's upgrade (101) and an upgrade under way (106);
// and the mansion's next upgrade shown once an upgrade finishes (101's row "next upgrade", without the
// guide's pointers; first: the building).
#pragma once

class PanelCatalog;

void registerUpgradePanels(PanelCatalog& catalog);
