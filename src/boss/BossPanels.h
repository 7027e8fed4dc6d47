// The boss and legion-war panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerBossPanels(PanelCatalog& catalog);
