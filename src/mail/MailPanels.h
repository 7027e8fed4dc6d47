// The mail window (211) and the recipient picker (212), both tab windows with their own roads.
#pragma once

class PanelCatalog;

void registerMailPanels(PanelCatalog& catalog);
