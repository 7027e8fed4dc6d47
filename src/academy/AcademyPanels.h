// The academy panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerAcademyPanels(PanelCatalog& catalog);
