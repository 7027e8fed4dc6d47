// The task guide's panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerGuidePanels(PanelCatalog& catalog);
