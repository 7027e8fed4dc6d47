// The barracks' panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerBarracksPanels(PanelCatalog& catalog);
