// The recruitment panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerRecruitPanels(PanelCatalog& catalog);
