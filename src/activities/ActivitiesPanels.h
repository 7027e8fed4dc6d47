// The activities' panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerActivitiesPanels(PanelCatalog& catalog);
